#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "shop/CollectUpgradeManager.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The in-run counter of the campaign's collectible items: a pickup's effect flies from where it was
/// picked up to the counter's icon, and the count goes up when it arrives.
class CollectFlyHelper : public engine::Behaviour {
public:
    /// Holds the flying effect; hidden when nothing flies.
    engine::Transform* fly = nullptr;
    /// The effect that travels.
    engine::ParticleSystem* followPs = nullptr;
    /// The destination marker, moved onto the counter's icon.
    engine::Transform* end = nullptr;
    /// Played on arrival.
    engine::Animation* anim = nullptr;
    /// Horizontal progress as a function of the time factor.
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::ui::Text* collectLabel = nullptr;
    engine::ui::Image* collectIcon = nullptr;
    engine::ui::Image* collectBg = nullptr;
    engine::GameObject* collectObj = nullptr;
    /// Seconds of one flight (positive).
    float duration = 0.8f;
    /// The character-pack campaign found at the start of the run, and its collectible.
    const CollectUpgradeManager::Pack* pack = nullptr;
    const CollectUpgradeManager::Collect* collect = nullptr;
    bool hasPlayAction = false;
    float factor = 0.0f;

    void Awake() override;

    /// Shows the counter for the run only while a character-pack campaign runs.
    void Init();
    /// Starts a flight (restarting one under way).
    void Show();
    /// Hides the flying effect.
    void Hide();
    /// The flight, one step a frame.
    engine::Routine Play();

private:
    void SetCounterShown(bool shown);
};
