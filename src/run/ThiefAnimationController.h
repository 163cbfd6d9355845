#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "run/PathPoint.h"
#include "run/PathWay.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

/// The thief's animations: plays its clips for the path's markers and the chase's turns.
class ThiefAnimationController : public engine::Behaviour {
public:
    using ClipList = std::vector<std::shared_ptr<engine::AnimationClip>>;
    using Names = std::vector<std::string>;

    /// The authored clips of each kind.
    struct AnimationClipList {
        ClipList run, jump, landing, roll, turnLeft, turnRight, attacked, escape, backRun, waiting;
    };

    /// The clip names of each kind; each read-only value draws one name at random.
    struct AnimationNames {
        Names RUN, JUMP, LANDING, ROLL, TURNLEFT, TURNRIGHT, ATTACKED, ESCAPE, BACKRUN, WAITING;

        /// A uniformly random element; the empty text for an empty array.
        static const std::string& Random(const Names& names);
        const std::string& Run() const { return Random(RUN); }
        const std::string& Jump() const { return Random(JUMP); }
        const std::string& Landing() const { return Random(LANDING); }
        const std::string& Roll() const { return Random(ROLL); }
        const std::string& TurnLeft() const { return Random(TURNLEFT); }
        const std::string& TurnRight() const { return Random(TURNRIGHT); }
        const std::string& Attacked() const { return Random(ATTACKED); }
        const std::string& Escape() const { return Random(ESCAPE); }
        const std::string& BackRun() const { return Random(BACKRUN); }
        const std::string& Waiting() const { return Random(WAITING); }
    };

    /// The authored clips.
    AnimationClipList defaultAnimations;
    /// The thief's animation player.
    engine::Animation* thiefAnimation = nullptr;
    /// The names of the authored clips.
    AnimationNames animationNames;
    /// The clips already added to the player.
    ClipList addedAnimClipsNames;

    /// The first controller created, or the one in the loaded scenes.
    static ThiefAnimationController* instance();
    /// Registers itself and fills the names from the clips.
    void Awake() override;
    /// Listens to the path's events.
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;
    void OnDestroy() override;

    /// The clips' names, in clip order; adds each clip not added yet to the player under its name.
    Names InitializeClips(const ClipList& clips);
    /// The thief reached a marker.
    void OnThiefActionChange(PathPoint::ThiefActionType thiefActionType);
    /// The runner changed the chase; ignored outside a chase.
    void OnThiefActionChangeWithChar(PathWay::ThiefActionWithChar changeType);

private:
    /// Cross-fades to `name`, then queues a run clip.
    void PlayThenRun(const std::string& name);
    void Subscribe(bool on);
};
