/*
 * Registers the factory, finds or creates its single instance, and builds sample models from a
 * template, one per model name. A build loads the template, instantiates it under the factory,
 * shows the matching customisation set and caches the result, so later calls with the same name
 * return the same model.
 */
#include "shop/CharacterModelSampleFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/TemplateCache.h"
#include "shop/CharacterModelSample.h"

namespace {

engine::Ref<CharacterModelSampleFactory> registered;

const bool registeredFields = [] {
    engine::ComponentRegistry::Register<CharacterModelSampleFactory>("CharacterModelSampleFactory")
        .Field("samplePath", &CharacterModelSampleFactory::samplePath);
    return true;
}();

}  // namespace

CharacterModelSampleFactory& CharacterModelSampleFactory::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<CharacterModelSampleFactory>(true);
    if (!registered)
        registered = engine::GameObject::Create("CharacterModelSampleFactory")
                         ->AddComponent<CharacterModelSampleFactory>();
    return *registered;
}

void CharacterModelSampleFactory::Awake() {
    // The first factory to get here stays the registered one; a later one does not replace it.
    if (!registered) registered = this;
}

void CharacterModelSampleFactory::OnDestroy() {
    // Only the registered factory clears the reference, so destroying a second one leaves the
    // first in place.
    if (registered.Get() == this) registered = nullptr;
}

CharacterModelSample* CharacterModelSampleFactory::BuildCharacterModelSample(const std::string& name,
                                                                             int /*themeId*/) {
    // An entry whose reference is empty does not count as a hit: the sample is built again and the
    // entry replaced below.
    if (auto it = cache.find(name); it != cache.end() && it->second) return it->second.Get();
    engine::GameObject* tpl = engine::TemplateCache::Load(samplePath);
    if (tpl == nullptr) {
        engine::Debug::LogError("No character sample template \"" + samplePath + "\"");
        // Nothing is cached on failure, so the next call tries the template again.
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(tpl, transform());
    go->SetName(name);
    auto* sample = go->GetComponent<CharacterModelSample>();
    // A template without the component still yields a sample, but its boneHead stays null.
    if (sample == nullptr) sample = go->AddComponent<CharacterModelSample>();
    // One customisation set per model name; the others stay hidden.
    if (engine::Transform* sets = go->transform()->Find("Customs")) {
        for (int i = 0; i < sets->childCount(); ++i) {
            engine::Transform* set = sets->GetChild(i);
            // Names must match exactly; if no set bears the model's name, all of them end up
            // hidden.
            set->gameObject()->SetActive(set->gameObject()->name() == name);
        }
    }
    cache[name] = sample;
    return sample;
}
