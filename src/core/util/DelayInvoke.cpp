#include "core/util/DelayInvoke.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"

void DelayInvoke::init() {
    if (hasInit && instance) return;
    hasInit = true;
    engine::GameObject* go = engine::GameObject::Create("DelayInvoke");
    go->AddComponent<DelayInvoke>();
    engine::Object::DontDestroyOnLoad(go);
    engine::Singletons::Register([] {
        hasInit = false;
        instance = nullptr;
    });
}

void DelayInvoke::Awake() {
    instance = this;
}

engine::RoutineHandle DelayInvoke::delayDo(std::function<void()> action, float delayTime,
                                           bool ignoreTimeScale) {
    init();
    DelayInvoke* host = instance.Get();
    if (host == nullptr) return {};
    return host->StartRoutine(ignoreTimeScale ? startIgnoreTimeScale(std::move(action), delayTime)
                                              : start(std::move(action), delayTime));
}

engine::Routine DelayInvoke::start(std::function<void()> action, float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    if (action) action();
}

engine::Routine DelayInvoke::startIgnoreTimeScale(std::function<void()> action, float delayTime) {
    const double startedAt = engine::Time::realtimeSinceStartupAsDouble();
    while (engine::Time::realtimeSinceStartupAsDouble() < startedAt + delayTime)
        co_await engine::NextFrame();
    if (action) action();
}

void DelayInvoke::stopCoroutine(engine::RoutineHandle cor) {
    init();
    if (!cor) return;
    if (DelayInvoke* host = instance.Get()) host->StopRoutine(cor);
}
