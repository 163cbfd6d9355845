/*
 * Mirrors an object's direct children in local x at random. Awake records the children, and each
 * activation then multiplies their x by one factor shared by all, so the layout flips as a whole.
 */
#include "track/objects/Mirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Mirror>("Mirror");
    return true;
}();

}  // namespace

void Mirror::Awake() {
    BaseO::Awake();
    // Copied into the room made at creation.
    const std::vector<Transform*>& now = transform()->children();
    children.assign(now.begin(), now.end());
}

void Mirror::RemapReferences(const CloneMap& map) {
    BaseO::RemapReferences(map);
    children.reserve(static_cast<size_t>(transform()->childCount()));
}

void Mirror::OnActivate() {
    const float factor = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    for (Transform* child : children) {
        Vector3 p = child->localPosition();
        // The change builds on the current position: a child at -20 flips to 20, and a later
        // factor of 1 leaves it at 20.
        p.x *= factor;
        child->SetLocalPosition(p);
    }
}
