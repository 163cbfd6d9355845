/*
 * Turns the runner's entry into and exit from a trigger zone into calls on the running state, and
 * drives the fog on stairs. Awake measures length and slope once; entry passes them on and, for a
 * stair, starts a fade routine that follows the runner's z. Exit ends the matching movement and
 * clears `inTunnel`, which the routine reads to finish early.
 */
#include "track/Tunnel.h"

#include "character/Character.h"
#include "character/Running.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/InitAssets.h"

using namespace engine;

namespace {

// The fog rate is applied once every this many frames.
constexpr int kFadeStepFrames = 5;

const bool registration = [] {
    ComponentRegistry::Register<Tunnel>("Tunnel")
        .Field("type", &Tunnel::type)
        .Field("start", &Tunnel::start)
        .Field("end", &Tunnel::end)
        .Field("fadeInOut", &Tunnel::fadeInOut);
    return true;
}();

float RunnerZ() {
    const Character* runner = Character::Instance();
    return runner != nullptr ? runner->transform()->position().z : 0.0f;
}

// Falls back to the global instance when the game has no running state; the result may still be
// null, so callers check it.
Running* RunningState(Game* game) {
    if (game != nullptr && game->running != nullptr) return game->running;
    return Running::Instance();
}

}  // namespace

void Tunnel::Awake() {
    game = Game::Instance();
    // Without both markers the collider's depth serves as the length and the zone counts as flat.
    if (start == nullptr || end == nullptr) {
        const Collider* zone = GetComponent<Collider>();
        tunnelLength = zone != nullptr ? zone->bounds().size().z : 0.0f;
        slope = 0.0f;
        return;
    }
    // Lengths and slopes do not change as the piece moves; positions are read when used.
    const Vector3 a = start->position();
    const Vector3 b = end->position();
    tunnelLength = b.z - a.z;
    // A rise of 12 over a length of 60 gives 0.2; a zero length gives 0 instead of a division by
    // zero.
    slope = tunnelLength != 0.0f ? (b.y - a.y) / tunnelLength : 0.0f;
}

bool Tunnel::IsRunner(const Collider* other) {
    return other != nullptr && other->gameObject()->CompareTag("Player");
}

float Tunnel::StartMarkerZ() const {
    return (start != nullptr ? start : transform())->position().z;
}

// `z` is an offset from the start marker, not a world position: with slope 0.2, z = 30 lies 6
// above the start.
float Tunnel::GetYFromZ(float z) const {
    if (z < tunnelLength) return slope * z + (start != nullptr ? start : transform())->position().y;
    return GetEndY();
}

float Tunnel::GetEndY() const {
    return end != nullptr ? end->position().y : 0.0f;
}

void Tunnel::OnTriggerEnter(Collider* other) {
    if (!IsRunner(other)) return;
    if (game == nullptr) game = Game::Instance();
    // Set before the fade starts, because FadeFog takes a false value as a sign to jump to its
    // end.
    inTunnel = true;
    Running* running = RunningState(game);
    switch (type) {
        case TunnelType::Tunnel:
            if (running != nullptr) running->StartTunnel(tunnelLength);
            break;
        case TunnelType::Upstair:
            if (running != nullptr) {
                running->StartUpstair(tunnelLength, slope);
                running->tunnel = this;
            }
            // Climbing fades from 0.5 to 1 over the last part of the stair; going down fades from
            // 1 to 0.5 over the first part.
            StartFade(0.5f, 1.0f, fadeInOut, end);
            break;
        case TunnelType::Downstair:
            if (running != nullptr) {
                running->StartDownstair(tunnelLength, slope);
                running->tunnel = this;
            }
            StartFade(1.0f, 0.5f, start, fadeInOut);
            break;
        case TunnelType::None:
            break;
    }
}

void Tunnel::OnTriggerExit(Collider* other) {
    if (!IsRunner(other)) return;
    Running* running = RunningState(game);
    if (running != nullptr) {
        switch (type) {
            case TunnelType::Downstair:
                running->EndDownstair();
                break;
            case TunnelType::Upstair:
                running->EndUpstair();
                break;
            case TunnelType::Tunnel:
                running->EndTunnel();
                break;
            case TunnelType::None:
                break;
        }
    }
    // A fade in progress jumps to its end value at its next step.
    inTunnel = false;
}

void Tunnel::StartFade(float a, float b, Transform* from, Transform* to) {
    if (from == nullptr || to == nullptr) return;
    // The range is fixed in world z at entry, so the routine does not read the markers again.
    // Stopping the earlier fade keeps two routines from writing the fog in turn.
    fadeDistance = to->position().z - from->position().z;
    startZ = from->position().z;
    if (fade_) StopRoutine(fade_);
    fade_ = StartRoutine(FadeFog(a, b));
}

Routine Tunnel::FadeFog(float a, float b) {
    // A run that ends leaves the fog to the top menu (which sets it to 1): the fade stops with it.
    auto inRun = [this] { return game != nullptr && game->IsInGame.Value(); };
    // The trigger may fire before the runner reaches the fade's start, so the routine waits here,
    // frame by frame.
    while (RunnerZ() < startZ) {
        if (!inRun()) co_return;
        co_await NextFrame();
    }
    for (;;) {
        if (!inRun()) co_return;
        // Progress counts as complete once the runner has left or the range is not positive, which
        // also avoids dividing by zero.
        const float p = inTunnel && fadeDistance > 0.0f ? (RunnerZ() - startZ) / fadeDistance : 1.0f;
        float s = Mathf::Clamp01(p);
        // Smoothstep, flat at both ends: progress 0.25 becomes 0.15625, so a fade from 0.5 to 1
        // gives about 0.578.
        s = 3.0f * s * s - 2.0f * s * s * s;
        if (InitAssets* assets = InitAssets::Instance())
            assets->ApplyFogShaderGlobals(a * (1.0f - s) + b * s);
        // The run is checked on every frame of the pause, so no fog value is written after it
        // ends.
        for (int i = 0; i < kFadeStepFrames; ++i) {
            co_await NextFrame();
            if (!inRun()) co_return;
        }
        // Tested after the value is applied, so the fade finishes exactly on `b`.
        if (p >= 1.0f) co_return;
    }
}
