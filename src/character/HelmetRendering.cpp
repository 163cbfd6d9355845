/*
 * Turns a helmet's clip pairs into the clip names the runner's animation table uses and registers
 * the clips on the Animation components that play them. Initialize chooses a source for each set,
 * GetNamesAddAnimationClips walks the pairs, and AddClipsToAnimationComp does the adding. The
 * caller's list of added clips is carried through these calls, so a runner clip found in several
 * sets or helmets goes in once.
 */
#include "character/HelmetRendering.h"

#include <algorithm>

#include "character/CharacterRendering.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"

using namespace engine;

// A length mismatch between the helmet's own jump and hangtime sets is only logged, and the
// installation goes on. All names are resolved into locals first, which also registers the clips,
// and the table is written afterwards.
void HelmetRendering::Initialize(Animation* avatarAnimation, Animation* helmetAnimation,
                                 const AbilityAnimationList& defaults, ClipList& addedClipsList) {
    if (jumpAnimations.size() != hangtimeAnimations.size())
        Debug::LogError("Lists of helmet jumps and helmet hangtime animations does not have the same length");
    CharacterRendering* rendering = CharacterRendering::Instance();
    // The choice is made per set, never per pair: a helmet with one run pair of its own uses just
    // that one, even where the default list holds three.
    auto names = [&](const Pairs& own, const Pairs& fallback) {
        return GetNamesAddAnimationClips(own.empty() ? fallback : own, avatarAnimation, helmetAnimation,
                                         &addedClipsList);
    };
    auto run = names(runAnimations, defaults.runAnimations);
    auto land = names(landAnimations, defaults.landAnimations);
    auto landCar = names(landCarAnimations, defaults.landCarAnimations);
    auto jump = names(jumpAnimations, defaults.jumpAnimations);
    auto hangtime = names(hangtimeAnimations, defaults.hangtimeAnimations);
    auto roll = names(rollAnimations, defaults.rollAnimations);
    auto dodgeLeft = names(dodgeLeftAnimations, defaults.dodgeLeftAnimations);
    auto dodgeRight = names(dodgeRightAnimations, defaults.dodgeRightAnimations);
    auto grind = names(grindAnimations, defaults.grindAnimations);
    // The grind-land names are the grind names with "_land"; only their clips are registered.
    names(grindLandAnimations, defaults.grindLandAnimations);
    auto getOnHelm = names(getOnHelmAnimations, defaults.getOnHelmAnimations);
    auto getOnElephant = names(getOnElephantAnimations, defaults.getOnElephantAnimations);
    // The clips are registered by now, so a missing rendering costs only the names.
    if (rendering != nullptr) {
        RacePlayerRendering::Animations& a = rendering->animations;
        a.RUN = std::move(run);
        a.LAND = std::move(land);
        a.LANDCAR = std::move(landCar);
        a.JUMP = std::move(jump);
        a.HANGTIME = std::move(hangtime);
        a.ROLL = std::move(roll);
        a.DODGE_LEFT = std::move(dodgeLeft);
        a.DODGE_RIGHT = std::move(dodgeRight);
        a.GRIND = std::move(grind);
        a.GET_ON_BOARD = std::move(getOnHelm);
        a.GET_ON_ELEPHANT = std::move(getOnElephant);
    } else {
        Debug::LogWarning("No runner rendering to take the helmet's clip names");
    }
    // The default clip bypasses the shared list and is added on each call.
    if (helmetAnimation != nullptr && defaultHelmetAnimation)
        helmetAnimation->AddClip(defaultHelmetAnimation, defaultHelmetAnimation->name());
    // A helmet without a default clip leaves the name already in the table.
    if (defaultHelmetAnimation && rendering != nullptr)
        rendering->animations.DEFAULT_HELMET_ANIMATION = defaultHelmetAnimation->name();
}

// The result always has one entry per pair, in the same order. A pair without a character clip
// ends the walk: with three pairs and the second one lacking it, the result is the first name and
// two empty strings, and the third pair's clips are not registered.
std::vector<std::string> HelmetRendering::GetNamesAddAnimationClips(const Pairs& pairs,
                                                                    Animation* avaterAnimation,
                                                                    Animation* helmetAnimation,
                                                                    ClipList* addedClipsList) {
    std::vector<std::string> out(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const AnimationPair& pair = pairs[i];
        if (!pair.characterAnimationClip) {
            Debug::LogError("player cannot be null.");
            return out;
        }
        if (avaterAnimation != nullptr)
            AddClipsToAnimationComp(avaterAnimation, pair.characterAnimationClip, addedClipsList);
        // Helmet clips pass no list, so they are added every time and the shared list holds runner
        // clips only.
        if (helmetAnimation != nullptr && pair.helmetAnimationClip)
            AddClipsToAnimationComp(helmetAnimation, pair.helmetAnimationClip, nullptr);
        out[i] = pair.characterAnimationClip->name();
    }
    return out;
}

void HelmetRendering::AddClipsToAnimationComp(Animation* animation, const Clip& clip,
                                              ClipList* addedClipsList) {
    if (!clip) return;
    // Clips are compared by pointer, not by name. The list does not record which component took a
    // clip, so one list should serve one Animation: a clip it holds is skipped for any other
    // component too.
    if (addedClipsList != nullptr) {
        if (std::find(addedClipsList->begin(), addedClipsList->end(), clip) != addedClipsList->end()) return;
        addedClipsList->push_back(clip);
    }
    animation->AddClip(clip, clip->name());
}
