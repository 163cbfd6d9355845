/*
 * Builds a small panel of power-up buttons from bare objects, offers them, and checks where each
 * is heading and whether it takes touches. An offer is then ended in turn by time, game over,
 * another popup, the jetpack's event or destruction, and the listener count shows whether the
 * panel let go of that event. The last test covers the separate row of running power-ups.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/Flypack.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/ActiveProp.h"
#include "run/EndlessManager.h"
#include "run/GameStats.h"
#include "ui/UiFixture.h"
#include "ui/widgets/SlideinPowerupButton.h"
#include "ui/widgets/SlideinPowerupHelper.h"
#include "ui/widgets/SpringPosition.h"
#include "ui/widgets/UIPowerupHandler.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct SlideinPowerupTest : uitest::UiFixture {
    SlideinPowerupHelper* panel = nullptr;
    std::vector<SlideinPowerupButton*> buttons;

    // A stock panel of three buttons (score booster, head start, score booster).
    void MakePanel(bool center) {
        GameObject* go = GameObject::Create("Panel");
        go->AddComponent<engine::ui::RectTransform>();
        panel = go->AddComponent<SlideinPowerupHelper>();
        panel->center = center;
        // Types and buttons are matched by index, so the head start belongs to button 1, the one
        // the tests watch.
        panel->types = {PropType::scorebooster, PropType::headsprint, PropType::scorebooster};
        for (int i = 0; i < 3; ++i) {
            GameObject* b = GameObject::Create("Button", go->transform());
            b->AddComponent<engine::ui::RectTransform>();
            auto* button = b->AddComponent<SlideinPowerupButton>();
            button->_background = b->AddComponent<engine::ui::Image>();
            buttons.push_back(button);
        }
        panel->powerupButtons = buttons;
        // The lists are complete before the first frame runs, so the panel's first update does not
        // see them half filled.
        Frames(1);
    }
    // Reads the spring's destination rather than the current position, so a test need not wait for
    // the slide to finish. A button without a spring is simply where it stands.
    Vector3 Target(int i) const {
        const SpringPosition* spring =
            buttons[static_cast<size_t>(i)]->gameObject()->GetComponent<SpringPosition>();
        return spring != nullptr ? spring->target
                                 : buttons[static_cast<size_t>(i)]->transform()->localPosition();
    }
    bool Touchable(int i) const { return buttons[static_cast<size_t>(i)]->_background->raycastTarget(); }
};

TEST_F(SlideinPowerupTest, OfferedButtonsTakeTheirPlacesCentredOrWithGaps) {
    // Only the head start is in stock: the middle button alone is offered.
    GameDataInfo::Instance().SetUpgradeAmount(PropType::scorebooster, 0);
    GameDataInfo::Instance().SetUpgradeAmount(PropType::headsprint, 2);
    for (const bool center : {true, false}) {
        SCOPED_TRACE(center);
        // MakePanel appends, so without this the indices 0 to 2 would still mean the first panel's
        // buttons in the second round.
        buttons.clear();
        MakePanel(center);
        panel->ShowPowerups();
        EXPECT_FALSE(Touchable(0));
        EXPECT_TRUE(Touchable(1));
        EXPECT_FALSE(Touchable(2));
        // Centred, the one offered button takes the first place; otherwise its own, one step on.
        const Vector3 expected = center ? panel->positionOn : panel->positionOn + panel->off;
        EXPECT_EQ(Target(1), expected);
    }
}

TEST_F(SlideinPowerupTest, TheOfferHidesAfterFiveSecondsAtGameOverAndOnTheSaveMePopup) {
    GameDataInfo::Instance().SetUpgradeAmount(PropType::headsprint, 2);
    auto* endless = GameObject::Create("Endless")->AddComponent<EndlessManager>();
    MakePanel(true);
    panel->ShowPowerups();
    // Brackets the limit: five seconds at 60 frames a second are 300 frames, so the offer still
    // stands after 290 and is gone after 310.
    Frames(290);
    EXPECT_TRUE(Touchable(1));
    Frames(20);
    EXPECT_FALSE(Touchable(1));
    EXPECT_EQ(Target(1), panel->curOff + panel->off);

    panel->ShowPowerups();
    // The event hides the offer within the call, so no frame is needed before the check; the
    // queued popup below is given one.
    endless->OnGameOver.Invoke(GameStats::Instance());
    EXPECT_FALSE(Touchable(1));

    panel->ShowPowerups();
    ui->QueuePopup("SaveMePopup");
    Frames(1);
    EXPECT_FALSE(Touchable(1));
}

TEST_F(SlideinPowerupTest, AHiddenOrDestroyedOfferNoLongerListensForTheJetpack) {
    GameDataInfo::Instance().SetUpgradeAmount(PropType::headsprint, 2);
    auto* flypack = GameObject::Create("Flypack")->AddComponent<Flypack>();
    MakePanel(true);
    // Repeated rounds expose a listener left behind by each hide: the count would grow to 3
    // instead of returning to 0.
    for (int i = 0; i < 3; ++i) {
        panel->ShowPowerups();
        panel->HidePowerups(true);
    }
    EXPECT_EQ(flypack->OnHidTurboHeadstartButtons.Count(), 0);
    panel->ShowPowerups();
    EXPECT_EQ(flypack->OnHidTurboHeadstartButtons.Count(), 1);
    // The panel's own handler hides the offer and drops its subscription while the event is still
    // being invoked.
    flypack->OnHidTurboHeadstartButtons.Invoke();
    EXPECT_FALSE(Touchable(1));
    EXPECT_EQ(flypack->OnHidTurboHeadstartButtons.Count(), 0);
    // A panel destroyed while offering leaves nothing behind to be called.
    panel->ShowPowerups();
    engine::Object::Destroy(panel->gameObject());
    // Destruction is given a frame to take effect. The Invoke that follows would call into the
    // destroyed panel if its listener were still registered.
    Frames(1);
    EXPECT_EQ(flypack->OnHidTurboHeadstartButtons.Count(), 0);
    flypack->OnHidTurboHeadstartButtons.Invoke();
}

TEST_F(SlideinPowerupTest, TheTimerRowShowsEveryRunningPowerupButTheHelmet) {
    GameObject* slot = GameObject::Create("Slot");
    slot->AddComponent<engine::ui::RectTransform>();
    slot->AddComponent<UIPowerupHelper>();
    GameObject* row = GameObject::Create("Row");
    row->AddComponent<engine::ui::RectTransform>();
    auto* handler = row->AddComponent<UIPowerupHandler>();
    handler->uiTemplate = slot;
    GameStats& stats = GameStats::Instance();
    // The helmet is registered first, so a row that failed to skip it would show it among the
    // entries checked below.
    for (PropType type : {PropType::helmet, PropType::coinmagnet, PropType::doubleMultiplier}) {
        const auto prop = stats.RegisterPowerup(type, false, true);
        // Ten seconds left is far more than the three frames run next, so none of them expires
        // before the row is read.
        prop->time = prop->timeLeft = 10.0f;
    }
    Frames(3);
    // An ASSERT because the next lines index both entries.
    ASSERT_EQ(handler->actived.size(), 2u);
    EXPECT_NE(handler->actived[0]->_powerup->type, PropType::helmet);
    EXPECT_NE(handler->actived[1]->_powerup->type, PropType::helmet);
    // The second entry, index 1, sits exactly one vertical step along the row.
    EXPECT_FLOAT_EQ(handler->getNumberOfSpacesofWight(1), handler->_offset.y);
}

}  // namespace
