/*
 * Checks how the model controller fills the anchors on which character models stand: which models
 * share the stage, which are cleared when another arrives, how large they are and which clips they
 * play. The tests call the activating methods directly, then count the children of an anchor and
 * look at the controller's cached models and marks. The clip tests let frames pass until one clip
 * should have given way to the next. Character and helmet data, the current trial and the screen
 * size are shared state that has to be in place before a model is made.
 */
#include <gtest/gtest.h>

#include "character/CharacterModel.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIScreen.h"
#include "shop/HelmetModelPreviewFactory.h"
#include "shop/Helmets.h"
#include "shop/TrialManager.h"
#include "ui/UiFixture.h"
#include "ui/framework/UIModelController.h"

namespace {

using namespace engine;
using Screen = UIModelController::ModelScreen;
using Type = Characters::CharacterType;

// The controller is fetched only after the base set-up has built the UI it belongs to, and a
// missing one fails the set-up before a test can use it.
struct ModelControllerTest : uitest::UiFixture {
    UIModelController* models = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(Characters::LoadFile());
        models = UIModelController::Instance();
        ASSERT_NE(models, nullptr);
    }
    // A model hangs directly under its anchor, so the number of children is the number of models
    // standing there.
    static int Count(const Transform* anchor) { return anchor->childCount(); }
    static Animation* AnimationOf(GameObject* model) {
        return model->GetComponentInChildren<CharacterModel>(true)->GetAnimation();
    }
};

TEST_F(ModelControllerTest, ACelebrationModelStandsBesideTheCachedOneAndTheNextModelClearsBoth) {
    GameObject* gameOver = models->ActivateGameOverModel(nullptr);
    ASSERT_NE(gameOver, nullptr);
    // The controller keeps this model in its cache slot; the celebration model made next is added
    // without emptying that slot's anchor.
    EXPECT_EQ(models->_cachedActiveModel.Get(), gameOver);
    GameObject* cheer =
        models->ShowCharacterInCelebration(Type::frank, 0, Screen::CelebrationCharacterUnlock);
    ASSERT_NE(cheer, nullptr);
    EXPECT_EQ(Count(models->GameOverAnchor), 1) << "the game-over model stays";
    EXPECT_EQ(Count(models->CelebrationPopupAnchor), 1);
    EXPECT_FALSE(models->isShownInCelebrate) << "the mark lasts for one model";
    // The model takes over the layer of the anchor it stands on.
    EXPECT_EQ(cheer->layer(), models->CelebrationPopupAnchor->gameObject()->layer());

    // An ordinary activation is the opposite case: it empties the other anchors before its own
    // model goes to the tutorial popup's anchor.
    models->ActivateTrailRoleModel(Type::slick, 0);
    EXPECT_EQ(Count(models->GameOverAnchor), 0);
    EXPECT_EQ(Count(models->CelebrationPopupAnchor), 0);
    EXPECT_EQ(Count(models->TutorialPopupAnchor), 1);
    // Null is the expected result here, and the helmet screen is still recorded as the one last
    // activated.
    EXPECT_EQ(models->ActivateHelmetModel(), nullptr) << "the helmet screen makes no model";
    EXPECT_EQ(models->_currentActivatedScreenModel, Screen::Helms);
}

TEST_F(ModelControllerTest, RaceModelsOfSeveralPlacingsStandSideBySidePlayingTheirEndClip) {
    // Each placing adds a model beside the earlier ones. They are cached in the order they were
    // made, so index 2 below is the model of rank 3.
    for (int rank = 1; rank <= 3; ++rank)
        ASSERT_NE(models->ActivateRaceGameOverModel(Type::slick, 0, rank, nullptr), nullptr);
    EXPECT_EQ(Count(models->GameOverAnchor), 3);
    ASSERT_EQ(models->_cachedActiveModels.size(), 3u);
    Animation* animation = AnimationOf(models->_cachedActiveModels[2].Get());
    EXPECT_TRUE(animation->IsPlaying("race_end"));
    Frames(100);  // 1.5 s end clip, then the idle one
    EXPECT_TRUE(animation->IsPlaying("race_idle"));
    // Starts the end clip again on the models already standing; the animation pointer taken
    // earlier is still the one checked.
    models->ActivateRaceGameoverModels();
    EXPECT_TRUE(animation->IsPlaying("race_end"));
    models->ClearModels(true);
    EXPECT_EQ(Count(models->GameOverAnchor), 0);
    EXPECT_FALSE(models->isShownInRaceGameover);
}

TEST_F(ModelControllerTest, ModelsScaleByTheTableOverTheDeviceRateTimesThePixelAdjustment) {
    struct Case {
        int screenWidth;
        Screen screen;
        float configured;
    };
    const Case cases[] = {{1080, Screen::Character, 21.0f},
                          {2160, Screen::Character, 21.0f},
                          {1080, Screen::SaveMe, 21.0f},
                          {2160, Screen::TrialRolePopup, 18.0f}};
    for (const Case& c : cases) {
        // The size has to be set before the model is made, as the scale is worked out then. The
        // height follows at 16:9, so 2160 goes with 3840.
        ui::UIScreen::SetSize(c.screenWidth, c.screenWidth * 16 / 9);
        GameObject* go = models->_ActivateModel("slick", 0, c.screen);
        ASSERT_NE(go, nullptr);
        const float adjustment = static_cast<float>(c.screenWidth) / 1080.0f;
        EXPECT_NEAR(go->transform()->localScale().x, c.configured / 1.121f * adjustment, 1e-4f)
            << c.screenWidth;
    }
    // The screen size is not part of the controller, so it is put back by hand for whatever runs
    // next.
    ui::UIScreen::SetSize(1080, 1920);
}

// The mark isAnimationPlaying covers the whole sequence, not one clip: it is up from the jump and
// through the dance, and falls only when the sequence is over.
TEST_F(ModelControllerTest, TheHighScoreModelCheersThroughItsClips) {
    GameObject* go = models->ShowCharacterInCelebration(Type::slick, 0, Screen::CelebrationHighScore);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(models->isAnimationPlaying);
    Animation* animation = AnimationOf(go);
    EXPECT_TRUE(animation->IsPlaying("celebrate_jump"));
    Frames(80);  // past the 1.2 s first clip
    EXPECT_TRUE(animation->IsPlaying("celebrate_dance"));
    Frames(160);
    EXPECT_FALSE(models->isAnimationPlaying);
}

TEST_F(ModelControllerTest, TheHighScoreModelIsThePlayersOwnRunnerWhateverTheCallerNames) {
    // Names the body a model currently wears, or gives an empty string if there is no model or no
    // body.
    const auto body = [](GameObject* go) {
        CharacterModel* cm = go != nullptr ? go->GetComponentInChildren<CharacterModel>(true) : nullptr;
        return cm != nullptr && cm->currentRender != nullptr ? cm->currentRender->name() : std::string();
    };
    // The player's runner is frank while the caller asks for slick, so the two sources give
    // different answers. The unlock celebrations that follow do honour the caller's type and
    // supply the bodies to compare with.
    GameDataInfo::Instance().SetCurrentCharacter(static_cast<int>(Type::frank));
    const std::string cheering =
        body(models->ShowCharacterInCelebration(Type::slick, 0, Screen::CelebrationHighScore));
    const std::string frank =
        body(models->ShowCharacterInCelebration(Type::frank, 0, Screen::CelebrationCharacterUnlock));
    const std::string slick =
        body(models->ShowCharacterInCelebration(Type::slick, 0, Screen::CelebrationCharacterUnlock));
    // If both characters had the same body, the comparison after this would prove nothing.
    ASSERT_NE(frank, slick);
    EXPECT_EQ(cheering, frank);
}

TEST_F(ModelControllerTest, TrialModelsPlayTheTrialClipsAndPauseWithThePopup) {
    // The trial supplies the clips, so the manager and its current trial must exist before the
    // model is activated.
    TrialManager* trials = GameObject::Create("Trials")->AddComponent<TrialManager>();
    TrialInfo trial;
    trial.type = TrialType::Character;
    trial.idel = AnimationClipLibrary::Find("MenuModel", "try_idel");
    trial.alert = AnimationClipLibrary::Find("MenuModel", "try_alert");
    trials->currentTrialInfo = trial;
    GameObject* go = models->ActivateTrailHelmetModel(Helmets::HelmType::normal);
    ASSERT_NE(go, nullptr);
    Animation* animation = AnimationOf(go);
    EXPECT_TRUE(animation->IsPlaying("try_idel"));
    // Putting the popup away both stops the clip and switches the anchor off; bringing it back
    // starts the same clip again.
    models->ActivateTutorialPopup(false);
    EXPECT_FALSE(animation->isPlaying()) << "the popup's models stand still while it is away";
    EXPECT_FALSE(models->TutorialPopupAnchor->gameObject()->activeSelf());
    models->ActivateTutorialPopup(true);
    EXPECT_TRUE(animation->IsPlaying("try_idel"));

    trials->currentTrialInfo.reset();  // no character trial: the clips are not touched
    CharacterModel* model = go->GetComponentInChildren<CharacterModel>(true);
    // The clip was playing just before, so its stillness after both calls shows that the first
    // stopped it and that the second, finding no trial, started nothing.
    model->StopTryAnimations();
    model->StartTryAnimation();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(ModelControllerTest, AHelmetWithoutAMenuSetupIsLoggedAndNothingChanges) {
    ASSERT_TRUE(Helmets::Load());
    GameObject* go = models->_ActivateModel("slick", 0, Screen::Character);
    HelmetModelPreviewFactory* factory =
        GameObject::Create("Helmets")->AddComponent<HelmetModelPreviewFactory>();
    CharacterModel* model = go->GetComponentInChildren<CharacterModel>(true);
    // The change is refused before it touches the model: the log names the failed lookup, and
    // currentHelmet is still null.
    factory->ChangeHelmet(Helmets::HelmType::normal, model->GetHelmetRoot(), model->GetAnimation(), true,
                          Helmet::HelmAbility::None);
    EXPECT_TRUE(Logged("could not find sample player model for"));
    EXPECT_EQ(model->currentHelmet, nullptr);
}

}  // namespace
