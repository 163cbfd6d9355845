#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

/// On a helmet model: the helmet's own clip sets, installed into the runner's clip-name table.
class HelmetRendering : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using ClipList = std::vector<Clip>;

    /// A clip the runner plays and the matching clip of the helmet (may be absent).
    struct AnimationPair {
        Clip characterAnimationClip;
        Clip helmetAnimationClip;
    };
    using Pairs = std::vector<AnimationPair>;

    /// The clip sets of one ability (the default list of every helmet).
    struct AbilityAnimationList {
        int ability = 0;
        int priority = 0;
        Clip defaultHelmetAnimation;
        Pairs runAnimations, landAnimations, landCarAnimations, jumpAnimations, hangtimeAnimations,
            rollAnimations, dodgeLeftAnimations, dodgeRightAnimations, grindAnimations, grindLandAnimations,
            getOnHelmAnimations, getOnElephantAnimations;
    };

    /// A pair of names (kept for authored data).
    struct AnimationStringPair {
        std::string characterAnimation;
        std::string helmetAnimation;
    };

    Clip defaultHelmetAnimation;
    Pairs runAnimations, landAnimations, landCarAnimations, jumpAnimations, hangtimeAnimations,
        rollAnimations, dodgeLeftAnimations, dodgeRightAnimations, grindAnimations, grindLandAnimations,
        getOnHelmAnimations, getOnElephantAnimations;

    /// Installs this helmet's clip sets (or the default list's where this helmet has none) into the
    /// player's clip-name table, registering each clip once.
    void Initialize(engine::Animation* avatarAnimation, engine::Animation* helmetAnimation,
                    const AbilityAnimationList& defaultAbilityAnimationLists, ClipList& addedClipsList);

    /// The names of the pairs' character clips, registering the clips.
    static std::vector<std::string> GetNamesAddAnimationClips(const Pairs& pairs,
                                                              engine::Animation* avaterAnimation,
                                                              engine::Animation* helmetAnimation,
                                                              ClipList* addedClipsList);
    /// Adds `clip` to `animation` under its own name unless `addedClipsList` already holds it.
    static void AddClipsToAnimationComp(engine::Animation* animation, const Clip& clip,
                                        ClipList* addedClipsList);
};
