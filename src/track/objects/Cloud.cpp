/*
 * The sprite copies the main camera's rotation on each update, and the visibility callbacks switch
 * those updates on and off.
 */
#include "track/objects/Cloud.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<Cloud>("Cloud");
    return true;
}();

}  // namespace

void Cloud::Awake() {
    if (Camera* main = Camera::main()) cameraTransform = main->transform();
    // Unseen until the first visibility pass says otherwise.
    SetEnabled(false);
}

void Cloud::Update() {
    // Awake may have run before a main camera existed, so the lookup is repeated until one is
    // found.
    if (cameraTransform == nullptr) {
        if (Camera* main = Camera::main()) cameraTransform = main->transform();
        if (cameraTransform == nullptr) return;
    }
    transform()->SetRotation(cameraTransform->rotation());
}
