#pragma once

#include <string>

#include "sdk/RewardAdOffer.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class Animation;
class GameObject;
namespace ui {
class Graphic;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class RaceGameOverCell;

/// The race result screen "MatchGameoverUI": the three racers in finishing order, the coin prize by
/// place, the offer to double it for a video, and the race's report to the tasks and analytics. The
/// prize and the reports are made once per race, however often the screen shows again.
class RaceGameOverScreen : public UIBaseScreen {
public:
    /// The result rows in finishing order.
    RaceGameOverCell* one = nullptr;
    RaceGameOverCell* two = nullptr;
    RaceGameOverCell* three = nullptr;
    engine::ui::Text* coinLbl = nullptr;
    engine::ui::RectTransform* coinRectTrans = nullptr;
    /// The double-prize button's graphic (its click is OnDoubleClick).
    engine::ui::Graphic* doubleCollider = nullptr;
    engine::GameObject* characterGo = nullptr;
    engine::GameObject* characterTip = nullptr;
    engine::ui::RectTransform* bottomAnchor = nullptr;
    engine::Animation* footerAnim = nullptr;

    /// The double video's reward id.
    static constexpr int kDoubleRewardId = 6;
    /// The prize of a place: 500, 300, 100.
    static int Prize(int ranking) { return 700 - 200 * ranking; }

    void Show() override;
    void Hide() override;
    void SetMainCamera() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the double offer when a video is ready and there is a network.
    void SetDoubleView(bool active);
    /// The character button's badge.
    void UpdateTips();
    void OnDoubleClick();
    /// The double video's finish: the prize is paid twice through the reward road.
    void OnFreeView(VellSdk::AdEventType eventType, int id, const std::string& tag, int type);

private:
    void FillRows();
    RewardAdOffer offer_{kDoubleRewardId, true};
    /// The race whose prize was paid (the race manager's finish count), and that prize.
    int paidRace_ = -1;
    int prize_ = 0;
    bool doubled_ = false;
};
