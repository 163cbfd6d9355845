/*
 * Runs the trial calendar: picks an offer from infos, lends its character or helmet, and puts the
 * player's own choice back afterwards. Awake fixes the start date and calls Check, which keeps the
 * offer the profile points at or has Next draw another. Begin notes the earlier choice and raises
 * a flag, and End or OnDisable undoes the loan only under that flag. The profile holds the
 * calendar position and the running day total, while currentTrialInfo is a copy of the chosen
 * record.
 */
#include "shop/TrialManager.h"

#include <algorithm>

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/AssetCodecs.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"
#include "shop/CharacterScreenManager.h"
#include "shop/HelmetManager.h"

namespace engine {

// One offer of the calendar: {"type": "Character", "characterType": "frank", "days": 2, "aim": 3, ...}.
template <>
struct FieldCodec<TrialInfo> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, TrialInfo& out, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a trial offer is an object of its fields, found " + v.dump());
            return false;
        }
        bool ok = true;
        // A missing key is no error and keeps the member's present value. The read stands before
        // "&& ok", so later fields are still read and can report their own errors after one has
        // failed.
        auto field = [&](const char* key, auto& member) {
            if (auto it = v.find(key); it != v.end())
                ok = FieldCodec<std::decay_t<decltype(member)>>::Read(*it, member, ctx) && ok;
        };
        field("type", out.type);
        field("characterType", out.characterType);
        field("characterThemeId", out.characterThemeId);
        field("helmetType", out.helmetType);
        field("days", out.days);
        field("aim", out.aim);
        field("taskAim", out.taskAim);
        field("icon", out.icon);
        field("idel", out.idel);
        field("alert", out.alert);
        return ok;
    }
};

}  // namespace engine

namespace {

engine::Ref<TrialManager> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<TrialManager>("TrialManager")
        .Field("infos", &TrialManager::infos)
        .Field("year", &TrialManager::year)
        .Field("month", &TrialManager::month)
        .Field("day", &TrialManager::day)
        .Field("isContinue", &TrialManager::isContinue);
    return true;
}();

// The most records the calendar looks at before it gives up.
constexpr int kMaxTries = 4;

}  // namespace

TrialManager* TrialManager::Instance() {
    // Finds a manager whose Awake has not run yet. None is created here, so callers must expect
    // null.
    if (!registered) registered = engine::Object::FindObjectOfType<TrialManager>(true);
    return registered.Get();
}

void TrialManager::Awake() {
    if (!registered) registered = this;
    // Must come before Check, because Expired and Next count from this date.
    begainDateTime = engine::DateTime(year, month, day, engine::DateTimeKind::Utc);
    Check();
}

void TrialManager::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

// Takes an unowned trial item out of the player's selection. Begin writes a lent helmet into the
// profile, so a loan that was cut short may still be selected. An owned character does not end the
// loop, which goes on to look for the helmet; a helmet match ends it either way.
void TrialManager::OnEnable() {
    GameDataInfo& profile = GameDataInfo::Instance();
    const auto current = static_cast<Characters::CharacterType>(profile.currentCharacter());
    const int outfit = profile.currentThemeIndex();
    for (const TrialInfo& info : infos) {
        if (info.type == TrialType::Character && info.characterType == current &&
            info.characterThemeId == outfit) {
            // Outfit 0 stands for the character itself, so ownership of the character counts; a
            // higher number asks for that outfit. Here the outfit is already 0 and needs no reset,
            // unlike in the next branch.
            if (outfit == 0 && !profile.IsCharacterTypeUnlock(current)) {
                profile.SetCurrentCharacter(static_cast<int>(Characters::CharacterType::slick));
                return;
            }
            if (outfit > 0 && !profile.IsThemeUnlockedForCharacter(current, outfit)) {
                profile.SetCurrentCharacter(static_cast<int>(Characters::CharacterType::slick));
                profile.SetCurrentThemeIndex(0);
                return;
            }
        } else if (info.type == TrialType::Helmet && info.helmetType == profile.currentHelmet()) {
            if (!HelmetManager::Instance().isHelmetUnlocked(info.helmetType))
                profile.SetCurrentHelmet(Helmets::HelmType::normal);
            return;
        }
    }
}

// Undoes a loan still running when the manager is switched off. Unlike End, it neither marks the
// trial as used nor saves the profile.
void TrialManager::OnDisable() {
    GameDataInfo& profile = GameDataInfo::Instance();
    if (IsTestChar) {
        IsTestChar = false;
        profile.SetCurrentCharacter(static_cast<int>(preCharacter));
        profile.SetCurrentThemeIndex(preCharacterSkin);
    }
    if (IsTestHelm) {
        IsTestHelm = false;
        profile.SetCurrentHelmet(preHelmet);
    }
}

// After End has set preUseTryRole, a standing offer no longer counts here.
bool TrialManager::CheckOnMainScreen() const {
    return currentTrialInfo.has_value() && !preUseTryRole;
}

// An offer is valid while the player lacks its item. Dates play no part; Expired judges those.
bool TrialManager::CheckTrialValidly(const std::optional<TrialInfo>& info) {
    if (!info) return false;
    GameDataInfo& profile = GameDataInfo::Instance();
    if (info->type == TrialType::Helmet) return !HelmetManager::Instance().isHelmetUnlocked(info->helmetType);
    if (info->characterThemeId == 0) return !profile.IsCharacterTypeUnlock(info->characterType);
    return !profile.IsThemeUnlockedForCharacter(info->characterType, info->characterThemeId);
}

// The standing offer comes first, then the earliest valid record in list order, whatever its
// dates. The result is a copy.
std::optional<TrialInfo> TrialManager::SelectValidlyTrialInfo() const {
    if (CheckTrialValidly()) return currentTrialInfo;
    for (const TrialInfo& info : infos)
        if (CheckTrialValidly(info)) return info;
    return std::nullopt;
}

bool TrialManager::IsCurrentCharacterTrial(Characters::CharacterType type, int themeId) const {
    return currentTrialInfo && currentTrialInfo->type == TrialType::Character &&
           currentTrialInfo->characterType == type && currentTrialInfo->characterThemeId == themeId;
}

bool TrialManager::IsCurrentHelmetTrial(Helmets::HelmType helmType) const {
    return currentTrialInfo && currentTrialInfo->type == TrialType::Helmet &&
           currentTrialInfo->helmetType == helmType;
}

// Searches the whole calendar and ignores the outfit, while IsCurrentCharacterTrial looks at the
// standing offer and needs both to match.
bool TrialManager::HasTrialCharacter(Characters::CharacterType type) const {
    return std::any_of(infos.begin(), infos.end(), [type](const TrialInfo& i) {
        return i.type == TrialType::Character && i.characterType == type;
    });
}

bool TrialManager::HasHelmetTrial(Helmets::HelmType helmType) const {
    return std::any_of(infos.begin(), infos.end(), [helmType](const TrialInfo& i) {
        return i.type == TrialType::Helmet && i.helmetType == helmType;
    });
}

// Does nothing without a standing offer. The flag raised here tells End and OnDisable which choice
// to put back.
void TrialManager::Begin() {
    if (!currentTrialInfo) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    const TrialInfo& trial = *currentTrialInfo;
    if (trial.type == TrialType::Helmet) {
        IsTestHelm = true;
        // Has to be read before the next line overwrites it in the profile.
        preHelmet = profile.currentHelmet();
        profile.SetCurrentHelmet(trial.helmetType);
        return;
    }
    IsTestChar = true;
    preCharacter = static_cast<Characters::CharacterType>(profile.currentCharacter());
    preCharacterSkin = profile.currentThemeIndex();
    // Only the runner's model changes: the profile keeps the player's own choice.
    auto found = Characters::characterData.find(trial.characterType);
    // Without a catalogue record, a runner or a model the swap is skipped, but the flag stays up
    // and End still does its part.
    Character* runner = Character::Instance();
    if (found != Characters::characterData.end() && runner != nullptr && runner->characterModel != nullptr)
        runner->characterModel->ChangeCharacterModel(found->second.modelName, trial.characterThemeId, false);
}

// The flags are cleared on the way, so a second call changes nothing. Both branches set
// preUseTryRole, which CheckOnMainScreen reads.
void TrialManager::End() {
    GameDataInfo& profile = GameDataInfo::Instance();
    if (IsTestChar) {
        IsTestChar = false;
        preUseTryRole = true;
        CharacterScreenManager::Instance().SelectCharacter(preCharacter, preCharacterSkin);
        profile.SaveIfDirty();
    }
    if (IsTestHelm) {
        IsTestHelm = false;
        preUseTryRole = true;
        profile.SetCurrentHelmet(preHelmet);
        profile.SaveIfDirty();
    }
}

// Null also covers -1, the index Next stores when no offer is left. An index must lie below both
// NUMBER_OF_TRIALS and the list size.
const TrialInfo* TrialManager::Slot(int index) const {
    if (index < 0 || index >= NUMBER_OF_TRIALS || index >= static_cast<int>(infos.size())) return nullptr;
    return &infos[static_cast<size_t>(index)];
}

// The day total runs from the calendar's start to the end of the current offer: a start on 1 March
// and a total of 5 give 6 March.
engine::DateTime TrialManager::OfferEnd() const {
    return begainDateTime.AddDays(GameDataInfo::Instance().totalTrialDays());
}

// The comparison is strict, so an offer is still running at the exact moment of its end.
bool TrialManager::Expired() const {
    return OfferEnd() < engine::Clock::UtcNow();
}

// Keeps the stored offer if it is still running and its item is not owned. Otherwise Next drops
// the copy made here and draws again.
void TrialManager::Check() {
    const TrialInfo* standing = Slot(GameDataInfo::Instance().currentTrialIndex());
    if (standing != nullptr) {
        currentTrialInfo = *standing;
        if (!Expired() && CheckTrialValidly()) return;
    }
    Next();
}

// With isContinue an offer starts on the day it is drawn; without it the offers follow one another
// on fixed dates from the start. Either way the search gives up after kMaxTries unusable records.
void TrialManager::Next() {
    GameDataInfo& profile = GameDataInfo::Instance();
    currentTrialInfo.reset();
    if (infos.empty()) {
        engine::Debug::LogWarning("TrialManager: the trial calendar holds no offer");
    } else if (isContinue) {
        for (int tries = 0; tries < kMaxTries; ++tries) {
            const TrialInfo* info = Slot(profile.NextTrial());
            if (info == nullptr || !CheckTrialValidly(*info)) continue;
            // Rebuilds the total from today, so idle time is not charged to the offer: 3 days
            // after the start, a 2-day offer gives 3 + 2 = 5 and ends 2 days after today's
            // midnight. A start date still ahead counts as 0.
            const int sinceBegin = (engine::Clock::UtcNow().Date() - begainDateTime).Days();
            profile.SetTotalTrialDays(std::max(0, sinceBegin) + std::max(1, info->days));
            currentTrialInfo = *info;
            return;
        }
    } else {
        for (int invalid = 0; invalid < kMaxTries;) {
            // A record uses up its days even when it is then skipped, which keeps later offers on
            // their dates. A total of 4 and a 2-day record give 6.
            const TrialInfo* info = Slot(profile.NextTrial());
            // A record of no days would never move the calendar on: it counts one.
            profile.SetTotalTrialDays(GameDataInfo::AddSaturated(
                profile.totalTrialDays(), info != nullptr ? std::max(1, info->days) : 1));
            // Missing and owned records count towards the limit. Expired ones do not, so the loop
            // can pass through many of them to catch up with today; each pass adds at least one
            // day.
            if (info == nullptr || !CheckTrialValidly(*info)) {
                ++invalid;
                continue;
            }
            currentTrialInfo = *info;
            // The new total must be stored before this test, since OfferEnd reads it from the
            // profile.
            if (!Expired()) return;
            currentTrialInfo.reset();
        }
    }
    // Reached with an empty calendar or when the tries are used up. The index -1 makes Slot return
    // null, so the next Check goes straight to Next.
    nothingElse = true;
    currentTrialInfo.reset();
    profile.SetCurrentTrialIndex(-1);
}
