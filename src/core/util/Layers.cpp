/*
 * Looks up the layer numbers together when the table is first needed, then serves them from one
 * shared object. Layer names must be set before the first Instance() call, because the numbers are
 * not looked up again until the slot is cleared.
 */
#include "core/util/Layers.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Singletons.h"

namespace {
std::unique_ptr<Layers>& Slot() {
    static std::unique_ptr<Layers> instance;
    return instance;
}
}  // namespace

Layers::Layers()
    : Default(FindLayer("Default")),
      HitBounceOnly(FindLayer("HitBounceOnly")),
      KeepOnHelmet(FindLayer("KeepOnHelmet")),
      _3DGUI(FindLayer("3DGUI")),
      CELEBRATION(FindLayer("CELEBRATION")),
      _2DGUI(FindLayer("2DGUI")),
      _2DOVERLAY(FindLayer("2DOVERLAY")),
      Hit(FindLayer("Hit")),
      Furniture(FindLayer("Furniture")) {}

const Layers& Layers::Instance() {
    std::unique_ptr<Layers>& slot = Slot();
    if (!slot) {
        slot.reset(new Layers());
        engine::Singletons::Register([] { Slot().reset(); });
    }
    return *slot;
}

int Layers::FindLayer(std::string_view name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    // The -1 is logged but still stored in the table, so check it before using it as a bit number.
    if (layer < 0) engine::Debug::LogError("Could not find layer '" + std::string(name) + "'.");
    return layer;
}
