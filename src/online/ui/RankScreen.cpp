/*
 * Switches one leaderboard screen between three lists and submits the player's best score when it
 * opens. Show stops early without a network, an initialised SecondManager or a valid server time;
 * otherwise it submits the score, highlights the global tab and calls ChangeState. ChangeState is
 * the shared path for opening and for tab presses: it swaps the visible list and then updates the
 * player's row to match.
 */
#include "online/ui/RankScreen.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/Score.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "online/ui/FriendsScrollView.h"
#include "online/ui/GlobalScrollView.h"
#include "online/ui/MyRankCell.h"
#include "online/ui/RankToggles.h"
#include "online/ui/TimeLeft.h"
#include "online/ui/VipScrollView.h"
#include "run/GlobalInit.h"
#include "ui/framework/UIScreenController.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<RankScreen>("RankScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("myRankCell", &RankScreen::myRankCell)
        .Field("timeLeft", &RankScreen::timeLeft)
        .Field("highScore", &RankScreen::highScore)
        .Field("friendsScrollView", &RankScreen::friendsScrollView)
        .Field("vipScrollView", &RankScreen::vipScrollView)
        .Field("rankToggles", &RankScreen::rankToggles);
    return true;
}();

template <class T>
void Switch(T* part, bool on) {
    if (part == nullptr) return;
    part->gameObject()->SetActive(on);
}

}  // namespace

void RankScreen::Show() {
    UIBaseScreen::Show();
    // Must come before SubmitScore, which sets the mark again when it uploads; the other order
    // would erase it.
    GameDataInfo::Instance().SetTopRunHasUp(false);
    // On this return the base screen is already open, but no list has been chosen or refreshed.
    if (!GlobalInit::CheckNetwork() || !Network::SecondManager::Instance()->hasInited() ||
        !Network::ServeTimeUpdate::Instance()->ServerTimeValid())
        return;
    // The best score ever stands as this week's: a player's first visit of the week shows them placed.
    SubmitScore(GameDataInfo::Instance().highestScore());
    if (rankToggles != nullptr) rankToggles->Highlight(kGlobal);
    ChangeState(kGlobal);
    // After ChangeState, so the row is already filled when the name input may open over it.
    if (myRankCell != nullptr) myRankCell->Show();
}

void RankScreen::ChangeState(int type) {
    currentType = type;
    const bool global = type == kGlobal;
    Switch(highScore, global);
    Switch(timeLeft, global);
    if (global) {
        if (highScore != nullptr) highScore->Show();
    }
    const bool friends = type == kFriends;
    const bool vip = type == kVip;
    // The lists being left are hidden while their objects may still be active; the Switch calls
    // then deactivate them, and the chosen list's Show follows its activation.
    if (friendsScrollView != nullptr && !friends) friendsScrollView->Hide();
    if (vipScrollView != nullptr && !vip) vipScrollView->Hide();
    Switch(friendsScrollView, friends);
    Switch(vipScrollView, vip);
    if (friends && friendsScrollView != nullptr) friendsScrollView->Show();
    if (vip && vipScrollView != nullptr) vipScrollView->Show();
    // The row depends on the type too: for lists other than the global one it prints a score of
    // "0" and no rank.
    if (myRankCell != nullptr) myRankCell->UpdateUI(type);
}

void RankScreen::Hide() {
    // Popups opened over the screen are closed first, so that none stays behind without it.
    if (UIScreenController* ui = UIScreenController::Instance(); ui != nullptr && ui->isShowingPopup())
        ui->CloseAllPopups();
    currentType = kVip;
    if (highScore != nullptr) highScore->Hide();
    if (friendsScrollView != nullptr) friendsScrollView->Hide();
    if (vipScrollView != nullptr) vipScrollView->Hide();
    UIBaseScreen::Hide();
}

void RankScreen::SubmitScore(int score) {
    Network::ServerManager& server = Network::ServerManager::Instance();
    // The comparison is strict: with a week score of 700, a best of 900 is uploaded, while 700 or
    // less is not. Without a week record nothing is uploaded.
    if (const Network::Score* week = server.Score_Week(); week != nullptr && week->score() < score) {
        server.UploadScore(score);
        GameDataInfo::Instance().SetTopRunHasUp(true);
    }
    // Outside the test, so the medals are updated even when no score was uploaded.
    server.UpdateMedals();
}
