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
    // The thief's paths come with the thief; a kept child's path is then handed to it here.
    objects.push_back(transform()->GetChild(r)->gameObject());
}
