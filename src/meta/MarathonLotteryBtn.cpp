/*
 * Registers the menu button component and switches its whole game object on or off, on only when
 * the marathon is both open and joined.
 */
#include "meta/MarathonLotteryBtn.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/MarathonSpinManager.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<MarathonLotteryBtn>("MarathonLotteryBtn");
    return true;
}();

}  // namespace

void MarathonLotteryBtn::CheckShow() {
    const MarathonSpinManager& marathon = MarathonSpinManager::Instance();
    gameObject()->SetActive(marathon.IsOpen() && marathon.IsJoiningMarathon());
}
