#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"

class UITweener;

/// Plays a group of tweens together and reports once all of them have finished.
class UITweenAnimator : public engine::Behaviour {
public:
    /// Which way Play runs the tweens.
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    /// The animator inside its own finish event, or null.
    static inline UITweenAnimator* current = nullptr;

    /// The group the selection rule compares against.
    int tweenGroup = 0;
    /// 0 all; 1 group equal to tweenGroup; 2 below; 3 at most; 4 above; 5 at least.
    int ingoreTweenGroupType = 0;
    Direction playDirection = Direction::Forward;
    /// Reset each tween to its start before playing it.
    bool resetOnPlay = false;
    /// Fired once per play, after the last selected tween ended; its listeners are then removed.
    engine::Event<> onFinished;
    /// The tweens (those on this object and its children when not set).
    std::vector<UITweener*> mTweens;
    /// The number still running.
    int mActive = 0;

    void Awake() override;

    /// Plays the selected tweens.
    void Play(bool forward);
    /// One selected tween ended.
    void OnFinished();
    /// Stops every tween and forgets the play.
    void Clear();

private:
    bool Selected(const UITweener* tween) const;
};

/// Names of the play directions.
template <>
struct engine::EnumTable<UITweenAnimator::Direction> {
    static constexpr std::pair<UITweenAnimator::Direction, const char*> entries[] = {
        {UITweenAnimator::Direction::Reverse, "Reverse"},
        {UITweenAnimator::Direction::Toggle, "Toggle"},
        {UITweenAnimator::Direction::Forward, "Forward"}};
};
