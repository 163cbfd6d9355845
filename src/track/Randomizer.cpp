/*
 * Switches off direct children only; the component's own object is left as it is.
 */
#include "track/Randomizer.h"

#include "engine/core/GameObject.h"

void Randomizer::InitializeRandomizer() {
    for (engine::Transform* child : transform()->children())
        child->gameObject()->SetActive(false);
}
