#pragma once

#include "engine/core/Behaviour.h"

/// The restore of earlier store purchases: one component kept for the whole process. So far it asks
/// the bridge to restore; the answers of a restore come with the shop's purchase flow.
class RestorePayments : public engine::Behaviour {
public:
    /// The instance: the known one, one in the loaded scenes, or a new object "RestorePayments".
    static RestorePayments* Instance();

    /// Becomes the instance when none is set and survives scene loads.
    void Start() override;
    void OnDestroy() override;
    /// Asks the bridge to restore earlier purchases.
    void Restore();
};
