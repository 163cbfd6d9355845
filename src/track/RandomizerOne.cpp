#include "track/RandomizerOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RandomizerOne>("RandomizerOne");
    return true;
}();

}  // namespace

void RandomizerOne::PerformRandomizer(std::vector<GameObject*>& objects) {
    const int count = transform()->childCount();
    if (count == 0) return;
    const int r = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        if (i != r) transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    // Handing the kept child's thief path to the thief (ThiefMove.currentShowPathWay) comes with PathWay.
    objects.push_back(transform()->GetChild(r)->gameObject());
}
