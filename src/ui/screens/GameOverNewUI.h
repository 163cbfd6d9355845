#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "shop/TrialInfo.h"
#include "ui/screens/IGameOverUI.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
namespace ui {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class CheckRewardAdOfIconColor;

/// The game-over screen's offers part in use: the run's coins as a claim or doubled for a video, then
/// a character trial for a video or the lottery, and the close button.
class GameOverNewUI : public engine::Behaviour, public IGameOverUI {
public:
    /// The lower panel: claim and double.
    engine::GameObject* downGo = nullptr;
    engine::Animation* downAnim = nullptr;
    engine::GameObject* claimGo = nullptr;
    engine::ui::Graphic* graphic_claim = nullptr;
    engine::ParticleSystem* ps_claim = nullptr;
    engine::GameObject* doubleViewGo = nullptr;
    engine::ui::Button* doubleViewButton = nullptr;
    engine::ui::Graphic* graphic_double = nullptr;
    engine::ui::Text* label_double = nullptr;
    CheckRewardAdOfIconColor* doubleRewardAdOfIconColor = nullptr;
    /// The upper panel: trial and lottery.
    engine::GameObject* upGo = nullptr;
    engine::GameObject* tryCharacterGo = nullptr;
    engine::ui::Image* tryIcon = nullptr;
    engine::ParticleSystem* ps_try = nullptr;
    CheckRewardAdOfIconColor* tryRewardAdOfIconColor = nullptr;
    engine::GameObject* lotteryGo = nullptr;
    engine::ParticleSystem* ps_lotter_try = nullptr;
    CheckRewardAdOfIconColor* lotteryRewardAdOfIconColor = nullptr;
    /// The close button (it pushes the main menu).
    engine::GameObject* closeGo = nullptr;
    /// The taps of the buttons.
    engine::ui::Button* claimButton = nullptr;
    engine::ui::Button* tryButton = nullptr;
    engine::ui::Button* lotteryButton = nullptr;

    bool showTryRole = false;
    /// Never set in this game: no confirmation popup stands over the offer.
    bool showConfirmPopup = false;
    /// The bonus coins offered for the video.
    int gameOverDoubleCoinView = 0;
    GameOverScreen* gameOverScreen = nullptr;
    /// The trial offered.
    std::optional<TrialInfo> trialInfo;

    void OnEnable() override;
    void OnDisable() override;

    void Init(GameOverScreen* screen) override;
    void Show() override;
    void Hide() override;
    void RefreshUI(bool showTry, int coins) override;
    void AfterTryCharacter() override;
    void AfterDoubleCoins(int coins) override;
    bool FootAutoShow() override { return false; }

    void OnClaimClick();
    void OnDoubleClick();
    void OnTryClick();
    void OnLotteryClick();
    /// Hides the lower panel, then the footer, the close button and (after a claim) the upper panel.
    void HideDown(bool isClickDouble);
    /// Shows the upper panel with the trial when one is valid, else the lottery.
    void ShowUpGo(bool showTry);

private:
    engine::Routine ShowDown();
    engine::Routine ClaimEffect();
    engine::Routine ScaleUp(float from, float to, float duration, bool hideAtEnd);
    void OnLotteryPlayed();
    void FooterThenClose(bool showUp);
    bool connected_ = false;
};
