#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class Game;

/// A zone of a track piece that changes how the runner moves or how the scene looks: a tunnel tells
/// the running state and the camera that the runner is under a roof; a stair gives the runner a slope
/// and fades the fog as it climbs or descends. Its trigger volume hears only the runner's collider.
/// The markers are read where they stand now, since pieces move each time they are laid.
class Tunnel : public engine::Behaviour {
public:
    /// The kind of zone.
    enum class TunnelType { Tunnel = 0, Upstair = 1, Downstair = 2, None = 3 };

    TunnelType type = TunnelType::Tunnel;
    /// The run controller, taken when the zone is created.
    Game* game = nullptr;
    /// Length of the zone along z.
    float tunnelLength = 0.0f;
    /// Height gained per unit of z (stairs).
    float slope = 0.0f;
    /// Markers of the zone's start and end (positions and heights), or null.
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    /// Where the fog fade ends (downstair) or begins (upstair).
    engine::Transform* fadeInOut = nullptr;
    /// Length of the fade along z.
    float fadeDistance = 0.0f;
    /// World z where the fade begins.
    float startZ = 0.0f;
    /// The runner is inside the zone.
    bool inTunnel = false;

    /// Takes the run controller and measures the zone.
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    /// The stair height `z` units past the start marker; the end marker's height past the zone.
    float GetYFromZ(float z) const;
    /// The height change over `deltaZ`.
    float GetDeltaY(float deltaZ) const { return slope * deltaZ; }
    /// The end marker's height, or 0 without one.
    float GetEndY() const;
    /// The start marker's world z (the zone's own without one).
    float StartMarkerZ() const;

private:
    /// Fades the fog rate from `a` to `b` as the runner crosses [startZ, startZ + fadeDistance].
    engine::Routine FadeFog(float a, float b);
    void StartFade(float a, float b, engine::Transform* from, engine::Transform* to);
    static bool IsRunner(const engine::Collider* other);
    engine::RoutineHandle fade_;
};

/// Names of the zone kinds.
template <>
struct engine::EnumTable<Tunnel::TunnelType> {
    static constexpr std::pair<Tunnel::TunnelType, const char*> entries[] = {
        {Tunnel::TunnelType::Tunnel, "Tunnel"},
        {Tunnel::TunnelType::Upstair, "Upstair"},
        {Tunnel::TunnelType::Downstair, "Downstair"},
        {Tunnel::TunnelType::None, "None"}};
};
