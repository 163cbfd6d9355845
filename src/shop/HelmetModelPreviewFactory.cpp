/*
 * Loads the helmet setups from the scene and uses them to dress the menu character. The registered
 * reader fills helmets, Awake indexes them by name, and ChangeHelmet goes from helmet kind to
 * model name to setup through that index. Awake must therefore run before ChangeHelmet can find
 * anything.
 */
#include "shop/HelmetModelPreviewFactory.h"

#include "character/CharacterModel.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/AssetCodecs.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

// Reads one setup key by key; absent keys keep their defaults, while an unknown key is an error,
// so a misspelt name does not pass unnoticed.
bool ReadSetup(const SceneJson& v, HelmetModelPreviewFactory::HelmetModelMenuData& d, LoadContext& ctx) {
    if (!v.is_object()) {
        ctx.Error("a helmet setup is an object, found " + v.dump());
        return false;
    }
    bool ok = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        if (k == "name") {
            // The read stands left of && so that it still runs after an earlier failure; one load
            // then goes through all fields.
            ok = FieldCodec<std::string>::Read(*it, d.name, ctx) && ok;
        } else if (k == "eulerAngles") {
            ok = FieldCodec<Vector3>::Read(*it, d.eulerAngles, ctx) && ok;
        } else if (k == "menuYPos") {
            ok = FieldCodec<float>::Read(*it, d.menuYPos, ctx) && ok;
        } else if (k == "hangtimeClip") {
            ok = FieldCodec<std::shared_ptr<AnimationClip>>::Read(*it, d.hangtimeClip, ctx) && ok;
        } else if (k == "runClip") {
            ok = FieldCodec<std::shared_ptr<AnimationClip>>::Read(*it, d.runClip, ctx) && ok;
        } else if (k == "helmetPrefab") {
            ok = FieldCodec<GameObject*>::Read(*it, d.helmetPrefab, ctx) && ok;
        } else if (k == "helmetPrefabInScroll") {
            ok = FieldCodec<GameObject*>::Read(*it, d.helmetPrefabInScroll, ctx) && ok;
        } else if (k == "helmetPrefabInScrollView") {
            ok = FieldCodec<GameObject*>::Read(*it, d.helmetPrefabInScrollView, ctx) && ok;
        } else {
            ctx.Error("a helmet setup has no field \"" + k + "\"");
            ok = false;
        }
    }
    return ok;
}

const bool registered = [] {
    ComponentRegistry::Register<HelmetModelPreviewFactory>("HelmetModelPreviewFactory")
        .Custom("helmets", [](HelmetModelPreviewFactory& f, const SceneJson& v, LoadContext& ctx) {
            if (!v.is_array()) {
                ctx.Error("helmets is a list of helmet setups");
                return false;
            }
            // Sized first: the template references point into the elements until the file is read.
            f.helmets.assign(v.size(), {});
            bool ok = true;
            for (size_t i = 0; i < v.size(); ++i)
                ok = ReadSetup(v[i], f.helmets[i], ctx) && ok;
            return ok;
        });
    return true;
}();

}  // namespace

HelmetModelPreviewFactory* HelmetModelPreviewFactory::Instance() {
    // The search repeats as long as the reference gives null, so a call made before the factory
    // exists does no lasting harm.
    if (instance_.Get() == nullptr) instance_ = Object::FindObjectOfType<HelmetModelPreviewFactory>(true);
    return instance_.Get();
}

// Stores indexes rather than pointers into helmets. When two setups share a name, emplace keeps
// the first.
void HelmetModelPreviewFactory::Awake() {
    name2setup.clear();
    for (size_t i = 0; i < helmets.size(); ++i)
        name2setup.emplace(helmets[i].name, i);
}

// The prefab pointers sit inside the setups, so each one is remapped by hand; a further object
// pointer in the struct would need its own line here.
void HelmetModelPreviewFactory::RemapReferences(const CloneMap& map) {
    Component::RemapReferences(map);
    for (HelmetModelMenuData& d : helmets) {
        map.Remap(d.helmetPrefab);
        map.Remap(d.helmetPrefabInScroll);
        map.Remap(d.helmetPrefabInScrollView);
    }
}

void HelmetModelPreviewFactory::ChangeHelmet(Helmets::HelmType helmType, GameObject* helmetGO,
                                             Animation* characterAnimation, bool updateAnimation,
                                             Helmet::HelmAbility helmAbility) {
    // Cleared first, so a failed lookup does not leave the previously dressed character here.
    characterModel = nullptr;
    if (characterAnimation != nullptr) {
        // The animation's direct parent is tried first, and the wider search through the parents
        // runs only if that has no model.
        Transform* parent = characterAnimation->transform()->parent();
        characterModel = parent != nullptr ? parent->gameObject()->GetComponent<CharacterModel>() : nullptr;
        if (characterModel == nullptr)
            characterModel = characterAnimation->GetComponentInParent<CharacterModel>();
    }
    const Helmets::Helm* helm = Helmets::Find(helmType);
    // A kind without a table entry gives an empty name, which normally ends in the warning below,
    // before the character's helmet or clips are touched.
    const std::string modelName = helm != nullptr ? helm->helmModelName : std::string();
    auto setup = name2setup.find(modelName);
    if (setup == name2setup.end()) {
        Debug::LogWarning("could not find sample player model for '" + modelName + "'.");
        return;
    }
    const HelmetModelMenuData& data = helmets[setup->second];
    if (characterModel != nullptr)
        characterModel->SetNewHelmet(helmetGO != nullptr ? helmetGO->transform() : nullptr, data.helmetPrefab,
                                     helmetGO != nullptr ? helmetGO->name() : std::string("helmet"));
    // The model is already in place at this point; only the animation part is skipped.
    if (helmAbility != Helmet::HelmAbility::None || !updateAnimation || characterAnimation == nullptr) return;
    if (data.hangtimeClip != nullptr) {
        // Clips are added only when the name is absent, so dressing again with the same helmet
        // does not add them twice.
        if (characterAnimation->GetClip(data.hangtimeClip->name()) == nullptr)
            characterAnimation->AddClip(data.hangtimeClip, data.hangtimeClip->name());
        characterAnimation->Play(data.hangtimeClip->name());
    }
    if (data.runClip != nullptr) {
        if (characterAnimation->GetClip(data.runClip->name()) == nullptr)
            characterAnimation->AddClip(data.runClip, data.runClip->name());
        // The name is remembered for the queued clip; a setup without a run clip leaves the
        // earlier name in place.
        currentIdleClip = data.runClip->name();
        characterAnimation->CrossFadeQueued(currentIdleClip, 0.2f);
    }
}
