/*
 * Centres the object on its parent's origin and derives the splash height from its width. The work
 * is done in the first Update and then again only when repositionNow is raised.
 */
#include "ui/screens/SplashScaler.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<SplashScaler>("SplashScaler")
        .Field("_textureToScale", &SplashScaler::_textureToScale)
        .Field("repositionNow", &SplashScaler::repositionNow);
    return true;
}();

}  // namespace

void SplashScaler::Update() {
    if (passed && !repositionNow) return;
    transform()->SetLocalPosition(engine::Vector3::zero());
    if (_textureToScale != nullptr) {
        // Halves go to the even neighbour.
        const float height = std::nearbyint(_textureToScale->rect().width * Y_SCALE);
        _textureToScale->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, height);
    }
    // Both flags are settled even without an image, so an image assigned later is scaled only
    // after repositionNow is set.
    passed = true;
    repositionNow = false;
}
