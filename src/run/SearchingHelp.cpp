/*
 * Runs the screen before a race, from the search for opponents to the start of the run. Show()
 * starts StartGame(), which poses the player, reads the recorded races, sets up to two ghosts on
 * the track, counts down and then hands over to the in-game screen. Meanwhile the player can get a
 * sprint by video or with keys, and both ways set Game::buyRaceSprint. keysPaid_ remembers keys
 * spent on a sprint not yet raced, so that Close() can return them. playTopObjs holds the name
 * tags until Clear() destroys them.
 */
#include "run/SearchingHelp.h"

#include <cmath>
#include <string>

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "run/GlobalInit.h"
#include "run/RaceManager.h"
#include "run/RacePlayer.h"
#include "run/Record.h"
#include "run/SingleRaceHandleData.h"
#include "shop/PurchaseHandler.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/waypoints/CopyTransform.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<SearchingHelp>("SearchingHelp")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("playerPrefab", &SearchingHelp::playerPrefab)
        .Field("playerTopPrefab", &SearchingHelp::playerTopPrefab)
        .Field("topParent", &SearchingHelp::topParent)
        .Field("bottomAnchor", &SearchingHelp::bottomAnchor)
        .Field("searchingLbl", &SearchingHelp::searchingLbl)
        .Field("circle", &SearchingHelp::circle)
        .Field("startLbl", &SearchingHelp::startLbl)
        .Field("countdownLbl", &SearchingHelp::countdownLbl)
        .Field("buyBtn", &SearchingHelp::buyBtn)
        .Field("freeViewBtn", &SearchingHelp::freeViewBtn)
        .Field("buySprintGemNum", &SearchingHelp::buySprintGemNum);
    return true;
}();

// The countdown and the start label run at 1.75 units per real second.
constexpr float kRate = 1.75f;

// Hiding also empties the text, so the countdown does not come back showing its last number.
void SetShown(ui::Text* label, bool shown) {
    if (label == nullptr) return;
    if (!shown) label->SetText("");
    label->gameObject()->SetActive(shown);
}

void SetObject(GameObject* go, bool active) {
    if (go != nullptr) go->SetActive(active);
}

void SetObject(ui::Button* button, bool active) {
    if (button != nullptr) button->gameObject()->SetActive(active);
}

void Statistic(const std::string& name, int number) {
    OlmoCloud::Instance().Statistics("", "", name, 0, number, nullptr);
}

// The racers' show clips: the runner's table carries only the run's own.
void AddRaceClips(Animation* anim) {
    if (anim == nullptr) return;
    // Only names the animation lacks are added, so calling this again for the same model adds
    // nothing.
    for (const auto& clip : AnimationClipLibrary::Load("RaceRunner"))
        if (anim->GetClip(clip->name()) == nullptr) anim->AddClip(clip, clip->name());
}

// Gives 0 for a missing animation or clip, which makes a wait on the result pass without delay.
float ClipLength(Animation* anim, const char* clip) {
    if (anim == nullptr) return 0.0f;
    AnimationState* state = (*anim)[clip];
    return state != nullptr ? state->length() : 0.0f;
}

}  // namespace

void SearchingHelp::OnEnable() {
    offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
        OnFreeReward(type, id, tag, adType);
    });
    // Removed before it is added, so that enabling the screen repeatedly never leaves a button
    // with two handlers.
    if (buyBtn != nullptr) {
        buyBtn->onClick.Remove(this, &SearchingHelp::OnBuyClick);
        buyBtn->onClick.Add(this, &SearchingHelp::OnBuyClick);
    }
    if (freeViewBtn != nullptr) {
        freeViewBtn->onClick.Remove(this, &SearchingHelp::OnVideoClick);
        freeViewBtn->onClick.Add(this, &SearchingHelp::OnVideoClick);
    }
}

void SearchingHelp::OnDisable() {
    offer_.Disable();
    if (buyBtn != nullptr) buyBtn->onClick.Remove(this, &SearchingHelp::OnBuyClick);
    if (freeViewBtn != nullptr) freeViewBtn->onClick.Remove(this, &SearchingHelp::OnVideoClick);
}

void SearchingHelp::SetMainCamera() {
    SetMainCameraEnable(true);
}

void SearchingHelp::Show() {
    UIBaseScreen::Show();
    playTopObjs.clear();
    keysPaid_ = 0;
    CheckVideoBtnShow();
    ShowSearching(true);
    SetShown(countdownLbl, false);
    SetShown(startLbl, false);
    // The race data is reset before StartGame() fills it from the recordings.
    if (Record* record = Record::Instance()) record->InitCurrentRaceData();
    StartRoutine(StartGame());
}

// The start sequence must end with the screen, or it would go on to create ghosts and start a run
// behind another one.
void SearchingHelp::Hide() {
    UIBaseScreen::Hide();
    StopAllRoutines();
}

// While something else has the focus, the clock stands still and the name tags are hidden. The
// countdown reads real time and so does not depend on this clock.
void SearchingHelp::LooseFocus() {
    UIBaseScreen::LooseFocus();
    Time::SetTimeScale(0.0f);
    for (GameObject* tag : playTopObjs)
        if (tag != nullptr) tag->SetActive(false);
    SetObject(circle, false);
}

void SearchingHelp::GainFocus() {
    UIBaseScreen::GainFocus();
    Time::SetTimeScale(1.0f);
    for (GameObject* tag : playTopObjs)
        if (tag != nullptr) tag->SetActive(true);
    SetObject(circle, true);
}

// A video is preferred to keys, and only one of the two buttons is shown. Without a video and at a
// price of 5, a player with 4 keys sees no offer at all, while one with 5 sees the buy button.
void SearchingHelp::CheckVideoBtnShow() {
    if (GlobalInit::CheckNetwork() && VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag)) {
        SetObject(bottomAnchor, true);
        SetObject(freeViewBtn, true);
        SetObject(buyBtn, false);
    } else if (GameDataInfo::Instance().amountOfKeys() < buySprintGemNum) {
        SetObject(bottomAnchor, false);
    } else {
        SetObject(bottomAnchor, true);
        SetObject(freeViewBtn, false);
        SetObject(buyBtn, true);
    }
}

void SearchingHelp::ShowSearching(bool active) {
    SetObject(searchingLbl, active);
    SetObject(circle, active);
}

void SearchingHelp::WatchVideoGetRaceSprint() {
    // The offer road: the click's analytics, then the popup, the notice or the video itself.
    const char* kClick = "click_video_start_race";
    // Recorded before the checks, so a click counts even when no video can be shown.
    OlmoCloud::Instance().Statistics("", "", kClick, 0, 0, nullptr);
    VellSdk& sdk = VellSdk::Instance();
    sdk.TrackEvent(kClick, "default,default");
    if (!GlobalInit::CheckNetwork()) {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("NoNetworkPopup");
        return;
    }
    if (!sdk.HasRewardAd(GameDataInfo::videoTag)) {
        if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->OnNetErrorPickedUp();
        return;
    }
    // The offer is marked as opened before the video is requested, so it is ready for the events
    // that follow.
    offer_.Opened();
    sdk.ShowRewardAd(GameDataInfo::videoTag, kSprintRewardId);
}

void SearchingHelp::OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
    (void)tag;
    (void)adType;
    // Other events and other offers' videos are passed over; only the finished sprint video
    // counts.
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != kSprintRewardId) return;
    const char* kShow = "show_video_start_race";
    OlmoCloud::Instance().Statistics("", "", kShow, 0, 0, nullptr);
    VellSdk::Instance().TrackEvent(kShow, "default,default");
    // keysPaid_ stays untouched, so Close() returns no keys for a sprint earned by video.
    if (Game* game = Game::Instance()) game->buyRaceSprint = true;
    SetObject(bottomAnchor, false);
}

void SearchingHelp::BuyRaceSprint() {
    GameDataInfo& profile = GameDataInfo::Instance();
    if (profile.amountOfKeys() < buySprintGemNum) {
        // Too few keys lead to the key purchase instead, and this call ends without buying the
        // sprint.
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(buySprintGemNum);
        return;
    }
    Game* game = Game::Instance();
    if (game != nullptr && game->buyRaceSprint) return;  // one sprint a race
    Statistic("use_gems_total", buySprintGemNum);
    Statistic("use_gems_race", buySprintGemNum);
    // At a price of 5, a player with 12 keys is left with 7, and keysPaid_ holds the 5 that
    // Close() may have to return.
    profile.SetAmountOfKeys(profile.amountOfKeys() - buySprintGemNum);
    keysPaid_ += buySprintGemNum;
    if (game != nullptr) game->buyRaceSprint = true;
    SetObject(bottomAnchor, false);
}

float SearchingHelp::UpdateRealTimeDelta() {
    const float now = Time::realtimeSinceStartup();
    if (!mTimeStarted) {
        mTimeStarted = true;
        mTimeStart = now;
        mActual = 0.0f;
        mTimeDelta = 0.0f;
        return 0.0f;
    }
    // A clock reading earlier than the last counts as no time, so the countdown cannot run
    // backwards.
    mActual += std::max(0.0f, now - mTimeStart);
    mTimeStart = now;
    // Whole milliseconds, halves to even; the remainder is kept for the next call.
    mTimeDelta = std::nearbyint(mActual * 1000.0f) / 1000.0f;
    mActual -= mTimeDelta;
    return mTimeDelta;
}

GameObject* SearchingHelp::AddNameTag(Transform* follow, const std::string& country,
                                      const std::string& name) {
    if (playerTopPrefab == nullptr) return nullptr;
    // Tags hang under topParent if it is set, otherwise under the screen itself.
    GameObject* tag = Object::Instantiate(playerTopPrefab, topParent != nullptr ? topParent : transform());
    tag->SetActive(true);
    if (auto* copy = tag->GetComponent<CopyTransform>()) {
        UIScreenController* ui = UIScreenController::Instance();
        copy->SetValue(follow, ui != nullptr ? ui->Camera2DNormal : nullptr, country, name);
    } else {
        Debug::LogError("the name tag template has no CopyTransform");
    }
    // Every tag is listed, even one without CopyTransform, because the focus changes and Clear()
    // reach tags only through this list.
    playTopObjs.push_back(tag);
    return tag;
}

void SearchingHelp::Clear() {
    for (GameObject* tag : playTopObjs)
        if (tag != nullptr) Object::Destroy(tag);
    // Emptied straight after the destruction, so that no later focus change touches a destroyed
    // tag.
    playTopObjs.clear();
}

// Builds one ghost from a recording; count is its lane and also numbers its name, so 2 gives
// "Player02". Returns null when the template or the recording is missing, or when the template has
// no RacePlayer, in which case the new object is destroyed again.
RacePlayer* SearchingHelp::CreatePlayer(std::shared_ptr<SingleRaceHandleData> data, int count) {
    if (playerPrefab == nullptr || !data) return nullptr;
    GameObject* go = Object::Instantiate(playerPrefab);
    go->SetActive(false);
    char name[16];
    std::snprintf(name, sizeof name, "Player%02d", count);
    go->SetName(name);
    go->SetActive(true);
    RacePlayer* ghost = go->GetComponent<RacePlayer>();
    if (ghost == nullptr) {
        Debug::LogError("the ghost template has no RacePlayer");
        Object::Destroy(go);
        return nullptr;
    }
    ghost->Initialize();
    // Copied rather than moved, since the recording is still read below for the character and the
    // name tag.
    ghost->data = data;
    ghost->SetInitialTrackIndex(count);
    TrackController* track = TrackController::Instance();
    // The lane's x: lanes lie 20 units apart.
    const float x = track != nullptr ? track->GetTrackX(count) : static_cast<float>(count) * 20.0f;
    go->transform()->SetPosition(track != nullptr ? track->GetPosition(x, 0.0f) : Vector3(x, 0.0f, 0.0f));
    if (ghost->characterModel != nullptr) {
        ghost->characterModel->ChangeCharacterOfPlayById(static_cast<int>(data->character), 0);
        if (Animation* anim = ghost->characterModel->GetAnimation()) {
            // The idle clip comes from the race set, so the set has to be added before it is
            // played.
            AddRaceClips(anim);
            anim->Play("SHOW_Racing_idle");
        }
    }
    AddNameTag(ghost->focus != nullptr ? ghost->focus : go->transform(), data->coutryCode, data->playerName);
    // Hands over this function's own reference, so it has to come after the last use of data.
    if (RaceManager* race = RaceManager::Instance()) race->SetOtherCharacter(ghost, std::move(data), count);
    return ghost;
}

// Turns the player and the camera to their places for the race and finishes when the player's turn
// clip has had its time. Without a player it ends at once, and StartGame() carries on.
Routine SearchingHelp::PlayerPrepare() {
    Character* player = Character::Instance();
    if (player == nullptr) co_return;
    player->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    player->transform()->SetLocalRotation(Quaternion::identity());
    Animation* model = player->characterModel != nullptr ? player->characterModel->GetAnimation() : nullptr;
    AddRaceClips(model);
    if (model != nullptr) {
        model->CrossFade("SHOW_Racing_intorun", 0.1f);
        model->CrossFadeQueued("SHOW_Racing_idle", 0.1f);
    }
    if (CharacterCamera* camera = CharacterCamera::Instance()) {
        if (Animation* rig = camera->Animation()) {
            rig->CrossFade("StartMatch", 0.1f);
            rig->CrossFadeQueued("MatchIdle", 0.05f);
        }
    }
    co_await WaitForSeconds(ClipLength(model, "SHOW_Racing_intorun"));
    // Added only after the turn, so the tag appears over a player who is already standing ready.
    AddNameTag(player->focus != nullptr ? player->focus : player->transform(), Record::OnlineCountryCode(),
               Record::OnlinePlayerName());
}

Routine SearchingHelp::StartGame() {
    co_await PlayerPrepare();
    Record* record = Record::Instance();
    if (record != nullptr) co_await record->GetRaceHandleDataFromFile();
    co_await WaitForSeconds(0.5f);
    // Checked after the recordings have been read but before any ghost is made. Close() starts its
    // own routine, so this one ends right after.
    if (!GlobalInit::CheckNetwork()) {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("NoNetworkPopup");
        Close();
        co_return;
    }
    // Each ghost's recording starts from the middle lane: its first input brings it there.
    if (record != nullptr && record->RaceData1()) {
        record->RaceData1()->InsertNode(0, 0.5f, SingleRaceHandleData::Type::SwipeRight);
        CreatePlayer(record->RaceData1(), 0);
    }
    co_await WaitForSeconds(1.5f);
    if (record != nullptr && record->RaceData2()) {
        record->RaceData2()->InsertNode(0, 0.5f, SingleRaceHandleData::Type::SwipeLeft);
        CreatePlayer(record->RaceData2(), 2);
    }
    if (TrackController* track = TrackController::Instance()) {
        // The track is restarted first, and the race pieces are then laid from the player's
        // position, or from 0 without a player.
        track->Restart(true);
        Character* player = Character::Instance();
        track->LayRacePieces(player != nullptr ? player->z : 0.0f);
    }
    co_await WaitForSeconds(0.5f);

    ShowSearching(false);
    countTime = 3.0f;
    ResetRealTimeClock();
    // The result is dropped on purpose: this call takes up the time since the last reading, so the
    // searching time is not taken off the countdown.
    UpdateRealTimeDelta();
    SetShown(countdownLbl, true);
    // Read only once, while still zero. The countdown leaves the label enlarged, so reading the
    // scale at each showing would make it grow from race to race.
    if (countdownLbl != nullptr && _cachedCountdownLabelScale == Vector3::zero())
        _cachedCountdownLabelScale = countdownLbl->transform()->localScale();
    // Three units at 1.75 a second take about 1.7 real seconds. At 2.4 the label reads 3 and its
    // scale is 1 + 0.5 * 0.6 = 1.3, so each number swells towards one and a half times its size
    // before the next. The step that falls below zero writes 0, but the label is hidden before
    // another frame.
    while (countTime >= 0.0f) {
        countTime -= kRate * UpdateRealTimeDelta();
        co_await NextFrame();
        const float frac = countTime - std::floor(countTime);
        if (countdownLbl != nullptr) {
            countdownLbl->SetText(std::to_string(static_cast<int>(std::ceil(countTime))));
            countdownLbl->transform()->SetLocalScale(_cachedCountdownLabelScale *
                                                     (1.0f + 0.5f * (1.0f - frac)));
        }
    }
    SetShown(countdownLbl, false);
    Clear();
    SetShown(startLbl, true);
    Vector3 startScale = startLbl != nullptr ? startLbl->transform()->localScale() : Vector3::one();
    countTime = 1.0f;
    // The sprint is raced now: its keys are no longer returned.
    keysPaid_ = 0;
    // The run begins while the start label is still swelling, so the label's 0.57 seconds do not
    // hold the player up.
    if (Game* game = Game::Instance()) game->StartNewRun(false);
    while (countTime >= 0.0f) {
        countTime -= kRate * UpdateRealTimeDelta();
        const float frac = countTime - std::floor(countTime);
        if (startLbl != nullptr)
            startLbl->transform()->SetLocalScale(startScale * (1.0f + 0.5f * (1.0f - frac)));
        co_await NextFrame();
    }
    // Restored because the scale is read afresh from the label at the next start.
    if (startLbl != nullptr) startLbl->transform()->SetLocalScale(startScale);
    SetShown(startLbl, false);
    // The in-game screen waits for a paused game to resume before it is pushed.
    while (Game::Instance() != nullptr && Game::Instance()->isPaused())
        co_await NextFrame();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushScreen("MatchIngameUI");
}

// Leaves the screen before the race. The refund has to be settled before buyRaceSprint is cleared,
// because that flag shows that the paid sprint is still unused.
void SearchingHelp::Close() {
    Game* game = Game::Instance();
    // A sprint paid with keys and never raced is given back.
    if (keysPaid_ > 0 && game != nullptr && game->buyRaceSprint) {
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetAmountOfKeys(profile.amountOfKeys() + keysPaid_);
    }
    // Zeroed after the refund, so a second Close() cannot pay the same keys back again.
    keysPaid_ = 0;
    if (game != nullptr) game->buyRaceSprint = false;
    // Stops StartGame(), which could otherwise add ghosts after they were cleared. It has to come
    // before CloseC() starts, or it would stop that too.
    StopAllRoutines();
    StartRoutine(CloseC());
}

Routine SearchingHelp::CloseC() {
    ShowSearching(false);
    if (RaceManager* race = RaceManager::Instance()) race->ClearOtherCharacter();
    SetShown(countdownLbl, false);
    SetShown(startLbl, false);
    Clear();
    // The main menu opens only after the player and the camera have begun their way back.
    co_await PlayerReset();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->GoToMainMenuFromGame();
}

// Turns the player and the camera back to their menu poses and holds the caller for part of that
// movement. Without a model or the clip, timer stays 0 and nothing is waited for.
Routine SearchingHelp::PlayerReset() {
    Character* player = Character::Instance();
    Animation* model = player != nullptr && player->characterModel != nullptr
                           ? player->characterModel->GetAnimation()
                           : nullptr;
    float timer = 0.0f;
    AddRaceClips(model);
    if (model != nullptr) {
        if (AnimationState* back = (*model)["SHOW_Racing_intorun_back"]) {
            back->SetSpeed(0.6f);
            timer = back->length();
        }
        model->CrossFade("SHOW_Racing_intorun_back", 0.1f);
    }
    if (CharacterCamera* camera = CharacterCamera::Instance()) {
        if (Animation* rig = camera->Animation()) {
            rig->CrossFade("BackMenu", 0.1f);
            rig->CrossFadeQueued("menuIdle", 0.1f);
        }
    }
    while (timer > 0.0f) {
        // Counts down at three times the frame time, so a clip of 1.5 s is waited on for 0.5 s.
        // The clip itself plays at 0.6 speed and is still running when the wait ends.
        timer -= 3.0f * Time::deltaTime();
        co_await NextFrame();
    }
}
