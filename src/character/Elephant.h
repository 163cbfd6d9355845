#pragma once

#include "character/CharacterAttachment.h"

/// The elephant mount. So far its active flag, which the runner's collisions read, and the end of the
/// mount; its routine, model and volume come with ElephantPickUp's mount (HitByElephant).
class Elephant : public CharacterAttachment {
public:
    /// The mount's model template (set in the scene).
    engine::GameObject* eleGameObject = nullptr;

    /// The scene's single elephant, or null.
    static Elephant* Instance();
    void Awake() override;
    void OnDestroy() override;

    /// Whether the mount is on.
    static bool IsActive();
    /// The mount's model template.
    engine::GameObject* GetElephant() const { return eleGameObject; }
    /// Mounts (the mount's routine sets this as it shows the elephant).
    void Mount();
    /// Ends the mount; the runner's volume flags catch up with where it really is.
    void End();

private:
    bool isActive_ = false;
};
