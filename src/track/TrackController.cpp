#include "track/TrackController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

namespace {

Ref<TrackController> registered;

}  // namespace

TrackController* TrackController::Instance() {
    if (!registered) registered = Object::FindObjectOfType<TrackController>(true);
    return registered.Get();
}

void TrackController::Awake() {
    if (!registered) registered = this;
}

float TrackController::GetTrackX(int trackIndex) const {
    return static_cast<float>(trackIndex) * laneWidth;
}

Vector3 TrackController::GetPosition(float x, float z) const {
    return leftReference + Vector3(0.0f, 0.0f, 1.0f) * z + Vector3(1.0f, 0.0f, 0.0f) * x;
}

void TrackController::LayTrackPieces(float characterZ) {
    laidUpTo = std::max(laidUpTo, characterZ);
    piecesActive = true;
}

void TrackController::LayRacePieces(float characterZ) {
    LayTrackPieces(characterZ);
}

void TrackController::DeactivateTrackPieces() {
    piecesActive = false;
}

void TrackController::Restart(bool race) {
    (void)race;
    laidUpTo = 0.0f;
    piecesActive = false;
}

float TrackController::GetLastCheckPoint(float z) const {
    float last = 0.0f;
    for (float c : checkPoints)
        if (c <= z) last = c;
    return last;
}

void TrackController::LayEmptyPieces(float z, float distance) {
    emptyFrom = z;
    emptyTo = z + distance;
}
