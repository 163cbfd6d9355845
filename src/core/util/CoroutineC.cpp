#include "core/util/CoroutineC.h"

#include "engine/core/GameObject.h"

CoroutineC* CoroutineC::Instance() {
    if (!_instance) {
        engine::GameObject* go = engine::GameObject::Create("CoroutineC");
        _instance = go->AddComponent<CoroutineC>();
    }
    return _instance.Get();
}

engine::RoutineHandle CoroutineC::StartCoroutineC(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

void CoroutineC::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}
