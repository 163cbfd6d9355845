/*
 * Polls the race each frame: Update reads the race clock and the runners' z, and rewrites the time
 * text and the place sprite when their values change. Energy comes by event instead, through
 * ChangeSlider, which Init subscribes and OnDestroy removes. A full bar swaps the slider for the
 * sprint button; a click moves the whole stock into energyForSprint, which UpdateEnergy drains
 * until it runs out or EndEnergySprint cuts it short. Show resets the cached time and place and
 * grants a bought sprint.
 */
#include "ui/screens/MatchIngameScreen.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/TasksManager.h"
#include "run/CountDownIngame.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/RaceManager.h"
#include "run/RacePlayer.h"
#include "run/RacePorgress.h"
#include "run/Record.h"
#include "sdk/AdStrategy.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<MatchIngameScreen>("MatchIngameScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("topRectTransforms", &MatchIngameScreen::topRectTransforms)
        .Field("energySlider", &MatchIngameScreen::energySlider)
        .Field("energyBtn", &MatchIngameScreen::energyBtn)
        .Field("timeLbl", &MatchIngameScreen::timeLbl)
        .Field("rankSpr", &MatchIngameScreen::rankSpr)
        .Field("rankFormat", &MatchIngameScreen::rankFormat)
        .Field("progress", &MatchIngameScreen::progress)
        .Field("countdown", &MatchIngameScreen::countdown);
    return true;
}();

// The full-bar value; the default stands in while there is no Record, so the division in
// ChangeSlider still has a maximum to work with.
int EnergyMax() {
    const Record* record = Record::Instance();
    return record != nullptr ? record->energyMax : Record::kDefaultEnergyMax;
}

ui::Button* SprintButton(GameObject* go) {
    return go != nullptr ? go->GetComponent<ui::Button>() : nullptr;
}

}  // namespace

// The comparisons are strict, so a tie with either ghost gives 2: z 10 against 10 and 5 is neither
// behind both nor ahead of both.
int MatchIngameScreen::RankOf(float z, float z1, float z2) {
    if (z < z1 && z < z2) return 3;
    if (z > z1 && z > z2) return 1;
    return 2;
}

const char* MatchIngameScreen::RankName(int rank) {
    return rank == 1 ? "1st" : rank == 3 ? "3rd" : "2nd";
}

void MatchIngameScreen::Init() {
    UIBaseScreen::Init();
    if (countdown != nullptr) countdown->SetEnabled(false);
    // The flag keeps a repeated Init from subscribing twice, and tells OnDestroy whether there is
    // a handler to take off.
    if (!subscribed_) {
        GameStats::Instance().OnEnergyChanged.Remove(this, &MatchIngameScreen::ChangeSlider);
        GameStats::Instance().OnEnergyChanged.Add(this, &MatchIngameScreen::ChangeSlider);
        subscribed_ = true;
    }
}

void MatchIngameScreen::OnDestroy() {
    if (subscribed_) GameStats::Instance().OnEnergyChanged.Remove(this, &MatchIngameScreen::ChangeSlider);
}

void MatchIngameScreen::OnEnable() {
    if (ui::Button* b = SprintButton(energyBtn)) {
        // Removing before adding leaves a single handler however often the screen is enabled, so
        // one press starts one sprint.
        b->onClick.Remove(this, &MatchIngameScreen::EnergyButtonClick);
        b->onClick.Add(this, &MatchIngameScreen::EnergyButtonClick);
    }
}

void MatchIngameScreen::OnDisable() {
    if (ui::Button* b = SprintButton(energyBtn))
        b->onClick.Remove(this, &MatchIngameScreen::EnergyButtonClick);
}

void MatchIngameScreen::SetMainCamera() {
    SetMainCameraEnable(true);
}

// The slider and the button are never both switched on here: `button` true shows the button and
// hides the slider, false does the reverse.
void MatchIngameScreen::ShowSprintButton(bool button) {
    if (energySlider != nullptr) energySlider->gameObject()->SetActive(!button);
    if (energyBtn != nullptr) energyBtn->SetActive(button);
}

void MatchIngameScreen::Show() {
    UIBaseScreen::Show();
    Game* game = Game::Instance();
    // A paused game with focus resumes through a 3-second countdown; in the other cases, a missing
    // Game included, the run is marked as under way at once.
    if (game != nullptr && game->isGamePaused() && UIScreenController::GameIsFocused()) {
        if (countdown != nullptr) countdown->BegainCountDown(3.0f);
    } else {
        TasksManager::Instance().inRun = true;
    }
    GameStats& stats = GameStats::Instance();
    // The purchase is used up here: the flag is cleared after the bar is filled, so a later Show
    // does not grant it again.
    if (game != nullptr && game->buyRaceSprint) {
        stats.SetEnergy(EnergyMax());
        game->buyRaceSprint = false;
        // The race intro's statistics reset would take the bought energy away again: it is given
        // once more when the race clock starts.
        const RaceManager* race = RaceManager::Instance();
        pendingSprint_ = race != nullptr && !race->IsClockStarted();
    }
    if (stats.energy() < EnergyMax()) {
        ShowSprintButton(false);
        if (energySlider != nullptr) energySlider->SetValue(0.0f);
    } else {
        ShowSprintButton(true);
    }
    // No real time is -1 and no place is 0, so the two updates below write their values even if
    // they equal those of the previous race.
    shownMs_ = -1;
    shownRank_ = 0;
    UpdateTimeLbl();
    UpdateRank();
    UIScreenController* ui = UIScreenController::Instance();
    if (ui != nullptr && GlobalInit::CheckNetwork() &&
        ui->curDeviceType != UIScreenController::DeviceType::iPhoneX &&
        !GameDataInfo::Instance().hasRemoveAds()) {
        const float h = ui->bannerHeight;
        if (AdStrategy* ads = AdStrategy::Instance()) ads->ShowBanner(VellSdk::POS_BANNER_MIDDLE_TOP);
        // The position is absolute, not an offset from the current one, so showing the screen
        // again does not push the rectangles further down. It also sets their x to 0.
        for (ui::RectTransform* rect : topRectTransforms)
            if (rect != nullptr) rect->SetAnchoredPosition(Vector2(0.0f, -h));
    }
}

void MatchIngameScreen::Hide() {
    UIBaseScreen::Hide();
    if (countdown != nullptr) countdown->SetEnabled(false);
}

void MatchIngameScreen::Update() {
    if (pendingSprint_) {
        const RaceManager* race = RaceManager::Instance();
        // Waits for the race clock. If the race has gone meanwhile, the pending grant is dropped
        // without touching the energy.
        if (race == nullptr || race->IsClockStarted()) {
            pendingSprint_ = false;
            GameStats& stats = GameStats::Instance();
            if (race != nullptr && stats.energy() < EnergyMax()) stats.SetEnergy(EnergyMax());
        }
    }
    UpdateEnergy();
    UpdateTimeLbl();
    UpdateRank();
}

void MatchIngameScreen::UpdateTimeLbl() {
    const RaceManager* race = RaceManager::Instance();
    if (race == nullptr || timeLbl == nullptr) return;
    // Whole milliseconds are compared, so the text is rebuilt only when the shown value differs.
    const int ms = static_cast<int>(race->GetFixedDuration() * 1000.0f);
    if (ms == shownMs_) return;
    shownMs_ = ms;
    char text[32];
    // Minutes, seconds and milliseconds: 83456 ms gives 1, then 83 - 60 = 23, then 456, shown as
    // "01:23:456".
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", ms / 60000, ms / 1000 - (ms / 60000) * 60, ms % 1000);
    timeLbl->SetText(text);
}

void MatchIngameScreen::UpdateRank() {
    const RaceManager* race = RaceManager::Instance();
    Character* player = Character::Instance();
    if (race == nullptr || player == nullptr) return;
    const RacePlayer* one = race->Character1();
    const RacePlayer* two = race->Character2();
    // With no ghost at all there is no place to show; the sprite and the progress bar stay as they
    // were.
    if (one == nullptr && two == nullptr) return;
    // A missing opponent takes no place: the player is placed among the ghosts that race.
    int rank = 0;
    if (one != nullptr && two != nullptr)
        rank = RankOf(player->z, one->z, two->z);
    else
        rank = player->z > (one != nullptr ? one : two)->z ? 1 : 2;
    // The sprite is looked up by name on a change of place, not each frame. With "rank_{0}", place
    // 3 gives "rank_3rd"; a format without "{0}" is used unchanged.
    if (rank != shownRank_ && rankSpr != nullptr) {
        std::string name = rankFormat;
        if (const size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, RankName(rank));
        rankSpr->SetSpriteName(name);
    }
    shownRank_ = rank;
    if (progress == nullptr) return;
    // An opponent's marker is visible exactly while its ghost exists; checking activeSelf first
    // skips the call when nothing changed.
    for (auto [marker, ghost] : {std::pair{progress->other1, one}, std::pair{progress->other2, two}})
        if (marker != nullptr && marker->gameObject()->activeSelf() != (ghost != nullptr))
            marker->gameObject()->SetActive(ghost != nullptr);
    progress->SetPos(player->z, one != nullptr ? one->z : 0.0f, two != nullptr ? two->z : 0.0f, rank);
}

// Both operands become float first, as an integer division would give 0 for any bar that is not
// full. This can bring the button up but does not hide it; Show and EnergyButtonClick do that.
void MatchIngameScreen::ChangeSlider() {
    const int energy = GameStats::Instance().energy();
    if (energySlider != nullptr)
        energySlider->SetValue(static_cast<float>(energy) / static_cast<float>(EnergyMax()));
    if (energy >= EnergyMax()) ShowSprintButton(true);
}

void MatchIngameScreen::EnergyButtonClick() {
    ShowSprintButton(false);
    isInSprint = true;
    factor = 0.0f;
    GameStats& stats = GameStats::Instance();
    // The stock must be read before it is set to 0, or the sprint would have no energy to spend.
    energyForSprint = stats.energy();
    stats.SetEnergy(0);
    if (Character* c = Character::Instance()) c->HandleSprintStart();
}

void MatchIngameScreen::UpdateEnergy() {
    if (!isInSprint) return;
    const Record* record = Record::Instance();
    factor += Time::deltaTime() * static_cast<float>(record != nullptr ? record->energyPerSecond : 10);
    // Rounds the accumulated spending to whole units and carries the remainder, which may be
    // negative. At 10 units a second and 0.016 s frames, factor grows 0.16, 0.32, 0.48, 0.64; the
    // fourth frame takes 1 unit and carries -0.36, so short frames lose nothing.
    const int c = static_cast<int>(std::nearbyint(factor));
    factor -= static_cast<float>(c);
    delta = c;
    energyForSprint -= c;
    if (energyForSprint <= 0) {
        // The flag goes down before the character is told, so an EndEnergySprint call made during
        // HandleSprintEnd returns at once instead of ending the sprint twice.
        isInSprint = false;
        if (Character* ch = Character::Instance()) ch->HandleSprintEnd();
    }
}

// Does nothing outside a sprint. The unspent energy is discarded, not returned: the stock was
// already emptied at the click.
void MatchIngameScreen::EndEnergySprint() {
    if (!isInSprint) return;
    energyForSprint = -1;
    isInSprint = false;
    if (Character* c = Character::Instance()) c->HandleSprintEnd();
}
