/*
 * Negates the x and/or y of each vertex of a graphic's mesh while the effect is active, which
 * mirrors it about the local origin.
 */
#include "ui/widgets/UIFlip.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

using namespace engine;
using namespace engine::ui;

namespace Kro::UI {

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UIFlip>("UIFlip")
        .Field("horizontal", &UIFlip::horizontal)
        .Field("vertical", &UIFlip::vertical);
    return true;
}();
}  // namespace

void UIFlip::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        // With horizontal alone, (10, 5) becomes (-10, 5); z is written as 0 whatever it was.
        v.position =
            Vector3(horizontal ? -v.position.x : v.position.x, vertical ? -v.position.y : v.position.y, 0.0f);
        vh.SetUIVertex(v, i);
    }
}

}  // namespace Kro::UI
