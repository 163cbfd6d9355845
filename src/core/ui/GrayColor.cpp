#include "core/ui/GrayColor.h"

#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using namespace engine::ui;

namespace Kro::UI {

namespace {
const bool registered = [] {
    ComponentRegistry::Register<GrayColor>("GrayColor");
    return true;
}();
}  // namespace

Graphic* GrayColor::graphic() {
    if (m_Graphic.Get() == nullptr) m_Graphic = GetComponent<Graphic>();
    return m_Graphic.Get();
}

void GrayColor::OnEnable() {
    Graphic* g = graphic();
    Material* m = hueMaterial.Get();
    if (g == nullptr || m == nullptr) return;
    g->SetMaterial(m);
    m->SetColor("_Color", g->color());
}

void GrayColor::OnDisable() {
    if (Graphic* g = graphic()) g->SetMaterial(nullptr);
}

}  // namespace Kro::UI
