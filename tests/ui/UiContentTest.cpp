/*
 * Checks the UI's templates and data tables against the code that uses them: sprite names, clip
 * names, power-up offers, trial characters, flight times and the fields of each component. Tests
 * that only read fields work on the loaded templates, while those that need running objects work
 * on instances or on screens opened through the fixture. The tap checks build on one another:
 * TapReaches raycasts a point, Offered decides whether a control can take a tap at all, Covered
 * tells what takes the tap instead, and two walkers apply these to a whole screen. Lower bounds on
 * counts keep a loop that found nothing from passing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/lang/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "run/SaveMe_TryRole.h"
#include "sdk/FreeViewBox.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/TrialManager.h"
#include "shop/TrycharacterSystem.h"
#include "track/Upgrades.h"
#include "ui/UiFixture.h"
#include "ui/framework/CollectFlyHelper.h"
#include "ui/framework/RD.h"
#include "ui/framework/SpriteAtlasManager.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIModelController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/widgets/NGUITools.h"
#include "ui/widgets/SlideinPowerupButton.h"
#include "ui/widgets/SlideinPowerupHelper.h"
#include "ui/widgets/UIPosScalesAndNGUIAtlas.h"

namespace {

using namespace engine;

// Every template the UI opens or places, with the UI scene's own objects.
std::vector<GameObject*> UiTemplates() {
    // A path whose template does not load is left out without a failure, so a loop over this list
    // covers only what loaded. A test that needs objects to run instantiates these first.
    std::vector<GameObject*> out;
    for (const char* folder :
         {"Prefabs/UGUI/Screens", "Prefabs/UGUI/Popups", "Prefabs/UGUI/Widgets", "Prefabs/Characters"})
        for (const std::string& path : Resources::List(folder))
            if (GameObject* go = TemplateCache::Load(path)) out.push_back(go);
    return out;
}

struct UiContentTest : uitest::UiFixture {};

TEST_F(UiContentTest, EverySpriteTheTableAndItsFormatsNameExists) {
    SpriteAtlasManager* atlases = SpriteAtlasManager::Instance();
    const UIPosScalesAndNGUIAtlas* table = UIPosScalesAndNGUIAtlas::Instance();
    ASSERT_NE(atlases, nullptr);
    ASSERT_NE(table, nullptr);
    // Names from all sources are gathered first and looked up in one loop at the end, so one run
    // reports every missing sprite together.
    std::vector<std::string> names{table->coin,
                                   table->key,
                                   table->fragment,
                                   table->sliverBox,
                                   table->CM,
                                   table->DC,
                                   table->DS,
                                   table->FP,
                                   table->scorebooster,
                                   table->headsprint,
                                   table->fillSpriteSelected,
                                   table->fillSpriteGreen,
                                   table->fillSpriteOrange,
                                   "A_szN"};
    // The formats take a number, 1 or 2 here, so each contributes two sprite names.
    for (int i : {1, 2}) {
        names.push_back(Format(table->footBgFormat, i));
        names.push_back(Format(table->achievementCellFillSpriteName, i));
    }
    for (const std::string& icon : table->footIconFormat) {
        names.push_back(icon);
        // Each foot icon comes as a pair: the name in the table and the same name with _02
        // appended.
        names.push_back(icon + "_02");
    }
    // Score digits are drawn from one sprite each, A_sz0 to A_sz9, so a single missing one would
    // leave a gap only in numbers that contain it.
    for (int digit = 0; digit < 10; ++digit)
        names.push_back(Format("A_sz{0}", digit));
    for (const CollectUpgradeManager::Collect& c : CollectUpgradeManager::Instance().campaignInfoList)
        names.push_back(c.icon);
    // The in-run power-up slot shows its upgrade's icon.
    ASSERT_TRUE(Upgrades::LoadFile());
    // Walks the enum by its integer values from 0 up to and including blocks. A kind without an
    // upgrade entry gives null and is skipped, since it has no icon to look for.
    for (int kind = 0; kind <= static_cast<int>(PropType::blocks); ++kind)
        if (const Upgrade* upgrade = Upgrades::Find(kind)) names.push_back(upgrade->iconName);
    // And every sprite a template's image names.
    for (GameObject* go : UiTemplates())
        for (ui::Image* image : go->GetComponentsInChildren<ui::Image>(true))
            EXPECT_FALSE(image->hasMissingSprite()) << NGUITools::GetHierarchy(image->gameObject());
    // A failed EXPECT does not stop the loop, so the remaining names are still looked up.
    for (const std::string& name : names)
        EXPECT_NE(atlases->GetSprite(name), nullptr) << name;
}

TEST_F(UiContentTest, PowerupPanelsOfferOnlyWhatAClickActsOnAtAPrice) {
    ASSERT_TRUE(Upgrades::LoadFile());
    GameObject* ingame = TemplateCache::Load("Prefabs/UGUI/Screens/IngameUI");
    ASSERT_NE(ingame, nullptr);
    const auto panels = ingame->GetComponentsInChildren<SlideinPowerupHelper>(true);
    // A fixed count makes a panel lost from the template fail here, where the loop below would
    // just have less to check.
    ASSERT_EQ(panels.size(), 2u);
    for (const SlideinPowerupHelper* panel : panels) {
        // The two lists are parallel: entry i of types describes button i. The lengths must match
        // before the loop indexes both, so this has to be an ASSERT.
        ASSERT_EQ(panel->types.size(), panel->powerupButtons.size()) << panel->name();
        for (size_t i = 0; i < panel->types.size(); ++i) {
            const PropType type = panel->types[i];
            EXPECT_TRUE(type == PropType::scorebooster || type == PropType::headsprint)
                << panel->name() << " " << i;
            // A price of zero would put a power-up on offer for nothing, so zero fails as well as
            // a negative value.
            EXPECT_GT(GameDataInfo::Instance().GetPowerupPrice(type), 0) << panel->name() << " " << i;
            ASSERT_NE(panel->powerupButtons[i], nullptr);
            // The background is the graphic whose raycastTarget tells the tap test further down
            // whether a button is on offer.
            EXPECT_NE(panel->powerupButtons[i]->_background, nullptr);
        }
    }
}

TEST_F(UiContentTest, TrialCharactersExistAreLockedInANewProfileAndWeigh) {
    ASSERT_TRUE(Characters::LoadFile());
    GameObject* trials = TemplateCache::Load("Prefabs/Managers/Trials");
    ASSERT_NE(trials, nullptr);
    const auto* system = trials->GetComponent<TrycharacterSystem>();
    ASSERT_NE(system, nullptr);
    // The list must hold six to eight entries; both ends of the range pass.
    EXPECT_GE(system->TryCharacters.size(), 6u);
    EXPECT_LE(system->TryCharacters.size(), 8u);
    const GameDataInfo& profile = GameDataInfo::Instance();
    for (const OneTryCharacter& entry : system->TryCharacters) {
        const int c = static_cast<int>(entry.character);
        // Counting the key gives 1 when the character has data. An entry that names an unknown
        // character gives 0 and is reported by its number.
        EXPECT_EQ(Characters::characterData.count(entry.character), 1u) << c;
        // A character the new profile already owns would make no sense as a trial, so each entry
        // must still be locked.
        EXPECT_FALSE(profile.IsCharacterTypeUnlock(entry.character)) << c;
        // A weight of zero or less fails, and so does one above 3, so no entry can outweigh
        // another by more than three to one.
        EXPECT_GE(entry.pobliProbability, 1) << c;
        EXPECT_LE(entry.pobliProbability, 3) << c;
    }
    const auto* calendar = trials->GetComponent<TrialManager>();
    ASSERT_NE(calendar, nullptr);
    // The calendar may hold more trials than NUMBER_OF_TRIALS but not fewer, and the loop below
    // checks the surplus ones too.
    ASSERT_GE(calendar->infos.size(), static_cast<size_t>(TrialManager::NUMBER_OF_TRIALS));
    for (const TrialInfo& info : calendar->infos) {
        EXPECT_GE(info.days, 1);
        EXPECT_GE(info.aim, 1);
        EXPECT_TRUE(TrialManager::CheckTrialValidly(info));
    }
}

// The clip a component plays by name, on the animation its object uses.
struct ClipUse {
    // Text for the failure messages only; it takes no part in the lookup.
    const char* what;
    // Null when the component's animation does not come from a template. The callback then gets a
    // null root and has to build its own object.
    const char* templatePath;
    // The animation the component plays on, from an instance of the template (null when unset).
    std::function<Animation*(GameObject*)> animation;
    // The clips it plays by name; none: it plays the animation's own clip.
    std::vector<const char*> clips;
};

// Passes null through, so an unset object ends up as a reported missing animation and not as a
// crash in the middle of the table.
Animation* AnimationOf(GameObject* go) {
    return go != nullptr ? go->GetComponent<Animation>() : nullptr;
}

// Searches hidden children as well, since many of the components in the table sit on parts that
// start out switched off.
template <class T>
T* In(GameObject* root) {
    return root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr;
}

// The animation `pick` takes from the template's component T (null without the component).
template <class T, class F>
Animation* Of(GameObject* root, F pick) {
    // The callback runs only on a component that was found, so the table's lambdas can use their
    // reference without a check of their own.
    T* component = In<T>(root);
    return component != nullptr ? pick(*component) : nullptr;
}

TEST_F(UiContentTest, EveryClipATemplateNamesExistsWithALength) {
    std::vector<GameObject*> roots;
    for (GameObject* tpl : UiTemplates())
        roots.push_back(Object::Instantiate(tpl));
    UIModelController* models = UIModelController::Instance();
    ASSERT_NE(models, nullptr);
    // The model controller is the live object of the scene and not a copy, so its own animations
    // are checked where they stand.
    roots.push_back(models->gameObject());
    // Lets the new instances go through a frame before their animation states are read.
    Frames(1);
    // An animation without a clip plays nothing: every one holds clips, each with a length.
    int uiAnimations = 0;
    for (GameObject* root : roots) {
        for (Animation* animation : root->GetComponentsInChildren<Animation>(true)) {
            EXPECT_FALSE(animation->states().empty()) << NGUITools::GetHierarchy(animation->gameObject());
            for (AnimationState* state : animation->states())
                EXPECT_GT(state->length(), 0.0f) << root->name() << ": " << state->name();
        }
        for (UIAnimation* anim : root->GetComponentsInChildren<UIAnimation>(true)) {
            ++uiAnimations;
            // An animation set in self wins; otherwise the one on the component's own object is
            // used. Having neither ends the test, because the lines below dereference it.
            Animation* player = anim->self != nullptr ? anim->self : anim->GetComponent<Animation>();
            ASSERT_NE(player, nullptr) << root->name();
            for (const std::string& clip : {anim->enter, anim->exit}) {
                // An empty name means that this direction plays no clip, which is allowed. A name
                // that is given must resolve to a state with a length.
                if (clip.empty()) continue;
                ASSERT_NE(player->GetState(clip), nullptr) << root->name() << ": " << clip;
                EXPECT_GT(player->GetState(clip)->length(), 0.0f) << clip;
            }
        }
    }
    // Without this, a run in which no template held a UIAnimation would pass with nothing checked.
    EXPECT_GE(uiAnimations, 1);

    // What the code plays by name, on the animation each component's object uses.
    const char* const ingame = "Prefabs/UGUI/Screens/IngameUI";
    const char* const saveMe = "Prefabs/UGUI/Popups/SaveMePopup";
    // Clip names written in code cannot be found by scanning templates, so they are listed here
    // with the way to reach their animation. A row with no names checks the clip set on the
    // animation itself. A new clip played by name needs a row here to be covered.
    const ClipUse uses[] = {
        {"the pickup box's flying icon",
         ingame,
         [](GameObject* r) { return Of<IngameScreen>(r, [](IngameScreen& s) { return s.pickIconAni; }); },
         {"UIani04"}},
        {"the pickup box",
         ingame,
         [](GameObject* r) { return Of<IngameScreen>(r, [](IngameScreen& s) { return s.pickBoxAni; }); },
         {"UIani01"}},
        {"the flying marathon token",
         ingame,
         [](GameObject* r) {
             return Of<IngameScreen>(r, [](IngameScreen& s) { return AnimationOf(s.marathonTokenFlyObj); });
         },
         {"Marathon_fly"}},
        {"the marathon counter's icon",
         ingame,
         [](GameObject* r) {
             return Of<IngameScreen>(r, [](IngameScreen& s) {
                 // The icon is a component, so it is tested before gameObject() is called on it;
                 // AnimationOf guards only against a null object.
                 return s.marathonTokenIcon != nullptr ? AnimationOf(s.marathonTokenIcon->gameObject())
                                                       : nullptr;
             });
         },
         {"InGameCollectGet"}},
        {"the first tutorial hint part",
         ingame,
         [](GameObject* r) {
             return Of<IngameScreen>(r, [](IngameScreen& s) {
                 const auto& parts = s.Mesh();
                 // Both hint rows ask for two parts. A list with one part therefore yields null
                 // for the first row too, and both are reported.
                 return parts.size() >= 2 ? parts[0] : nullptr;
             });
         },
         {}},
        {"the second tutorial hint part",
         ingame,
         [](GameObject* r) {
             return Of<IngameScreen>(r, [](IngameScreen& s) {
                 const auto& parts = s.Mesh();
                 return parts.size() >= 2 ? parts[1] : nullptr;
             });
         },
         {}},
        {"the save-me trial face's entrance",
         saveMe,
         [](GameObject* r) { return Of<SaveMe_TryRole>(r, [](SaveMe_TryRole& f) { return f.saveme_try; }); },
         {"saveme_try"}},
        {"the save-me try button",
         saveMe,
         [](GameObject* r) { return Of<SaveMe_TryRole>(r, [](SaveMe_TryRole& f) { return f.saveBtu; }); },
         {}},
        {"the model on the save-me trial face",
         nullptr,
         [models](GameObject*) {
             // This animation sits on the character model made from the controller's prefab, so
             // the row has no template path. A missing prefab or a prefab without a CharacterModel
             // ends as null and is reported like any other row.
             GameObject* model =
                 models->ModelPrefab != nullptr ? Object::Instantiate(models->ModelPrefab) : nullptr;
             CharacterModel* body = model != nullptr ? In<CharacterModel>(model) : nullptr;
             return body != nullptr ? body->GetAnimation() : nullptr;
         },
         {"save_down", "save_alert1", "save_alert2", "save_alert3"}},
        {"the camera rig (endless intro, race start and matchmaking)",
         "Prefabs/Characters/CameraRig",
         [](GameObject* r) {
             return Of<CharacterCamera>(r, [](CharacterCamera& c) { return c.Animation(); });
         },
         {"startPan", "BeginRun", "StartMatch", "MatchIdle", "BackMenu", "menuIdle"}},
        {"the menu's gift box",
         "Prefabs/UGUI/Screens/FrontUI",
         [](GameObject* r) { return Of<FreeViewBox>(r, [](FreeViewBox& b) { return b.anim; }); },
         {"Box_fall", "Prop_box_Alert"}},
    };
    for (const ClipUse& use : uses) {
        GameObject* root = nullptr;
        if (use.templatePath != nullptr) {
            GameObject* tpl = TemplateCache::Load(use.templatePath);
            ASSERT_NE(tpl, nullptr) << use.templatePath;
            // Each row gets a fresh instance, so nothing one row does to its objects can affect
            // the next.
            root = Object::Instantiate(tpl);
        }
        Animation* animation = use.animation(root);
        // Reported without ending the test, so one missing animation does not hide the results of
        // the rows after it.
        if (animation == nullptr) {
            ADD_FAILURE() << use.what << " has no animation";
            continue;
        }
        if (use.clips.empty()) {
            EXPECT_TRUE(animation->clip()) << use.what << " has no clip of its own";
            // The check above does not stop the test when it fails, so the clip has to be tested
            // again before its length is read.
            if (animation->clip()) EXPECT_GT(animation->clip()->length(), 0.0f) << use.what;
        }
        for (const char* clip : use.clips) {
            const AnimationState* state = animation->GetState(clip);
            // The quoted clip name in the message tells which of a row's several clips is missing.
            EXPECT_NE(state, nullptr) << use.what << " lacks the clip \"" << clip << "\"";
            if (state != nullptr) EXPECT_GT(state->length(), 0.0f) << use.what << ": " << clip;
        }
    }

    // Copies the list, so the race clips can be appended without changing the controller's own
    // high-score clips.
    std::vector<std::shared_ptr<AnimationClip>> clips = models->highScoreClips;
    clips.push_back(models->raceIdleClip);
    clips.push_back(models->raceConculationClip);
    for (const auto& clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.0f) << clip->name();
    }
    EXPECT_NE(models->ModelPrefab, nullptr);
    for (Transform* anchor :
         {models->CharacterAnchor, models->GameOverAnchor, models->SaveMePopupAnchor,
          models->CelebrationPopupAnchor, models->TutorialPopupAnchor, models->CharSpecialsPopupAnchor})
        EXPECT_NE(anchor, nullptr);
}

// The control a tap at `point` reaches: the handler of what the tap hits first.
GameObject* TapReaches(const Vector2& point) {
    // Without a current event system no tap reaches anything, and the null result reads the same
    // as a tap that hit no control.
    ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) return nullptr;
    // Kept between calls so its storage is reused. Only the result of the latest raycast may be in
    // it when the front entry is read below.
    static std::vector<ui::RaycastResult> hits;
    ui::PointerEventData pointer(events);
    pointer.position = point;
    events->RaycastAll(pointer, hits);
    // Only the front hit counts. A control further back gets nothing, even when the ray hit it
    // too, and a front graphic without a click handler gives null.
    return hits.empty()
               ? nullptr
               : ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hits.front().gameObject.Get());
}

// Whether a control is offered to a tap now: shown, enabled, interactable and taking touches.
bool Offered(Component* c) {
    GameObject* control = c->gameObject();
    if (!control->activeInHierarchy()) return false;
    // The cast lets one function take any component: the enabled check applies only to a
    // Behaviour, and the interactable check below only to a Selectable.
    if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) return false;
    if (auto* s = dynamic_cast<ui::Selectable*>(c); s != nullptr && !s->IsInteractable()) return false;
    // Starts at the control itself and climbs to the top of the tree. One active group with
    // blocksRaycasts off anywhere on the way is enough to put the control out of reach.
    for (Transform* t = control->transform(); t != nullptr; t = t->parent())
        for (ui::CanvasGroup* group : t->gameObject()->GetComponents<ui::CanvasGroup>())
            if (group->isActiveAndEnabled() && !group->blocksRaycasts()) return false;
    auto* rect = control->GetComponent<ui::RectTransform>();
    // A control without a rect is turned down here, which Covered relies on: it passes the rect on
    // without checking it. Call Offered first.
    if (rect == nullptr || !ui::RectTransformUtility::IsInScreenSpace(rect)) return false;
    // The control needs at least one active graphic that takes raycasts, on itself or on an active
    // child. A control without one is not on offer, and so is not reported as covered.
    for (ui::Graphic* g : control->GetComponentsInChildren<ui::Graphic>(false))
        if (g->raycastTarget() && g->isActiveAndEnabled()) return true;
    return false;
}

// "" when a tap on the control reaches it: at its centre, or, when what lies over its centre is no
// control, somewhere on it; else which control (or what) takes the taps instead.
std::string Covered(Component* c) {
    GameObject* control = c->gameObject();
    const Rect r = ui::RectTransformUtility::ScreenRect(control->GetComponent<ui::RectTransform>());
    // Another control over the centre is a fault even when the edges of this one are still free,
    // since the centre is where a player aims.
    GameObject* atCentre = TapReaches(r.center());
    if (atCentre == control) return "";
    // Nothing clickable at the centre may only be a gap or a decoration on top, so four inner
    // points are tried. For a 100 x 40 rect at the origin these are (25, 10), (25, 30), (75, 10)
    // and (75, 30), and one hit on the control is enough.
    if (atCentre == nullptr) {
        for (float fx : {0.25f, 0.75f})
            for (float fy : {0.25f, 0.75f})
                if (TapReaches(Vector2(r.x + r.width * fx, r.y + r.height * fy)) == control) return "";
        return NGUITools::GetHierarchy(control) + " takes no tap anywhere";
    }
    return NGUITools::GetHierarchy(control) + " lies under " + NGUITools::GetHierarchy(atCentre);
}

// Every control of the screen, each shown as its code shows it: with its hidden ancestors shown, and
// at each level the siblings in the same place put away (the alternatives shown instead of it).
std::vector<std::string> CoveredControls(GameObject* root) {
    std::vector<std::string> faults;
    for (Component* c : root->GetComponentsInChildren<Component>(true)) {
        // The click interface is looked for on each component by a cast, so any class that handles
        // clicks is covered without being listed here.
        if (dynamic_cast<ui::IPointerClickHandler*>(c) == nullptr) continue;
        // Every switch is logged with the state it replaced, so the screen can be put back before
        // the next control is tried.
        std::vector<std::pair<GameObject*, bool>> undo;
        auto set = [&undo](GameObject* go, bool on) {
            undo.emplace_back(go, go->activeSelf());
            go->SetActive(on);
        };
        std::vector<GameObject*> chain;
        // Collects the control and its ancestors below the root. A control on the root itself
        // gives an empty chain, so nothing is switched for it.
        for (Transform* t = c->transform(); t != nullptr && t != root->transform(); t = t->parent())
            chain.push_back(t->gameObject());
        // Goes from the outermost ancestor down to the control, so that when a level is measured
        // everything above it is already shown.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            GameObject* go = *it;
            if (!go->activeSelf()) set(go, true);
            auto* rect = go->GetComponent<ui::RectTransform>();
            if (rect == nullptr) continue;
            const Rect shown = ui::RectTransformUtility::ScreenRect(rect);
            // The chain stops below the root, so each member has a parent and this step cannot run
            // off the top of the tree.
            for (Transform* sibling : go->transform()->parent()->children()) {
                auto* other = sibling->gameObject()->GetComponent<ui::RectTransform>();
                // The object itself, siblings without a rect and siblings already hidden are left
                // alone, so the log holds only real changes.
                if (sibling == go->transform() || other == nullptr || !sibling->gameObject()->activeSelf())
                    continue;
                // Two buttons that share a place, shown by turns, would otherwise be reported as
                // covering each other. Only the rects of siblings are compared, so a cover can
                // still come from a child that reaches outside its parent's rect.
                if (ui::RectTransformUtility::ScreenRect(other).Overlaps(shown))
                    set(sibling->gameObject(), false);
            }
        }
        // Runs while the control's ancestors are shown and its alternatives hidden; the result
        // would mean something else after the undo below.
        if (Offered(c))
            if (std::string fault = Covered(c); !fault.empty()) faults.push_back(fault);
        // Undone newest first, which takes the tree back through the same states it came by.
        for (auto it = undo.rbegin(); it != undo.rend(); ++it)
            it->first->SetActive(it->second);
    }
    return faults;
}

// The controls shown as they stand (a screen laid out by its code): each reached by a tap on it.
std::vector<std::string> CoveredShownControls(GameObject* root) {
    std::vector<std::string> faults;
    // Looks at active objects only and switches nothing, so overlapping siblings count as faults
    // here, unlike in CoveredControls.
    for (Component* c : root->GetComponentsInChildren<Component>(false))
        if (dynamic_cast<ui::IPointerClickHandler*>(c) != nullptr && Offered(c))
            if (std::string fault = Covered(c); !fault.empty()) faults.push_back(fault);
    return faults;
}

TEST_F(UiContentTest, NoControlOfAScreenLiesUnderAnother) {
    ASSERT_TRUE(Upgrades::LoadFile());
    // The flag beside each folder tells Preloading whether the name is that of a popup or of a
    // screen.
    for (const auto& [folder, popup] :
         {std::pair{"Prefabs/UGUI/Screens", false}, {"Prefabs/UGUI/Popups", true}}) {
        for (const std::string& path : Resources::List(folder)) {
            // Takes what follows the last slash: Prefabs/UGUI/Screens/IngameUI gives IngameUI, the
            // name by which screens are opened.
            const std::string name = path.substr(path.rfind('/') + 1);
            UIBaseScreen* screen = ui->Preloading(name, popup);
            // Null when the template yields no screen; such an entry is passed over and not
            // counted as a fault.
            if (screen == nullptr) continue;
            GameObject* root = screen->gameObject();
            root->SetActive(true);
            // One frame lets the layout settle, since the rects and raycasts below work on actual
            // screen positions.
            Frames(1);
            for (const std::string& fault : CoveredControls(root))
                ADD_FAILURE() << fault;
            // Hidden again before the next one opens, so that its controls cannot take the taps
            // meant for the following screen.
            root->SetActive(false);
        }
    }

    // The run's power-up offers, placed as the in-run screen shows them at a run's start: a stocked
    // score booster to use and a head start to buy.
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetUpgradeAmount(PropType::scorebooster, 1);
    profile.SetUpgradeAmount(PropType::headsprint, 0);
    // One coin more than the price makes the head start affordable, and with none in stock it has
    // to be bought. The booster has one in stock, so it can be used straight away.
    profile.SetAmountOfCoins(profile.GetPowerupPrice(PropType::headsprint) + 1);
    ui->PushScreen("IngameUI");
    auto* ingame = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI"));
    ASSERT_NE(ingame, nullptr);
    ASSERT_NE(ingame->slideinPowerupHelper, nullptr);
    ASSERT_NE(ingame->buySlideinPowerupHelper, nullptr);
    ingame->slideinPowerupHelper->ShowPowerups();
    ingame->buySlideinPowerupHelper->ShowPowerups();
    // Gives the offers time to reach their final place; tapping earlier would test positions on
    // the way there.
    Frames(60);
    int offered = 0;
    // Counts the active buttons whose background takes touches. Exactly two are expected, one for
    // each item set up above, so the tap check below cannot pass because nothing was shown.
    for (SlideinPowerupButton* button :
         ingame->gameObject()->GetComponentsInChildren<SlideinPowerupButton>(false))
        if (button->_background != nullptr && button->_background->raycastTarget()) ++offered;
    EXPECT_EQ(offered, 2);
    // Uses the walker that leaves the layout alone. Hiding overlapping siblings here would remove
    // the very overlaps this part looks for.
    for (const std::string& fault : CoveredShownControls(ingame->gameObject()))
        ADD_FAILURE() << "with the power-ups offered: " << fault;
}

TEST_F(UiContentTest, FlightsTakeTime) {
    int flights = 0;
    for (GameObject* root : UiTemplates()) {
        for (CollectFlyHelper* counter : root->GetComponentsInChildren<CollectFlyHelper>(true)) {
            // Shared by both kinds of flight. The total at the end only shows that the loops found
            // something, not that each kind was present.
            ++flights;
            EXPECT_GT(counter->duration, 0.0f) << root->name();
            EXPECT_NE(counter->fly, nullptr);
            EXPECT_NE(counter->end, nullptr);
            EXPECT_EQ(counter->end->parent(), counter->followPs->transform()->parent())
                << "the effect and its end share one space";
        }
        for (RD* icon : root->GetComponentsInChildren<RD>(true)) {
            ++flights;
            // All three times are checked one by one, so a single zero fails even when the other
            // two are fine.
            for (float d : {icon->fadeDuration, icon->downDuration, icon->duration})
                EXPECT_GT(d, 0.0f) << root->name();
        }
    }
    EXPECT_GE(flights, 2);
}

// Each component of the UI's building blocks reads its fields from a template without complaint.
using TemplateLoadTest = testsupport::EngineTest;

TEST_F(TemplateLoadTest, EachComponentLoadsFromATemplate) {
    // Each entry is spliced into a components array and may hold several components. Where a
    // component works on another one, that one comes first, such as Text before TypewriterEffect
    // or AudioSource before TweenVolume. Enum names, colours as hex or arrays, and both notations
    // for curves appear, so the different readers are exercised.
    const char* entries[] = {
        R"({"UIAnimation": {"enter": "a", "enterTrigger": 0.5, "exit": "b", "exitTrigger": 0.8}})",
        R"({"UIAnimatorController": {"limit": true, "limitCount": 3, "immediately": false, "interval": 0.25}})",
        R"({"UITweenAnimator": {"tweenGroup": 2, "ingoreTweenGroupType": 3, "playDirection": "Toggle", "resetOnPlay": true}})",
        R"({"SpriteAtlasManager": {"spriteAtlas": ["Common"], "textures": [{"name": "Loading_BG", "size": [512, 256]}]}})",
        R"({"OverlayIndex": {"index": 3}})",
        R"({"UIDynamicContent": {"PanelElements": [{"template": "Prefabs/UGUI/Widgets/CursorClick"}]}})",
        R"({"UIFooterLoader": {}})",
        R"({"ListTitleComponentHelper": {}})",
        R"({"UIPanelStaticDelayer": {}})",
        R"({"UIScaleDown3dModels": {"anchorType": 2}})",
        R"({"UIEventListener": {}})",
        R"({"GameDataInfoIntLabel": {"key": "HighestScore", "format": "{0} m", "value": 3}})",
        R"({"RewardFly": {"iconTemplate": {"template": "Prefabs/UGUI/Widgets/RewardFlyIcon"}, "count": 4, "range": 2}})",
        R"({"RD": {"method": "BounceOut", "steeperCurves": true, "animationCurve": [[0, 0], [1, 1]]}})",
        R"({"CollectFlyHelper": {"duration": 0.5, "animationCurve": {"keys": [[0, 0, 0, 1], [1, 1, 1, 0]]}}})",
        R"({"TweenAlpha": {"from": 0, "to": 1, "method": "EaseIn", "style": "PingPong", "duration": 0.3, "delay": 0.1}})",
        R"({"TweenColor": {"from": "#FF000080", "to": [0, 1, 0]}})",
        R"({"TweenHeight": {"from": 10, "to": 20}})",
        R"({"TweenWidth": {"from": 10, "to": 20, "tweenGroup": 1}})",
        R"({"TweenPosition": {"from": [0, 0, 0], "to": [1, 2, 3]}})",
        R"({"TweenRotation": {"to": [0, 90, 0], "quaternionLerp": true}})",
        R"({"TweenScale": {"to": [2, 2, 2], "ignoreTimeScale": false}})",
        R"({"AudioSource": {}}, {"TweenVolume": {"from": 1, "to": 0}})",
        R"({"SpringPosition": {"target": [1, 2, 3], "strength": 8, "worldSpace": true}})",
        R"({"SpringPanel": {"strength": 8}})",
        R"({"Text": {}}, {"TypewriterEffect": {"charsPerSecond": 30, "fadeInTime": 0.1, "delayOnPeriod": 0.4, "keepFullDimensions": true}})",
        R"({"HyperlinkText": {"text": "<url=https://x>x</url>"}})",
        R"({"Text": {}}, {"ScrollingTextLabel": {}})",
        R"({"Image": {}}, {"UISpriteShadowHelper": {"updateDynamically": true, "shadowOffset": [2, -2, 0]}})",
        R"({"Text": {}}, {"UITextShadowHelper": {"frontColor": [1, 1, 1], "shadowColor": [0, 0, 0, 0.5]}})",
        R"({"Text": {}}, {"GradientTextColor": {"StartColor": [255, 0, 0], "EndColor": [0, 0, 255]}})",
        R"({"Text": {}}, {"FontGradient": {"topColor": [255, 255, 255], "bottomColor": [0, 0, 0]}})",
        R"({"Text": {}}, {"Gradient": {"topColor": [1, 0, 0], "bottomColor": [0, 0, 1]}})",
        R"({"Text": {}}, {"GradientAngle": {"angle": 135, "offset": 0.25}})",
        R"({"Text": {}}, {"TextColor3Kro": {"shadowPosList": [[0, 0], [0, -4]], "colorList": [[255, 255, 255], [0, 0, 0]]}})",
        R"({"Text": {}}, {"UIFlip": {"horizontal": true}})",
        R"({"Text": {}}, {"UILabelLimiter": {}})",
        R"({"OpenURLOnClick": {}})",
        R"({"UIPosScalesAndNGUIAtlas": {"iphoneRate": 1.2, "coin": "coin"}})",
        R"({"Stretch": {"style": "BasedOnHeight", "relativeSize": [0.5, 1], "borderPadding": [4, 4]}})",
        R"({"LayoutFitter": {"m_Spacing": 4, "m_ChildForceExpandHeight": false}})",
        R"({"VerticleLayout": {"init": 10, "offset": -20, "Dirty": true}})",
        R"({"Grid": {"offset": [0, -50, 0]}})",
        R"({"UICameraScreenClipping": {}})",
        R"({"SliderImage": {}})",
        R"({"UIFooterHandler": {}})",
        R"({"UIRaycastFitter": {}})",
        R"({"CenterOnChild": {}})",
        R"({"ScrollPanelPixelPerfect": {"_pixelFactor": 2}})",
        R"({"UIWeight": {}})",
        R"({"NGUIScaler": {}})",
        R"({"CrossAdUI": {}})",
        R"({"UIMaskPanel": {}})",
        R"({"Image": {}}, {"UICursorClick": {}})",
        R"({"UICursorManager": {"uiTemplate": {"template": "Prefabs/UGUI/Widgets/CursorClick"}, "min": 2, "isActive": false}})",
        R"({"UIDrag": {"sensitivity": 40}})",
        R"({"UIScrollClick": {}})",
        R"({"UIButtonOverlayOff": {"buttonType": "Primary", "Duration": 0.2}})",
        R"({"RightHandCollider": {}})",
        R"({"PlayerSound": {"audioClip": "jingle_unlock", "trigger": "OnPress", "volume": 0.5}})",
        R"({"LoadLevelOnClick": {"levelName": "City"}})",
        R"({"PlayIdleAnimations": {}})",
        R"({"AnimationCtrl": {"enterName": "in", "quitName": "out", "idleName": "idle", "selectName": "pick"}})",
        R"({"LagPosition": {"speed": [5, 5, 5], "ignoreTimeScale": true}})",
        R"({"LagRotation": {"speed": 4}})",
        R"({"LookAtTarget": {"speed": 2}})",
        R"({"Image": {}}, {"AnimatedAlpha": {"alpha": 0.5}})",
        R"({"Image": {}}, {"AnimatedColor": {"color": [1, 0, 0]}})",
        R"({"Image": {}}, {"UISliderColors": {"colors": [[1, 0, 0], [0, 1, 0]]}})",
        R"({"DealParticleDoublePlay": {}})",
        R"({"DownloadTexture": {"url": "https://example.org/a.png", "pixelPerfect": false}})",
        R"({"UIModelController": {"ModelPrefab": {"template": "Prefabs/Characters/MenuModel"}, "highScoreClips": ["MenuModel/celebrate_jump"], "highScoreMClipInfo": "ui_cheer_boy", "raceIdleClip": "MenuModel/race_idle"}})",
        R"({"HelmetModelPreviewFactory": {"helmets": [{"name": "normal", "eulerAngles": [0, 30, 0], "menuYPos": 2, "runClip": "MenuModel/idle"}]}})",
    };
    for (const char* components : entries) {
        // Clears earlier messages, so a complaint about one entry is not blamed on all the entries
        // after it.
        Debug::ClearCaptured();
        // The entry for OverlayIndex, for example, becomes a document named Widget whose
        // components array holds just that object. An entry with two objects brings its own comma.
        const std::string doc = std::string(R"({"name": "Widget", "components": [)") + components + "]}";
        const std::vector<GameObject*> roots =
            SceneFile::Build(nlohmann::ordered_json::parse(doc), "widget.json");
        // Exactly one root must come out, so a document that builds nothing cannot pass for lack
        // of a message.
        ASSERT_EQ(roots.size(), 1u) << components;
        // The document name given to Build is what a message about it is searched by, so the two
        // spellings have to stay the same.
        EXPECT_FALSE(Logged("widget.json")) << components;
        for (GameObject* go : roots)
            Object::Destroy(go);
        // Lets the destruction take effect before the next entry is built.
        Frames(1);
    }
}

}  // namespace
