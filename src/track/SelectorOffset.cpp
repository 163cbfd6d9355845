/*
 * Turns the lane flags read from the scene into a list of local x values, from which one is picked
 * at random. Awake must run after the flags are loaded and before the first choice, because the
 * list is built only there.
 */
#include "track/SelectorOffset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/LoadContext.h"

using namespace engine;

namespace {

bool ReadOffsets(SelectorOffset& s, const SceneJson& v, LoadContext& ctx) {
    if (!v.is_object()) {
        ctx.Error("expected {\"left\": .., \"mid\": .., \"right\": ..}");
        return false;
    }
    // A missing or non-boolean key keeps its default of true: {"left": false} alone leaves 0 and
    // 20 to choose from.
    if (v.contains("left") && v["left"].is_boolean()) s.randomOffsets.left = v["left"];
    if (v.contains("mid") && v["mid"].is_boolean()) s.randomOffsets.mid = v["mid"];
    if (v.contains("right") && v["right"].is_boolean()) s.randomOffsets.right = v["right"];
    return true;
}

const bool registered = [] {
    ComponentRegistry::Register<SelectorOffset>("SelectorOffset").Custom("randomOffsets", ReadOffsets);
    return true;
}();

}  // namespace

void SelectorOffset::Awake() {
    list.clear();
    if (randomOffsets.left) list.push_back(-20.0f);
    if (randomOffsets.mid) list.push_back(0.0f);
    if (randomOffsets.right) list.push_back(20.0f);
}

void SelectorOffset::ChooseRandomOffset() {
    // With no lane allowed the object keeps its position.
    if (list.empty()) return;
    Vector3 p = transform()->localPosition();
    p.x = list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
    transform()->SetLocalPosition(p);
}
