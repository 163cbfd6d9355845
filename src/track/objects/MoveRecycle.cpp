/*
 * Moves an object back and forth between two lanes for as long as it is active. The first
 * activation builds a curve of world x over time, each activation starts the Move routine that
 * follows it, and deactivation stops the routine.
 */
#include "track/objects/MoveRecycle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/TrackController.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<MoveRecycle>("MoveRecycle")
        .Field("duration", &MoveRecycle::duration)
        .Field("begin", &MoveRecycle::begin)
        .Field("end", &MoveRecycle::end)
        .Field("trackController", &MoveRecycle::trackController);
    return true;
}();

}  // namespace

void MoveRecycle::Awake() {
    BaseO::Awake();
    OnDeactivate();
}

void MoveRecycle::OnActivate() {
    if (!curveBuilt) {
        TrackController* tc = trackController != nullptr ? trackController : TrackController::Instance();
        // A lane's x is measured along the track from its left edge: the world x the object moves
        // to is where the track puts that lane.
        const auto laneX = [tc](int lane) {
            // Without a track, lanes 0, 1 and 2 fall back to x -20, 0 and 20.
            return tc != nullptr ? tc->GetPosition(tc->GetTrackX(lane), 0.0f).x
                                 : 20.0f * static_cast<float>(lane) - 20.0f;
        };
        const float xBegin = laneX(begin);
        const float xEnd = laneX(end);
        // Built in place, in the room made at creation.
        curve.Clear();
        curve.AddKey(Keyframe(0.0f, xBegin));
        // The far lane is reached at half time: with a duration of 4 the object is at begin at 0,
        // at end at 2 and back at 4.
        curve.AddKey(Keyframe(duration * 0.5f, xEnd));
        curve.AddKey(Keyframe(duration, xBegin));
        curveBuilt = true;
    }
    StartRoutine(Move());
}

void MoveRecycle::RemapReferences(const CloneMap& map) {
    BaseO::RemapReferences(map);
    curve.Reserve(3);
}

void MoveRecycle::OnDeactivate() {
    StopAllRoutines();
}

Routine MoveRecycle::Move() {
    moving = true;
    float t = 0.0f;
    // Height and z are read once and written back every frame, so the routine must start after the
    // object is in place.
    const Vector3 p = transform()->position();
    while (moving) {
        const float next = t + Time::deltaTime();
        // Wraps the time into one cycle: with a duration of 4, a time of 4.5 becomes 0.5. A
        // duration of zero or less gives 0 and avoids the division.
        t = duration > 0.0f ? next - duration * std::floor(next / duration) : 0.0f;
        t = Mathf::Clamp(t, 0.0f, duration);
        transform()->SetPosition(Vector3(curve.Evaluate(t), p.y, p.z));
        co_await NextFrame{};
    }
}
