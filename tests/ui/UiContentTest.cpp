#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
#include "engine/ui/Image.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/TrialManager.h"
#include "shop/TrycharacterSystem.h"
#include "track/Upgrades.h"
#include "ui/UiFixture.h"
#include "ui/framework/CollectFlyHelper.h"
#include "ui/framework/RD.h"
#include "ui/framework/SpriteAtlasManager.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIModelController.h"
#include "ui/widgets/NGUITools.h"
#include "ui/widgets/SlideinPowerupButton.h"
#include "ui/widgets/SlideinPowerupHelper.h"
#include "ui/widgets/UIPosScalesAndNGUIAtlas.h"

namespace {

using namespace engine;

// Every template the UI opens or places, with the UI scene's own objects.
std::vector<GameObject*> UiTemplates() {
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
    for (int i : {1, 2}) {
        names.push_back(Format(table->footBgFormat, i));
        names.push_back(Format(table->achievementCellFillSpriteName, i));
    }
    for (const std::string& icon : table->footIconFormat) {
        names.push_back(icon);
        names.push_back(icon + "_02");
    }
    for (int digit = 0; digit < 10; ++digit)
        names.push_back(Format("A_sz{0}", digit));
    for (const CollectUpgradeManager::Collect& c : CollectUpgradeManager::Instance().campaignInfoList)
        names.push_back(c.icon);
    // The in-run power-up slot shows its upgrade's icon.
    ASSERT_TRUE(Upgrades::LoadFile());
    for (int kind = 0; kind <= static_cast<int>(PropType::blocks); ++kind)
        if (const Upgrade* upgrade = Upgrades::Find(kind)) names.push_back(upgrade->iconName);
    // And every sprite a template's image names.
    for (GameObject* go : UiTemplates())
        for (ui::Image* image : go->GetComponentsInChildren<ui::Image>(true))
            EXPECT_FALSE(image->hasMissingSprite()) << NGUITools::GetHierarchy(image->gameObject());
    for (const std::string& name : names)
        EXPECT_NE(atlases->GetSprite(name), nullptr) << name;
}

TEST_F(UiContentTest, PowerupPanelsOfferOnlyWhatAClickActsOnAtAPrice) {
    ASSERT_TRUE(Upgrades::LoadFile());
    GameObject* ingame = TemplateCache::Load("Prefabs/UGUI/Screens/IngameUI");
    ASSERT_NE(ingame, nullptr);
    const auto panels = ingame->GetComponentsInChildren<SlideinPowerupHelper>(true);
    ASSERT_EQ(panels.size(), 2u);
    for (const SlideinPowerupHelper* panel : panels) {
        ASSERT_EQ(panel->types.size(), panel->powerupButtons.size()) << panel->name();
        for (size_t i = 0; i < panel->types.size(); ++i) {
            const PropType type = panel->types[i];
            EXPECT_TRUE(type == PropType::scorebooster || type == PropType::headsprint)
                << panel->name() << " " << i;
            EXPECT_GT(GameDataInfo::Instance().GetPowerupPrice(type), 0) << panel->name() << " " << i;
            ASSERT_NE(panel->powerupButtons[i], nullptr);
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
    EXPECT_GE(system->TryCharacters.size(), 6u);
    EXPECT_LE(system->TryCharacters.size(), 8u);
    const GameDataInfo& profile = GameDataInfo::Instance();
    for (const OneTryCharacter& entry : system->TryCharacters) {
        const int c = static_cast<int>(entry.character);
        EXPECT_EQ(Characters::characterData.count(entry.character), 1u) << c;
        EXPECT_FALSE(profile.IsCharacterTypeUnlock(entry.character)) << c;
        EXPECT_GE(entry.pobliProbability, 1) << c;
        EXPECT_LE(entry.pobliProbability, 3) << c;
    }
    const auto* calendar = trials->GetComponent<TrialManager>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_GE(calendar->infos.size(), static_cast<size_t>(TrialManager::NUMBER_OF_TRIALS));
    for (const TrialInfo& info : calendar->infos) {
        EXPECT_GE(info.days, 1);
        EXPECT_GE(info.aim, 1);
        EXPECT_TRUE(TrialManager::CheckTrialValidly(info));
    }
}

TEST_F(UiContentTest, EveryClipATemplateNamesExistsWithALength) {
    std::vector<GameObject*> roots = UiTemplates();
    UIModelController* models = UIModelController::Instance();
    ASSERT_NE(models, nullptr);
    roots.push_back(models->gameObject());
    int uiAnimations = 0;
    for (GameObject* root : roots) {
        for (Animation* animation : root->GetComponentsInChildren<Animation>(true))
            for (AnimationState* state : animation->states())
                EXPECT_GT(state->length(), 0.0f) << root->name() << ": " << state->name();
        for (UIAnimation* anim : root->GetComponentsInChildren<UIAnimation>(true)) {
            ++uiAnimations;
            Animation* player = anim->self != nullptr ? anim->self : anim->GetComponent<Animation>();
            ASSERT_NE(player, nullptr) << root->name();
            for (const std::string& clip : {anim->enter, anim->exit}) {
                if (clip.empty()) continue;
                ASSERT_NE(player->GetState(clip), nullptr) << root->name() << ": " << clip;
                EXPECT_GT(player->GetState(clip)->length(), 0.0f) << clip;
            }
        }
    }
    EXPECT_GE(uiAnimations, 1);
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

TEST_F(UiContentTest, FlightsTakeTime) {
    int flights = 0;
    for (GameObject* root : UiTemplates()) {
        for (CollectFlyHelper* counter : root->GetComponentsInChildren<CollectFlyHelper>(true)) {
            ++flights;
            EXPECT_GT(counter->duration, 0.0f) << root->name();
            EXPECT_NE(counter->fly, nullptr);
            EXPECT_NE(counter->end, nullptr);
            EXPECT_EQ(counter->end->parent(), counter->followPs->transform()->parent())
                << "the effect and its end share one space";
        }
        for (RD* icon : root->GetComponentsInChildren<RD>(true)) {
            ++flights;
            for (float d : {icon->fadeDuration, icon->downDuration, icon->duration})
                EXPECT_GT(d, 0.0f) << root->name();
        }
    }
    EXPECT_GE(flights, 2);
}

// Each component of the UI's building blocks reads its fields from a template without complaint.
using TemplateLoadTest = testsupport::EngineTest;

TEST_F(TemplateLoadTest, EachComponentLoadsFromATemplate) {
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
        Debug::ClearCaptured();
        const std::string doc = std::string(R"({"name": "Widget", "components": [)") + components + "]}";
        const std::vector<GameObject*> roots =
            SceneFile::Build(nlohmann::ordered_json::parse(doc), "widget.json");
        ASSERT_EQ(roots.size(), 1u) << components;
        EXPECT_FALSE(Logged("widget.json")) << components;
        for (GameObject* go : roots)
            Object::Destroy(go);
        Frames(1);
    }
}

}  // namespace
