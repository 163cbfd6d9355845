#pragma once

#include <optional>
#include <vector>

#include "core/catalogue/Characters.h"
#include "engine/core/Behaviour.h"
#include "engine/lang/DateTime.h"
#include "shop/Helmets.h"
#include "shop/TrialInfo.h"

/// The calendar of character and helmet trial offers, the offer standing now and the trial run it
/// starts. The trial popups that read it come with the trial screens.
class TrialManager : public engine::Behaviour {
public:
    /// The number of trial slots.
    static constexpr int NUMBER_OF_TRIALS = 3;

    /// The offers of the calendar; the first three are used.
    std::vector<TrialInfo> infos;
    /// The begin date of the calendar.
    int year = 2019;
    int month = 1;
    int day = 1;
    /// Rolling mode: a new offer starts the day it is taken; otherwise the calendar keeps its dates.
    bool isContinue = true;
    /// The begin date at 00:00 UTC, built when the object is created.
    engine::DateTime begainDateTime;
    /// The offer standing now, or none.
    std::optional<TrialInfo> currentTrialInfo;
    /// A character trial run is on, and what it replaced.
    bool IsTestChar = false;
    Characters::CharacterType preCharacter = Characters::CharacterType::slick;
    int preCharacterSkin = 0;
    /// A helmet trial run is on, and the helmet it replaced.
    bool IsTestHelm = false;
    Helmets::HelmType preHelmet = Helmets::HelmType::notset;
    /// A trial run has just ended.
    bool preUseTryRole = false;
    /// No offer is left.
    bool nothingElse = false;

    /// The manager in the loaded scenes, or null when there is none.
    static TrialManager* Instance();
    /// Registers the first manager created, builds the begin date and finds the standing offer.
    void Awake() override;
    /// Puts back a trial character or helmet that a trial left as the profile's choice.
    void OnEnable() override;
    /// Ends a trial still in force by writing the profile's choice back directly.
    void OnDisable() override;
    void OnDestroy() override;

    /// Whether a character or helmet trial run is on.
    bool IsInTest() const { return IsTestChar || IsTestHelm; }
    /// An offer stands and no trial run has just ended.
    bool CheckOnMainScreen() const;
    /// Whether the offer's item is still not owned (false for none).
    static bool CheckTrialValidly(const std::optional<TrialInfo>& info);
    /// The same for the standing offer.
    bool CheckTrialValidly() const { return CheckTrialValidly(currentTrialInfo); }
    /// The standing offer when valid, else the first valid record of the calendar, else none.
    std::optional<TrialInfo> SelectValidlyTrialInfo() const;
    /// Whether the standing offer is that character and outfit.
    bool IsCurrentCharacterTrial(Characters::CharacterType type, int themeId) const;
    /// Whether the standing offer is that helmet.
    bool IsCurrentHelmetTrial(Helmets::HelmType helmType) const;
    /// Whether some record offers that character (any outfit).
    bool HasTrialCharacter(Characters::CharacterType type) const;
    /// Whether some record offers that helmet.
    bool HasHelmetTrial(Helmets::HelmType helmType) const;
    /// Starts a trial run of the standing offer.
    void Begin();
    /// Ends the trial run and puts back what it replaced.
    void End();
    /// Keeps the standing offer while it lasts and is valid, else moves on.
    void Check();
    /// Moves the calendar to the next valid offer; none left ends the calendar.
    void Next();

private:
    /// The instant the standing offer ends.
    engine::DateTime OfferEnd() const;
    bool Expired() const;
    const TrialInfo* Slot(int index) const;
};
