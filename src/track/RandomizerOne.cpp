/*
 * Picks one child of the object at random and points the thief at the path inside it, if it has
 * one.
 */
#include "track/RandomizerOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/PathWay.h"
#include "run/ThiefMove.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RandomizerOne>("RandomizerOne");
    return true;
}();

}  // namespace

void RandomizerOne::Awake() {
    for (int i = 0; i < transform()->childCount(); ++i)
        if (PathWay* path = transform()->GetChild(i)->gameObject()->GetComponentInChildren<PathWay>(true))
            path->InitPathPoints();
}

void RandomizerOne::PerformRandomizer(std::vector<GameObject*>& objects) {
    const int count = transform()->childCount();
    if (count == 0) return;
    // The upper bound is exclusive: 3 children give 0, 1 or 2.
    const int r = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        if (i != r) transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    GameObject* kept = transform()->GetChild(r)->gameObject();
    if (PathWay* path = kept->GetComponentInChildren<PathWay>(true)) {
        if (ThiefMove* thief = ThiefMove::instance()) thief->currentShowPathWay = path;
        path->InitPathPoints();
    }
    // The kept child is only handed back; switching it on is left to the caller, as
    // OpenSceneCar::OnSpawn does.
    objects.push_back(kept);
}
