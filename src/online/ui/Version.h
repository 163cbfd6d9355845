#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class VerticleLayout;

/// The main menu's update prompt. Three seconds after the menu shows it compares the installed version
/// with the newest one the remote configuration names ("data"): a newer one keeps the prompt shown and
/// the profile remembers the offer; once the installed version has caught up, that memory becomes the
/// update reward, granted through the reward road, and the prompt leaves the menu column.
class Version : public engine::Behaviour {
public:
    /// Seconds from creation to the check.
    static constexpr float kCheckDelay = 3.0f;
    /// The remote configuration key of the newest version.
    static constexpr const char* kRemoteKey = "data";
    /// The statistics text of the update reward.
    static constexpr const char* kRewardReason = "version_update";

    /// The menu column that holds the prompt.
    VerticleLayout* layout = nullptr;
    /// The prompt's visible part.
    engine::GameObject* child = nullptr;

    /// Whether the visible part exists and is active.
    bool Active() const;
    /// The component's transform.
    engine::Transform* Trans() const;

    /// Hides the visible part.
    void Awake() override;
    /// Schedules the check 3 s on, until it has run.
    void OnEnable() override;
    /// With a network, the version comparison; without one, the prompt goes.
    void Check();
    /// Compares the remote version with the installed one and shows, keeps or removes the prompt.
    void CheckUpdate();
    /// Removes the prompt from the menu; the column closes the gap.
    void CancelUpdate();
    /// Hands the update reward pair to the reward road and moves the profile's index on.
    void GetReward();

    /// Reads "a.b.c.d" into four whole numbers, missing parts 0; false when a part is not a whole
    /// number or there are more than four.
    static bool TryReadVersion(const std::string& text, std::array<int, 4>& parts);

private:
    bool checked_ = false;
};
