#include "ui/widgets/Grid.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/IChild.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<Grid>("Grid").Field("offset", &Grid::offset);
    return true;
}();
}  // namespace

void Grid::Start() {
    childrens.clear();
    for (Transform* child : transform()->children())
        if (IChild* c = child->gameObject()->GetComponent<IChild>()) childrens.push_back(c);
}

void Grid::Update() {
    pos = Vector3::zero();
    // The children are read each frame, so one destroyed or added since the start is never stale.
    for (Transform* t : transform()->children()) {
        IChild* child = t->gameObject()->GetComponent<IChild>();
        if (child == nullptr || !child->Active() || child->Trans() == nullptr) continue;
        child->Trans()->SetLocalPosition(pos);
        pos = pos + offset;
    }
}
