#include "character/HitByElephant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

engine::Ref<HitByElephant> instance;

const bool registered = [] {
    engine::ComponentRegistry::Register<HitByElephant>("HitByElephant");
    return true;
}();

}  // namespace

HitByElephant* HitByElephant::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<HitByElephant>(true);
    return instance.Get();
}

void HitByElephant::Awake() {
    OriLocalPos = transform()->localPosition();
}

void HitByElephant::OnDisable() {
    ResetObjPos();
}

void HitByElephant::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void HitByElephant::ResetObjPos() {
    transform()->SetLocalPosition(OriLocalPos);
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->SetEnabled(true);
}
