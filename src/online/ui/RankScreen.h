#pragma once

#include "ui/framework/UIBaseScreen.h"

class MyRankCell;
class TimeLeft;
class GlobalScrollView;
class FriendsScrollView;
class VipScrollView;
class RankToggles;

/// "FriendsUI": the weekly leaderboard. On show it offers the player's best score ever as this
/// week's score and shows the global list with the time left in the week; the tabs switch to the
/// friends' and the subscribers' lists.
class RankScreen : public UIBaseScreen {
public:
    /// The screen's name.
    static constexpr const char* kName = "FriendsUI";
    /// The list types.
    static constexpr int kGlobal = 0;
    static constexpr int kVip = 1;
    static constexpr int kFriends = 2;

    MyRankCell* myRankCell = nullptr;
    TimeLeft* timeLeft = nullptr;
    /// The global list.
    GlobalScrollView* highScore = nullptr;
    FriendsScrollView* friendsScrollView = nullptr;
    VipScrollView* vipScrollView = nullptr;
    RankToggles* rankToggles = nullptr;
    /// The list on show (0 the global list).
    int currentType = kGlobal;

    void Show() override;
    void Hide() override;
    /// Shows the list of a type and the player's row for it.
    void ChangeState(int type);
    /// Offers a score as this week's score when it beats it, and refreshes the medals record.
    void SubmitScore(int score);
};
