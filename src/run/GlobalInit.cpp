#include "run/GlobalInit.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

engine::Ref<GlobalInit> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<GlobalInit>("GlobalInit")
        .Field("debug", &GlobalInit::debug)
        .Field("citySceneName_Debug", &GlobalInit::citySceneName_Debug)
        .Field("raceSceneName", &GlobalInit::raceSceneName);
    return true;
}();

}  // namespace

GlobalInit* GlobalInit::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<GlobalInit>(true);
    return registered.Get();
}

void GlobalInit::Awake() {
    if (!registered) registered = this;
}
