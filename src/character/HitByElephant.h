#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

/// A track object the elephant mount can smash. So far it only puts itself back in place; the
/// fly-away and the points come with the elephant mount.
class HitByElephant : public engine::Behaviour {
public:
    /// The local position when the object was created.
    engine::Vector3 OriLocalPos;

    /// One of the loaded scenes' smashable objects, found on first use, or null.
    static HitByElephant* Instance();
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Puts the object back at its place and shows its renderers again.
    void ResetObjPos();
};
