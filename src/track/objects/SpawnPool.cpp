/*
 * Lends out copies of one template and takes them back for reuse. Get moves an object from the
 * idle list to the active one, making it if needed, and Put moves it back; Update reaches only
 * active objects. A timed routine trims idle objects but respects the count set by Prewarm. The
 * pool registers itself with PoolManager in Awake and withdraws in OnDestroy.
 */
#include "track/objects/SpawnPool.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStorage.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "track/objects/PoolManager.h"
#include "track/objects/SpawnObject.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SpawnPool>("SpawnPool")
        .Field("poolName", &SpawnPool::poolName)
        .Field("objectPrefab", &SpawnPool::objectPrefab)
        .Field("numDeletedPerCleanup", &SpawnPool::numDeletedPerCleanup)
        .Field("cleanupIntervalInSeconds", &SpawnPool::cleanupIntervalInSeconds)
        .Field("spawnPoint", &SpawnPool::spawnPoint)
        .Field("spawnSpacing", &SpawnPool::spawnSpacing);
    return true;
}();

constexpr float kParkedHeight = -2000.0f;

}  // namespace

void SpawnPool::Awake() {
    activeObject.clear();
    deactiveObject.clear();
    if (PoolManager* manager = PoolManager::Instance()) manager->AddSpawnPool(this);
}

void SpawnPool::OnEnable() {
    StartRoutine(CleanUpObjs());
    Game::OnGameStarted.Remove(this, &SpawnPool::OnGameStarted);
    Game::OnGameStarted.Add(this, &SpawnPool::OnGameStarted);
}

void SpawnPool::OnDisable() {
    Game::OnGameStarted.Remove(this, &SpawnPool::OnGameStarted);
}

void SpawnPool::OnGameStarted() {
    if (objectPrefab == nullptr || !ObjectStorage::Recycles()) return;
    // All copies are made before the first is destroyed. Destroying each one straight away could
    // let the next reuse its memory, and room for far fewer would be left.
    std::vector<GameObject*> copies;
    copies.reserve(kPrewarmed);
    for (int i = 0; i < kPrewarmed; ++i)
        copies.push_back(Object::Instantiate(objectPrefab, transform()));
    for (GameObject* copy : copies)
        Object::DestroyImmediate(copy);
    activeObject.reserve(kPrewarmed);
    deactiveObject.reserve(kPrewarmed);
}

void SpawnPool::OnDestroy() {
    Game::OnGameStarted.Remove(this, &SpawnPool::OnGameStarted);
    if (PoolManager* manager = PoolManager::Instance()) manager->RemoveSpawnPool(this);
}

void SpawnPool::Update() {
    // Runs backwards so that an object giving itself back doesn't shift those still to come. The
    // size is checked again because one update may return several: if five are active and the last
    // returns three, indices 3 and 2 are skipped.
    for (size_t i = activeObject.size(); i-- > 0;) {
        if (i < activeObject.size()) activeObject[i]->OnUpdate();
    }
}

SpawnObject* SpawnPool::Get() {
    SpawnObject* obj = nullptr;
    if (deactiveObject.empty()) {
        obj = MakeNewObject(static_cast<int>(deactiveObject.size()));
        if (obj == nullptr) return nullptr;
    } else {
        obj = deactiveObject.front();
    }
    // MakeNewObject has already listed a new object as idle, and as the only entry it is at the
    // front, so this one erase serves both branches.
    deactiveObject.erase(deactiveObject.begin());
    activeObject.push_back(obj);
    if (!obj->gameObject()->activeInHierarchy()) obj->gameObject()->SetActive(true);
    return obj;
}

SpawnObject* SpawnPool::MakeNewObject(int coinIndex) {
    if (objectPrefab == nullptr) {
        Debug::LogError("The spawn pool " + poolName + " has no object template");
        return nullptr;
    }
    GameObject* copy = Object::Instantiate(objectPrefab, transform());
    // With the default spacing, index 0 is made at x 0 and index 3 at x -60, both at height -1000.
    copy->transform()->SetPositionAndRotation(spawnPoint + spawnSpacing * static_cast<float>(coinIndex),
                                              Quaternion::identity());
    SpawnObject* obj = copy->GetComponent<SpawnObject>();
    if (obj == nullptr) obj = copy->AddComponent<SpawnObject>();
    deactiveObject.push_back(obj);
    return obj;
}

void SpawnPool::Prewarm(int count) {
    keep_ = std::max(0, count);
    deactiveObject.reserve(static_cast<size_t>(keep_));
    activeObject.reserve(static_cast<size_t>(keep_));
    while (static_cast<int>(activeObject.size() + deactiveObject.size()) < keep_) {
        // Without a template nothing is ever added, so the loop would not end. When 10 are wanted
        // with 6 active and 2 idle, two are made, at indices 2 and 3.
        if (MakeNewObject(static_cast<int>(deactiveObject.size())) == nullptr) return;
    }
}

// The object need not be on the active list: the final search simply finds nothing.
void SpawnPool::Put(SpawnObject* to) {
    if (to == nullptr) return;
    if (std::find(deactiveObject.begin(), deactiveObject.end(), to) != deactiveObject.end()) {
        // Listing it idle twice would let two Gets hand out the same object.
        Debug::LogWarning(to->name() + " was given back to the spawn pool " + poolName + " twice");
        return;
    }
    to->transform()->SetParent(transform(), true);
    const Vector3 p = to->transform()->position();
    // Only the height changes; x and z stay where the object was given back.
    to->transform()->SetPosition(Vector3(p.x, kParkedHeight, p.z));
    to->transform()->SetRotation(Quaternion::identity());
    to->Deactivate();
    deactiveObject.push_back(to);
    auto it = std::find(activeObject.begin(), activeObject.end(), to);
    if (it != activeObject.end()) activeObject.erase(it);
}

void SpawnPool::Put(const std::vector<SpawnObject*>& objs) {
    const size_t n = objs.size();
    // The count is fixed at the start, and the size is checked again in case the list shrinks
    // during a Put.
    for (size_t i = 0; i < n && i < objs.size(); ++i)
        Put(objs[i]);
}

Routine SpawnPool::OnObjectsChange(bool active) {
    for (size_t i = 0; i < activeObject.size(); ++i)
        activeObject[i]->OnSpawnedObjectChange(active);
    co_await NextFrame{};
}

Routine SpawnPool::CleanUpObjs() {
    while (isActiveAndEnabled()) {
        const size_t n = deactiveObject.size();
        const size_t m = static_cast<size_t>(std::max(0, numDeletedPerCleanup));
        // Never below what the pool was warmed for: those objects would only be made again.
        const size_t held = activeObject.size() + n;
        // The comparison guards the unsigned subtraction, which would wrap to a huge number when
        // fewer are held than kept.
        const size_t spare = held > static_cast<size_t>(keep_) ? held - static_cast<size_t>(keep_) : 0;
        // With m at 4, 3 idle objects allow 3 removals and 10 allow 5. If 23 are held and 20 kept,
        // spare lowers that to 3. The count never exceeds n, so back() always has an element.
        const size_t count = std::min(n <= m ? n : m + 1, spare);
        for (size_t i = 0; i < count; ++i) {
            // Taken from the end, while Get takes from the front.
            SpawnObject* last = deactiveObject.back();
            deactiveObject.pop_back();
            Object::Destroy(last->gameObject());
        }
        co_await WaitForSeconds(cleanupIntervalInSeconds);
    }
}
