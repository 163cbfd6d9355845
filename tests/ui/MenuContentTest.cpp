/*
 * Checks the game's content against the code that uses it: templates with their clips, sprites and
 * texts, the paths of the menu figures, the birth year wheel and the upgrade tiers. Templates are
 * loaded by path, instantiated, and their components searched for what the code looks up by name
 * or index. Tests that need a data table load it first and stop if that fails. Apart from the
 * wheel and the path walks, little behaviour is run; a failure mostly points to data and code that
 * no longer agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/text/Localization.h"
#include "core/text/Localize.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/lang/Format.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/SpriteAtlas.h"
#include "shop/Helmets.h"
#include "support/EngineTest.h"
#include "track/Upgrades.h"
#include "ui/screens/BottomManager.h"
#include "ui/screens/birth/YearList.h"
#include "ui/screens/waypoints/Idel.h"
#include "ui/screens/waypoints/IdelLoopRandomAnimation.h"
#include "ui/screens/waypoints/Move.h"
#include "ui/screens/waypoints/MoveAnimation.h"
#include "ui/screens/waypoints/MoveRandomAnimation.h"
#include "ui/screens/waypoints/PointList.h"
#include "ui/screens/waypoints/PointsManager.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"
#include "ui/screens/waypoints/VariableMove.h"
#include "ui/screens/waypoints/WaitUntil.h"

using namespace engine;

namespace {

const char* const kTemplates[] = {
    "Prefabs/UGUI/Screens/FrontUI",     "Prefabs/UGUI/Screens/TopPanel",
    "Prefabs/UGUI/Screens/BottomPanel", "Prefabs/UGUI/Screens/PauseUI",
    "Prefabs/UGUI/Screens/CoverUI",     "Prefabs/UGUI/Popups/SettingsPopup",
    "Prefabs/UGUI/Popups/RatePopup",    "Prefabs/UGUI/Popups/AbilityPopup",
    "Prefabs/UGUI/Popups/BirthPopup",   "Prefabs/UGUI/Popups/PrivacyPolicyPopup",
    "Prefabs/UGUI/Popups/SecretPopup",  "Prefabs/TopMenu/TopMenuFigures",
    "Prefabs/TopMenu/Figure",           "Prefabs/Characters/CharacterModelSample"};

struct MenuContentTest : testsupport::EngineTest {
    // A missing template is recorded as a failure and null is returned. EXPECT is used because a
    // fatal ASSERT can't stand in a function that returns a value.
    GameObject* Make(const char* path) {
        GameObject* tpl = TemplateCache::Load(path);
        EXPECT_NE(tpl, nullptr) << path;
        return tpl != nullptr ? Object::Instantiate(tpl) : nullptr;
    }
};

TEST_F(MenuContentTest, EveryTemplateLoadsWithItsClipsSpritesAndTexts) {
    ASSERT_TRUE(Characters::LoadFile());
    ASSERT_TRUE(Helmets::Load());
    // Cleared after the tables are loaded, so the warning check at the end concerns the templates
    // and not the tables.
    Debug::ClearCaptured();
    for (const char* path : kTemplates) {
        GameObject* go = Make(path);
        ASSERT_NE(go, nullptr);
        for (Localize* text : go->GetComponentsInChildren<Localize>(true))
            EXPECT_TRUE(Localization::Exists(text->key)) << path << ": " << text->key;
        for (Animation* anim : go->GetComponentsInChildren<Animation>(true))
            for (AnimationState* state : anim->states())
                EXPECT_GT(state->length(), 0.0f) << path << ": " << state->name();
    }
    EXPECT_FALSE(Debug::CapturedContains("", LogType::Warning)) << "a clip, sprite or reference is missing";
}

TEST_F(MenuContentTest, TheBarsAndPopupsHoldEveryClipTheCodePlays) {
    GameObject* bar = Make("Prefabs/UGUI/Screens/BottomPanel");
    auto* tabs = bar->GetComponentInChildren<BottomManager>(true);
    ASSERT_NE(tabs, nullptr);
    // The bar has five tabs, with ids 0 to 4, and each needs its own full set of clips.
    for (int id = 0; id < 5; ++id) {
        ASSERT_NE(tabs->GetFillAnimation(id), nullptr) << id;
        ASSERT_NE(tabs->GetOpenAnimation(id), nullptr) << id;
        // Clips are found by their string names, so a renamed clip still compiles; this lookup is
        // what reveals it.
        for (const char* clip : {"MoveLeftToRight", "MoveRightToLeft"})
            EXPECT_NE(tabs->GetFillAnimation(id)->GetClip(clip), nullptr) << id << clip;
        for (const char* clip : {"Button_RightIn2", "Button_LeftIn2", "Button_LeftOut", "Button_RightIn",
                                 "Button_RightOut", "Button_LeftIn"})
            EXPECT_NE(tabs->GetOpenAnimation(id)->GetClip(clip), nullptr) << id << clip;
        EXPECT_NE(tabs->GetKey(id), nullptr);
        EXPECT_TRUE(Localization::Exists(*tabs->GetKey(id))) << *tabs->GetKey(id);
    }
    GameObject* rate = Make("Prefabs/UGUI/Popups/RatePopup");
    auto* stars = rate->transform()->Find("Panel/Stars")->gameObject()->GetComponent<Animation>();
    ASSERT_NE(stars, nullptr);
    ASSERT_TRUE(stars->clip());
    EXPECT_GT(stars->clip()->length(), 0.0f);
    // The digit names are put together from a number, A_sz0 to A_sz9, so a text search for one of
    // them will not find its use.
    for (int d = 0; d <= 9; ++d)
        EXPECT_NE(ui::SpriteAtlas::FindSprite(Format("A_sz{0}", d)), nullptr) << d;
    EXPECT_NE(ui::SpriteAtlas::FindSprite("A_szN"), nullptr);
    EXPECT_NE(ui::SpriteAtlas::FindSprite("NOTSET@3x"), nullptr);
}

TEST_F(MenuContentTest, EveryFigureMovesAndTheRunnersRunOffPathEnds) {
    GameObject* figures = Make("Prefabs/TopMenu/TopMenuFigures");
    auto* menu = figures->GetComponent<TopMenuAnimations>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->player, nullptr);
    // A copy of the list, so adding the player here leaves the menu's own managers unchanged.
    std::vector<PointsManager*> walkers = menu->managers;
    walkers.push_back(menu->player);
    for (PointsManager* walker : walkers) {
        const std::string name = walker->gameObject()->name();
        PointList* list = walker->list;
        ASSERT_NE(list, nullptr) << name;
        ASSERT_GT(list->Count(), 0) << name;
        for (Point* p : list->wayPoints) {
            ASSERT_NE(p, nullptr) << name;
            // The checks are separate ifs and not an else chain, because a point may match more
            // than one of these types. A speed of zero would leave a figure standing at that
            // point.
            if (auto* m = dynamic_cast<Move*>(p)) EXPECT_GT(m->moveSpeed, 0.0f) << name;
            if (auto* m = dynamic_cast<VariableMove*>(p)) {
                EXPECT_GT(m->initialSpeed, 0.0f) << name;
                EXPECT_GT(m->maxSpeed, 0.0f) << name;
            }
            if (auto* m = dynamic_cast<MoveAnimation*>(p)) EXPECT_GT(m->MoveWindow(), 0.0f) << name;
            if (auto* m = dynamic_cast<MoveRandomAnimation*>(p)) EXPECT_FALSE(m->clipNames.empty()) << name;
            if (auto* m = dynamic_cast<IdelLoopRandomAnimation*>(p))
                EXPECT_FALSE(m->randomClip.empty()) << name;
            if (auto* m = dynamic_cast<Idel*>(p)) EXPECT_TRUE(m->idelClip) << name;
        }
        // A run start breaks every figure into group -1: that path is walked once and ends.
        list->currentPointId = 0;
        list->OnBreak(-1);
        int steps = 0;
        // The step limit keeps a path that loops from hanging the test. With 5 points at most 6
        // moves are made, and a path that has still not reached -1 then fails the check below.
        while (list->CurrentId() != -1 && steps <= list->Count()) {
            list->Next();
            ++steps;
        }
        EXPECT_EQ(list->CurrentId(), -1) << name << ": its run-off path ends";
    }
    // The runner has a run-off path of its own.
    PointList* runner = menu->player->list;
    runner->currentPointId = 0;
    // The walk above would also pass for a path that is at -1 straight after the break, so the
    // runner is checked separately for having a point to run to.
    runner->OnBreak(-1);
    EXPECT_NE(runner->CurrentId(), -1);
}

TEST_F(MenuContentTest, TheWheelsItemsStartInOrderOfItsEntries) {
    // The date is fixed before Init, so the wheel's contents do not vary with the day the test
    // runs.
    Clock::SetFixedUtc(DateTime(2026, 1, 1));
    GameObject* popup = Make("Prefabs/UGUI/Popups/BirthPopup");
    auto* wheel = popup->GetComponentInChildren<YearList>(true);
    ASSERT_NE(wheel, nullptr);
    wheel->Init();
    // Keyed by slot, the map puts the items in wheel order, and two items in one slot collapse
    // into a single entry, which the size check then catches.
    std::map<int, int> bySlot;
    for (const YearData& item : wheel->yearDatas) {
        ASSERT_NE(item.year, nullptr);
        ASSERT_GT(item.stateIndex, 0) << "items start on stage";
        // The first and last states are off stage. With 7 states, for example, an item may start
        // in slots 1 to 5.
        ASSERT_LT(item.stateIndex, static_cast<int>(wheel->yearStates.size()) - 1);
        bySlot[item.stateIndex] = item._year;
    }
    ASSERT_EQ(bySlot.size(), wheel->yearDatas.size()) << "one item per slot";
    EXPECT_TRUE(bySlot.count(2)) << "an item in the centre";
    // Gives the entry that follows y on the wheel: years rise to midYear, then comes the entry 0,
    // then midYear + 1 up to maxYear, which wraps to minYear. With a midYear of 2000 the run is
    // 1999, 2000, 0, 2001.
    auto next = [&](int y) {
        if (y == wheel->midYear) return 0;
        if (y == 0) return wheel->midYear + 1;
        return y == wheel->maxYear ? wheel->minYear : y + 1;
    };
    // Compares neighbouring slots and stops before the last, which has no follower.
    for (auto it = bySlot.begin(); std::next(it) != bySlot.end(); ++it)
        EXPECT_EQ(std::next(it)->second, next(it->second)) << "slot " << it->first;
}

TEST_F(MenuContentTest, EveryAttributesPowerUpHasATierForEachLevel) {
    // Both tables must load, as the loops below would check nothing if there were no characters.
    ASSERT_TRUE(Characters::LoadFile());
    ASSERT_TRUE(Upgrades::LoadFile());
    for (const auto& [type, model] : Characters::characterData) {
        for (const auto& attribute : model.attributes) {
            if (attribute.type == AttributeType::NOTSET) continue;
            const Upgrade* upgrade = Upgrades::Find(
                static_cast<int>(GameDataInfo::ConvertAttributeTypeToPropType(attribute.type)));
            ASSERT_NE(upgrade, nullptr) << model.modelName;
            // Strictly greater, because durations is indexed from 0 and the entry at max must
            // exist too: a max of 5 needs at least 6 durations.
            EXPECT_GT(static_cast<int>(upgrade->durations.size()), attribute.max)
                << model.modelName << ": the next tier's duration is shown";
        }
    }
}

}  // namespace
