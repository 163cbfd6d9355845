#pragma once

#include "core/util/RandomSource.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

/// The reward-video bubble floating over the main menu. It is available while a video is ready, the
/// gift cooldown (kind 0) is over and it was tapped fewer than 5 times today (UTC); a tap opens
/// "BubblePopup". It floats only from the player's second run on.
class Bubble : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// Taps allowed a UTC day.
    static constexpr int kTapsPerDay = 5;
    /// The distance it keeps from the edges of its area.
    static constexpr float kMargin = 62.0f;

    /// The area it floats in.
    engine::ui::RectTransform* widget = nullptr;
    /// Its own position.
    engine::ui::RectTransform* rectTrans = nullptr;
    /// Units a second.
    float speed = 100.0f;
    /// Its first child (the visible bubble).
    engine::GameObject* child = nullptr;
    /// Its alpha and input group.
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    /// The direction it floats in.
    engine::Vector3 bubbleMovedir{1.0f, 1.0f, 0.0f};
    /// Its own stream for the random spot, so that the menu never shifts the run's draws.
    RandomSource random;

    Bubble();

    void Start() override;
    /// Floats and follows its availability.
    void Update() override;
    /// A tap opens the bubble's popup while it shows.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    /// Active when available, else inactive (the main menu's guide refresh).
    void Show();
    /// Inactive.
    void Hide();
    /// Show (true) or Hide (false), as the main menu gains or loses focus.
    void Active(bool active);
    /// A tap.
    void OnClick();
    /// Puts the bubble at a random spot inside its area.
    void ResetBubblePos();
    /// Whether a video is ready, the cooldown is over and today's taps allow it.
    bool IsAvailable();
    /// Today's (UTC) tap check; a new day starts the count again.
    static bool DailyCheck();

private:
    void SetActiveState(bool active);
};
