#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class CharacterModelSample;

/// Builds the characters' 3D sample models from one template and keeps one per model name. So far the
/// build and the cache; posing and outfits come with the character shop.
class CharacterModelSampleFactory : public engine::Behaviour {
public:
    /// The resource path of the sample template.
    std::string samplePath = "Prefabs/Characters/CharacterModelSample";
    /// Built samples by model name.
    std::map<std::string, engine::Ref<CharacterModelSample>> cache;

    /// The factory in the loaded scenes, or a new object carrying one.
    static CharacterModelSampleFactory& Instance();
    void Awake() override;
    void OnDestroy() override;

    /// The sample of the model name (made on first use, then kept): the customisation set of that name is
    /// shown and the others hidden. Null (logged) without a template.
    CharacterModelSample* BuildCharacterModelSample(const std::string& name, int themeId);
};
