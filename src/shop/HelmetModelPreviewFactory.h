#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/Helmet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "shop/Helmets.h"

namespace engine {
class Animation;
class AnimationClip;
class GameObject;
}  // namespace engine
class CharacterModel;

/// Builds the helmet models of the helmet screen and dresses the menu character with a helmet. So far
/// the dressing; the helmet screen's scroll models come with the helmet screen.
class HelmetModelPreviewFactory : public engine::Behaviour {
public:
    /// One helmet's menu setup.
    struct HelmetModelMenuData {
        std::string name;
        engine::Vector3 eulerAngles;
        float menuYPos = 0.0f;
        std::shared_ptr<engine::AnimationClip> hangtimeClip;
        std::shared_ptr<engine::AnimationClip> runClip;
        engine::GameObject* helmetPrefab = nullptr;
        engine::GameObject* helmetPrefabInScroll = nullptr;
        engine::GameObject* helmetPrefabInScrollView = nullptr;
    };

    std::vector<HelmetModelMenuData> helmets;
    /// The menu character dressed last.
    CharacterModel* characterModel = nullptr;
    /// The clip the dressed character idles with.
    std::string currentIdleClip;
    /// Setup name -> index into `helmets`.
    std::map<std::string, size_t> name2setup;

    /// The scene's factory (found on first use and kept), or null.
    static HelmetModelPreviewFactory* Instance();

    void Awake() override;

    /// Puts the helmet's model on the menu character that `characterAnimation` animates, under
    /// `helmetGO`; with no ability and `updateAnimation`, plays the helmet's hang-time clip, then its
    /// run clip.
    void ChangeHelmet(Helmets::HelmType helmType, engine::GameObject* helmetGO,
                      engine::Animation* characterAnimation, bool updateAnimation,
                      Helmet::HelmAbility helmAbility);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    static inline engine::Ref<HelmetModelPreviewFactory> instance_;
};
