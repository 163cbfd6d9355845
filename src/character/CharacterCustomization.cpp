/*
 * Shows one of several character bodies by name and applies a theme to its outfit. The list is
 * read from scene data by the registration, Customize switches between its entries, and
 * RemapReferences keeps the entries of a cloned object pointing at the clone's own parts.
 */
#include "character/CharacterCustomization.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "shop/CustomizeControl.h"

namespace {

// "Customs": [{"name": "char_slick", "body": {"ref": "Model/Body_slick"}}, ...]
const bool registered = [] {
    engine::ComponentRegistry::Register<CharacterCustomization>("CharacterCustomization")
        .Custom("Customs",
                [](CharacterCustomization& c, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    if (!v.is_array()) return false;
                    // Sized first: the body references are resolved into the entries after the file is read.
                    c.Customs.assign(v.size(), {});
                    for (size_t i = 0; i < v.size(); ++i) {
                        const engine::SceneJson& e = v[i];
                        // A malformed entry keeps its slot with a null body, which Customize
                        // skips.
                        if (!e.is_object()) continue;
                        if (e.contains("name") && e["name"].is_string())
                            c.Customs[i].name = e["name"].get<std::string>();
                        if (e.contains("body"))
                            engine::FieldCodec<engine::GameObject*>::Read(e["body"], c.Customs[i].body, ctx);
                    }
                    return true;
                });
    return true;
}();

}  // namespace

// Hides the bodies whose name doesn't match. With an unknown name no body is shown and model keeps
// its old value; if two entries share the name, model ends as the later one.
void CharacterCustomization::Customize(const std::string& name, int themeIndex, engine::GameObject*& model,
                                       bool forceChangeMat) {
    for (CustomControl& c : Customs) {
        if (c.body == nullptr) continue;
        if (c.name == name) {
            c.body->SetActive(true);
            c.themeIndex = themeIndex;
            // An assigned customSets wins; otherwise the control is looked up on the body.
            CustomizeControl* outfit =
                c.customSets != nullptr ? c.customSets : c.body->GetComponent<CustomizeControl>();
            if (outfit != nullptr) {
                outfit->ChangeSkin(themeIndex);
                if (forceChangeMat) outfit->ChangeMats();
            }
            model = c.body;
        } else {
            c.body->SetActive(false);
        }
    }
}

// Without this a clone's Customize would switch the bodies of the object it was copied from.
void CharacterCustomization::RemapReferences(const engine::CloneMap& map) {
    Behaviour::RemapReferences(map);
    for (CustomControl& c : Customs) {
        map.Remap(c.body);
        map.Remap(c.customSets);
    }
}
