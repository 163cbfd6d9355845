/*
 * Keeps a reusable set of score markers, filled in Awake and handed out by GetPoolObj. A marker
 * counts as in use while it is active in the hierarchy, so there is no return call: switching it
 * off frees it.
 */
#include "track/objects/ElephantScorePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<ElephantScorePool>("ElephantScorePool")
        .Field("elephantScoreObj", &ElephantScorePool::elephantScoreObj)
        .Field("isLockPool", &ElephantScorePool::isLockPool)
        .Field("poolAmount", &ElephantScorePool::poolAmount);
    return true;
}();

}  // namespace

void ElephantScorePool::Awake() {
    if (instance == nullptr) instance = this;
    for (int i = 0; i < poolAmount; ++i) {
        // Without a template MakeOne gives null and the pool stays empty; GetPoolObj then skips
        // its loop, so the modulo by a zero count is never reached.
        if (GameObject* obj = MakeOne()) {
            obj->SetActive(false);
            poolObjs.push_back(obj);
        }
    }
}

void ElephantScorePool::OnDestroy() {
    if (instance == this) instance = nullptr;
}

GameObject* ElephantScorePool::MakeOne() {
    if (elephantScoreObj == nullptr) return nullptr;
    GameObject* obj = Object::Instantiate(elephantScoreObj, transform());
    obj->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    return obj;
}

GameObject* ElephantScorePool::GetPoolObj() {
    const int count = static_cast<int>(poolObjs.size());
    for (int i = 0; i < count; ++i) {
        // The search wraps round once: with 6 markers and currentIndex 4 it tries 4, 5, 0, 1, 2,
        // 3. If 5 is free it is returned and the next search starts at 0.
        const int index = (i + currentIndex) % count;
        GameObject* obj = poolObjs[static_cast<size_t>(index)];
        if (obj != nullptr && !obj->activeInHierarchy()) {
            currentIndex = (index + 1) % count;
            return obj;
        }
    }
    if (isLockPool) return nullptr;
    GameObject* obj = MakeOne();
    if (obj != nullptr) poolObjs.push_back(obj);
    return obj;
}
