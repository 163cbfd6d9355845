#include "character/CharacterCustomization.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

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

void CharacterCustomization::Customize(const std::string& name, int themeIndex, engine::GameObject*& model,
                                       bool forceChangeMat) {
    // Outfit materials are swapped by the shop's outfit switcher; here the body keeps the outfit index.
    (void)forceChangeMat;
    for (CustomControl& c : Customs) {
        if (c.body == nullptr) continue;
        if (c.name == name) {
            c.body->SetActive(true);
            c.themeIndex = themeIndex;
            model = c.body;
        } else {
            c.body->SetActive(false);
        }
    }
}

void CharacterCustomization::RemapReferences(const engine::CloneMap& map) {
    Behaviour::RemapReferences(map);
    for (CustomControl& c : Customs)
        map.Remap(c.body);
}
