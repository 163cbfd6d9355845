/*
 * Copies one object's world x to another in LateUpdate and leaves the target's own y and z alone;
 * Start looks the two transforms up once and every later frame reuses them.
 */
#include "character/SyncPositionHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SyncPositionHelper>("SyncPositionHelper")
        .Field("fromObject", &SyncPositionHelper::fromObject)
        .Field("toObject", &SyncPositionHelper::toObject);
    return true;
}();

}  // namespace

void SyncPositionHelper::Start() {
    if (fromObject == nullptr || toObject == nullptr) {
        Debug::LogError("SyncPositionHelper: Both from and to must be set. Disabling self");
        SetEnabled(false);
        return;
    }
    fromTransform = fromObject->transform();
    toTransform = toObject->transform();
}

void SyncPositionHelper::LateUpdate() {
    // The transforms stay null when Start gave up on a missing object, so this keeps the copy from
    // dereferencing them.
    if (fromTransform == nullptr || toTransform == nullptr) return;
    const Vector3 to = toTransform->position();
    toTransform->SetPosition(Vector3(fromTransform->position().x, to.y, to.z));
}
