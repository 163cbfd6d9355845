#pragma once

#include <string>
#include <vector>

#include "core/profile/PropType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

class GameStats;
class SlideinPowerupButton;

/// One panel of power-up buttons that slide in at the start of an endless run (the player's stock, or
/// one to buy for coins) and slide away after 5 seconds, at the jetpack's request, at game over or
/// when the save-me popup opens.
class SlideinPowerupHelper : public engine::Behaviour {
public:
    std::vector<SlideinPowerupButton*> powerupButtons;
    /// The kind offered by the button of the same index.
    std::vector<PropType> types;
    /// Whether the offered buttons are centred as a group.
    bool center = false;
    /// The first button's hidden and shown positions, and the step to the next button.
    engine::Vector3 positionOff{-100.0f, 170.0f, 0.0f};
    engine::Vector3 positionOn{50.0f, 170.0f, 0.0f};
    engine::Vector3 off{0.0f, 120.0f, 0.0f};
    bool _hasInited = false;
    engine::Vector3 curOff;
    engine::Vector3 curOn;
    /// Seconds until the offer hides.
    float showDuration = 0.0f;
    /// Raised when a score booster was used from a panel.
    static inline engine::Event<> OnScoreBoostActivated;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// Sets the buttons up at their hidden places.
    void InitHelper();
    /// Offers the buttons that pass their check, for 5 seconds.
    void ShowPowerups();
    void HidePowerups() { HidePowerups(false); }
    void HidePowerups(bool instant);
    void HidePowerup(bool instant, int index);
    /// A button was used: the booster or the head start starts, and one of the stock is used.
    void SlideinPowerupClicked(int index);
    void OnGameOver(GameStats& stats);
    void ScreenDidChange(const std::string& screenOrPopupName);

private:
    void HideForJetpack();
    void Unsubscribe();
    bool updating_ = false;
    bool subscribed_ = false;
};
