#include "track/Bridge.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/TrackPieceEditor.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Bridge>("Bridge")
        .Field("bridges", &Bridge::bridges)
        .Field("isSingle", &Bridge::isSingle)
        .Field("muqiao", &Bridge::muqiao);
    return true;
}();

}  // namespace

void Bridge::Start() {
    tp = GetComponent<TrackPieceEditor>();
}

int Bridge::LaneOf(float x) {
    return static_cast<int>(std::floor(x / 20.0f)) + 1;
}

void Bridge::Reset() {
    if (tp == nullptr) tp = GetComponent<TrackPieceEditor>();
    if (tp == nullptr) return;
    if (!isSingle) {
        for (size_t i = 0; i < bridges.size(); ++i) {
            if (bridges[i] == nullptr) continue;
            if (i >= tp->CheckPoints.size()) {
                Debug::LogWarning(name() + " has more bridges than checkpoints");
                break;
            }
            tp->CheckPoints[i].TrackNumber = LaneOf(bridges[i]->position().x);
        }
        return;
    }
    for (size_t i = 0; i < bridges.size() && i < checkPoints.size(); ++i) {
        if (bridges[i] == nullptr || !bridges[i]->gameObject()->activeInHierarchy()) continue;
        const CheckPointList& entry = checkPoints[i];
        tp->CheckPoints = entry.checkPoints;
        for (size_t j = 0; j < entry.muiqaos.size() && j < tp->CheckPoints.size(); ++j) {
            if (entry.muiqaos[j] != nullptr)
                tp->CheckPoints[j].TrackNumber = LaneOf(entry.muiqaos[j]->position().x);
        }
    }
}
