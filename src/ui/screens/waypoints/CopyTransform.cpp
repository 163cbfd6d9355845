/*
 * Keeps a name tag over a world object. SetValue stores the object and fills in flag and name,
 * then LateUpdate projects the object's position through the main camera and places the tag there.
 * Both call Init first, so the canvas scale is known whichever runs first.
 */
#include "ui/screens/waypoints/CopyTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/ImageEx.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<CopyTransform>("CopyTransform")
        .RequireTransform("RectTransform")
        .Field("countrySpr", &CopyTransform::countrySpr)
        .Field("nameLbl", &CopyTransform::nameLbl);
    return true;
}();

}  // namespace

void CopyTransform::Init() {
    if (inited) return;
    // Set before the lookup, so rate is worked out once: without a canvas or a positive scale it
    // is 1 from then on.
    inited = true;
    UIScreenController* ui = UIScreenController::Instance();
    engine::ui::Canvas* canvas = ui != nullptr && ui->screenAnchor != nullptr
                                     ? ui->screenAnchor->gameObject()->GetComponent<engine::ui::Canvas>()
                                     : nullptr;
    rate = canvas != nullptr && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
}

void CopyTransform::SetValue(engine::Transform* trans, engine::Camera* camera, const std::string& country,
                             const std::string& name) {
    Init();
    transformToCopy = trans;
    _camera = camera;
    ImageEx::SetSpriteWithBuffer(countrySpr, country + "@3x");
    if (nameLbl != nullptr) nameLbl->SetText(name);
}

void CopyTransform::LateUpdate() {
    Init();
    engine::Camera* main = engine::Camera::main();
    // Without an object or a main camera the tag keeps its last position.
    if (!transformToCopy || main == nullptr) return;
    screenPos = main->WorldToScreenPoint(transformToCopy->position());
    const float halfW = std::floor(static_cast<float>(engine::Screen::width()) / 2.0f);
    const float halfH = std::floor(static_cast<float>(engine::Screen::height()) / 2.0f);
    // Moves the origin to the middle of the screen and divides by the canvas scale: on a 1920 wide
    // screen at rate 2, x = 1160 gives (1160 - 960) / 2 = 100.
    transform()->SetLocalPosition(
        engine::Vector3((screenPos.x - halfW) / rate, (screenPos.y - halfH) / rate, 0.0f));
}
