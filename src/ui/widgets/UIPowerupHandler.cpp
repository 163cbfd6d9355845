/*
 * Keeps a row of pooled slots in step with the running power-ups, helmets left out. Each frame
 * Update counts them, takes at most one slot from the pool or gives back the surplus, then hands
 * the power-ups to the slots in order.
 */
#include "ui/widgets/UIPowerupHandler.h"

#include "engine/scene/ComponentRegistration.h"
#include "run/ActiveProp.h"
#include "run/GameStats.h"
#include "track/Upgrades.h"
#include "ui/framework/SpriteAtlasManager.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UIPowerupHandler>("UIPowerupHandler")
        .RequireTransform("RectTransform")
        .Field("uiTemplate", &Pool<UIPowerupHelper>::uiTemplate)
        .Field("min", &Pool<UIPowerupHelper>::min)
        .Field("_offset", &UIPowerupHandler::_offset)
        .Field("_init", &UIPowerupHandler::_init)
        .Field("hori", &UIPowerupHandler::hori);
    return true;
}();

}  // namespace

void UIPowerupHandler::Awake() {
    Pool<UIPowerupHelper>::Awake();
    // Room for every power-up kind at once.
    actived.reserve(8);
    disActived.reserve(8);
    // The icons a slot may show are looked up now, so that a power-up's first pick-up in a run
    // fills no cache mid-run.
    if (SpriteAtlasManager* sprites = SpriteAtlasManager::Instance())
        for (const auto& entry : Upgrades::upgrades)
            if (!entry.second.iconName.empty()) sprites->GetSprite(entry.second.iconName);
}

float UIPowerupHandler::getNumberOfSpacesofWight(int i) const {
    return hori ? _offset.x * static_cast<float>(i) : _offset.y * static_cast<float>(i);
}

void UIPowerupHandler::Update() {
    const auto& running = GameStats::Instance().GetActivePowerups();
    int n = 0;
    for (const auto& prop : running)
        if (prop != nullptr && prop->type != PropType::helmet) ++n;
    if (static_cast<int>(actived.size()) < n) {
        if (UIPowerupHelper* slot = Get()) {
            // Counts on Get having added the slot to actived, so the first slot gets step 0. With
            // the default offset, the third slot of a column goes to y = 150 + 2 * 200 = 550.
            const float step = getNumberOfSpacesofWight(static_cast<int>(actived.size()) - 1);
            if (hori)
                slot->SetContainerPosition(_init.x + step, _init.y, 0.0f);
            else
                slot->SetContainerPosition(_init.x, _init.y + step, 0.0f);
        }
    }
    if (static_cast<int>(actived.size()) > n) Put(n);
    // Slots follow list order, not a given power-up: when the first one ends, the rest move down a
    // slot and the last slot is freed.
    size_t slot = 0;
    for (const auto& prop : running) {
        if (prop == nullptr || prop->type == PropType::helmet) continue;
        // Two pick-ups in one frame leave one without a slot until the next Update.
        if (slot >= actived.size()) break;
        actived[slot++]->SetPowerupSlot(prop);
    }
}

void UIPowerupHandler::Put(int count) {
    // Taking from the back leaves no gap among the remaining positions; a negative count does
    // nothing.
    while (static_cast<int>(actived.size()) > count && count >= 0) {
        UIPowerupHelper* slot = actived.back();
        slot->HidePowerupSlot();
        Pool<UIPowerupHelper>::Put(slot);
    }
}
