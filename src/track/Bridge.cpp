/*
 * Reads bridge data from the scene and, in Reset, writes lane numbers into the checkpoints of the
 * TrackPieceEditor on the same object. Without `isSingle`, bridge i sets the lane of the piece's
 * checkpoint i; with it, the active bridge's own list replaces the piece's checkpoints and takes
 * its lanes from the `muiqaos` transforms. Lanes come from world x at the time of the call, so the
 * bridges have to be placed and switched on or off before Reset.
 */
#include "track/Bridge.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/TrackPieceEditor.h"

namespace engine {

// A checkpoint of a bridge's list: {"TrackNumber": 1, "y": 0, "Z": 40} (a missing key keeps 0).
template <>
struct FieldCodec<TrackCheckPoint> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, TrackCheckPoint& out, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a checkpoint is {\"TrackNumber\": .., \"y\": .., \"Z\": ..}");
            return false;
        }
        // Works on a copy, so a failure at a later key leaves `out` as it was.
        TrackCheckPoint read = out;
        if (auto it = v.find("TrackNumber");
            it != v.end() && !FieldCodec<int>::Read(*it, read.TrackNumber, ctx))
            return false;
        if (auto it = v.find("y"); it != v.end() && !FieldCodec<float>::Read(*it, read.y, ctx)) return false;
        if (auto it = v.find("Z"); it != v.end() && !FieldCodec<float>::Read(*it, read.Z, ctx)) return false;
        out = read;
        return true;
    }
};

// The checkpoints that go with one bridge: {"muiqaos": [refs], "checkPoints": [checkpoints]}. The
// transforms are references of the piece, remapped when the piece is copied.
template <>
struct FieldCodec<Bridge::CheckPointList> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, Bridge::CheckPointList& out, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a bridge's checkpoint list is {\"muiqaos\": [..], \"checkPoints\": [..]}");
            return false;
        }
        bool ok = true;
        if (auto it = v.find("muiqaos"); it != v.end())
            ok = FieldCodec<std::vector<Transform*>>::Read(*it, out.muiqaos, ctx) && ok;
        if (auto it = v.find("checkPoints"); it != v.end())
            ok = FieldCodec<std::vector<TrackCheckPoint>>::Read(*it, out.checkPoints, ctx) && ok;
        return ok;
    }
    // Only the transforms are pointers into the piece; the checkpoints are plain values and need
    // no remapping.
    static void Remap(Bridge::CheckPointList& value, const CloneMap& map) {
        FieldCodec<std::vector<Transform*>>::Remap(value.muiqaos, map);
    }
};

}  // namespace engine

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Bridge>("Bridge")
        .Field("bridges", &Bridge::bridges)
        .Field("isSingle", &Bridge::isSingle)
        .Field("checkPoints", &Bridge::checkPoints)
        .Field("muqiao", &Bridge::muqiao);
    return true;
}();

}  // namespace

void Bridge::Start() {
    tp = GetComponent<TrackPieceEditor>();
}

// A lane is 20 wide: x = 25 gives floor(1.25) + 1 = 2. The floor matters below zero: x = -5 gives
// -1 + 1 = 0, where a bare cast would cut -0.25 to 0 and give lane 1.
int Bridge::LaneOf(float x) {
    return static_cast<int>(std::floor(x / 20.0f)) + 1;
}

void Bridge::Reset() {
    // Covers a call that comes before Start has run.
    if (tp == nullptr) tp = GetComponent<TrackPieceEditor>();
    if (tp == nullptr) return;
    if (!isSingle) {
        for (size_t i = 0; i < bridges.size(); ++i) {
            if (bridges[i] == nullptr) continue;
            // Tested after the null skip, so empty entries past the last checkpoint raise no
            // warning.
            if (i >= tp->CheckPoints.size()) {
                Debug::LogWarning(name() + " has more bridges than checkpoints");
                break;
            }
            tp->CheckPoints[i].TrackNumber = LaneOf(bridges[i]->position().x);
        }
        return;
    }
    // The loop runs on after a match, so with several active bridges the last one's list stands;
    // with none active the piece keeps its checkpoints.
    for (size_t i = 0; i < bridges.size() && i < checkPoints.size(); ++i) {
        if (bridges[i] == nullptr || !bridges[i]->gameObject()->activeInHierarchy()) continue;
        const CheckPointList& entry = checkPoints[i];
        // A copy: the lanes below are written to the piece, and the entry stays as loaded for the
        // next Reset.
        tp->CheckPoints = entry.checkPoints;
        for (size_t j = 0; j < entry.muiqaos.size() && j < tp->CheckPoints.size(); ++j) {
            if (entry.muiqaos[j] != nullptr)
                tp->CheckPoints[j].TrackNumber = LaneOf(entry.muiqaos[j]->position().x);
        }
    }
}
