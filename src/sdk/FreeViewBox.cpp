/*
 * Runs a box that waits out of view, drops into the bare main menu and is put away when a run
 * starts. Awake parks it, Update counts timer down and sets shown, and OnIntroRun clears shown and
 * parks it again, which refills the timer for the next wait. A click on the box pushes the video
 * popup.
 */
#include "sdk/FreeViewBox.h"

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/LoadScene.h"
#include "sdk/BoxVideoPopup.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<FreeViewBox>("FreeViewBox")
        .Field("wait", &FreeViewBox::wait)
        .Field("particles", &FreeViewBox::particles)
        .Field("sound", &FreeViewBox::sound)
        .Field("anim", &FreeViewBox::anim);
    return true;
}();

// A missing controller counts as not alone, so OnPointerClick can use the instance unchecked after
// this test.
bool MenuAlone() {
    const UIScreenController* ui = UIScreenController::Instance();
    return ui != nullptr && ui->GetTopScreenName() == "FrontUI" && ui->IsPopupQueueEmpty();
}
}  // namespace

void FreeViewBox::Awake() {
    // Must be read before Park moves the box, since the parked and the dropped position both come
    // from it.
    home_ = transform()->localPosition();
    Park();
    if (Game* game = Game::Instance()) {
        game->OnIntroRun.Remove(this, &FreeViewBox::OnIntroRun);
        game->OnIntroRun.Add(this, &FreeViewBox::OnIntroRun);
        subscribed_ = true;
    }
}

void FreeViewBox::OnDestroy() {
    if (!subscribed_) return;
    if (Game* game = Game::Instance()) game->OnIntroRun.Remove(this, &FreeViewBox::OnIntroRun);
}

void FreeViewBox::Park() {
    // Computed from home_ and not from the current position, so parking twice leaves the box 1000
    // up instead of 2000.
    transform()->SetLocalPosition(home_ + engine::Vector3(0.0f, kOutOfView, 0.0f));
    timer = wait;
    StopParticleSystem();
}

void FreeViewBox::Update() {
    if (shown) return;
    const Game* game = Game::Instance();
    if (!GameDataInfo::Instance().tutorialCompleted() || !LoadScene::finished || game == nullptr ||
        !game->IsInTopMenu.Value() || !MenuAlone())
        return;
    // The count pauses, without starting over, while the menu is covered: with a wait of 8, 5
    // seconds spent before a popup leave 3 after it.
    timer -= engine::Time::deltaTime();
    if (timer > 0.0f) return;
    shown = true;
    transform()->SetLocalPosition(home_);
    if (anim != nullptr) {
        anim->Play("Box_fall");
        anim->PlayQueued("Prop_box_Alert");
    }
}

void FreeViewBox::OnPointerClick(engine::ui::PointerEventData&) {
    if (!MenuAlone()) return;
    UIScreenController::Instance()->PushPopup(BoxVideoPopup::kName);
}

bool FreeViewBox::ReceiveMessage(std::string_view method, const engine::MessageArg&) {
    if (method == "PlayParticleSystem") {
        PlayParticleSystem();
        return true;
    }
    if (method == "StopParticleSystem") {
        StopParticleSystem();
        return true;
    }
    return false;
}

void FreeViewBox::PlayParticleSystem() {
    if (particles != nullptr) particles->Play();
    if (sound != nullptr) sound->Play();
}

void FreeViewBox::StopParticleSystem() {
    if (particles != nullptr) particles->Stop();
}

void FreeViewBox::OnIntroRun() {
    if (anim != nullptr) anim->Stop();
    shown = false;
    Park();
}
