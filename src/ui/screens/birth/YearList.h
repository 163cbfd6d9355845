#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "ui/screens/birth/YearData.h"
#include "ui/screens/birth/YearState.h"

/// The year wheel: items standing in slots (0 and the last off-stage, 2 the centre) that step one slot
/// at a time through the years of the last century, with a blank entry after the last year of the
/// previous millennium.
class YearList : public engine::Behaviour {
public:
    std::vector<YearData> yearDatas;
    std::vector<YearState> yearStates;
    /// Seconds per step.
    float duration = 0.3f;
    /// Swallows the first drag after a press.
    bool smoothDragStart = true;
    float scrollWheelFactor = 1.0f;
    /// A drag or scroll steps only beyond this.
    float minMove = 10.0f;
    bool mPressed = false;
    bool mDragStarted = false;
    engine::Vector2 mMovement;
    float mScroll = 0.0f;
    int maxYear = 0;
    int minYear = 0;
    int midYear = 0;
    /// The year in the centre slot; 0 for the blank (and after Init).
    int centerYear = 0;

    /// The range from this UTC year; the items placed at their slots.
    void Init();
    /// One step toward earlier (+1 slot) or later (-1 slot) entries; refused while an item moves.
    bool Up(bool fast);
    bool Down(bool fast);
    int CenterYear() const { return centerYear; }
    int CurrentYear() const { return centerYear; }
    /// Whether an item still moves.
    bool Check() const;
    /// A press starts a drag afresh.
    void Press(bool pressed);
    /// A horizontal drag beyond `minMove` steps; whether the wheel moved.
    bool Drag(const engine::Vector2& delta);
    /// A scroll scaled by `scrollWheelFactor` steps beyond `minMove`; whether the wheel moved.
    bool Scroll(float delta);
    /// The year an item showing `f` takes when it re-enters after a step of -1 (Down) or +1 (Up).
    int NextYearDown(int f) const;
    int NextYearUp(int f) const;

private:
    bool Step(int step, bool fast);
};
