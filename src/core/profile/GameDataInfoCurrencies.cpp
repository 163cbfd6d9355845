// Currencies, characters, outfits and attributes of the player profile.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/catalogue/CharacterThemes.h"
#include "core/profile/GameDataInfo.h"
#include "decoration/Blackboard.h"
#include "decoration/DataBase.h"
#include "engine/core/Debug.h"
#include "meta/TasksManager.h"
#include "shop/CharacterScreenManager.h"
#include "track/Upgrades.h"
#include "ui/framework/NotificationsObserver.h"

using engine::Debug;
using CharacterType = Characters::CharacterType;

namespace {

std::string Name(CharacterType type) {
    return engine::EnumToString(type);
}

// An amount taken away, kept inside the integer range.
int SubtractSaturated(int value, int amount) {
    const int64_t difference = static_cast<int64_t>(value) - amount;
    return static_cast<int>(std::clamp<int64_t>(difference, INT_MIN, INT_MAX));
}

}  // namespace

// ---- Currencies ----

void GameDataInfo::SetAmountOfCoins(int value) {
    _amountOfCoins = std::max(value, 0);
    _dirty = true;
    onCoinsChanged.Invoke();
}

void GameDataInfo::SetAmountOfKeys(int value) {
    _amountOfKeys = std::max(value, 0);
    _dirty = true;
    onKeysChanged.Invoke();
}

// Adds a single key through SetAmountOfKeys rather than to the field, so the floor at 0, the dirty
// mark and the key event all apply.
void GameDataInfo::AddSaveGemToUnlock() {
    SetAmountOfKeys(AddSaturated(_amountOfKeys, 1));
}

// Writes both balances directly, so neither onCoinsChanged nor onKeysChanged fires from here,
// unlike the two setters.
void GameDataInfo::Compensate(int coins, int keys) {
    _amountOfCoins = AddSaturated(_amountOfCoins, coins);
    _amountOfKeys = AddSaturated(_amountOfKeys, keys);
    _isFirstOpenUpdate = true;
    // Ownership is worked out from the catalogue price and not stored, so the selected character
    // may no longer count as owned. In that case the selection falls back to character 0.
    if (!IsCharacterTypeUnlock(static_cast<CharacterType>(_currentCharacter))) _currentCharacter = 0;
    _dirty = true;
}

// ---- Characters ----

void GameDataInfo::SetCurrentCharacter(int value) {
    WriteMarksOnChange(_currentCharacter, value);
}

// Gives writers a pointer into the vector, or null after logging when the character has no slot.
// The pointer holds only until the vector is resized, so use it at once and do not keep it.
int* GameDataInfo::CollectedSlot(CharacterType character) {
    const int index = static_cast<int>(character);
    if (index < 0 || index >= static_cast<int>(_collectedCharacterPrice.size())) {
        Debug::LogError("Player profile: character " + Name(character) + " has no collected amount");
        return nullptr;
    }
    return &_collectedCharacterPrice[static_cast<size_t>(index)];
}

// Ownership has no flag of its own: a character is owned when it is free or when its collected
// amount has reached the catalogue price. With a price of 50, 49 collected is locked and 50 is
// unlocked. Raising a price in the catalogue can therefore lock a character again.
bool GameDataInfo::IsCharacterTypeUnlock(CharacterType characterType) const {
    const Characters::Model* model = Characters::Find(characterType);
    if (model == nullptr) {
        Debug::LogError("Player profile: character " + Name(characterType) + " is not in the catalogue");
        return false;
    }
    // Free characters are settled before the collected amount is looked at, so they need no slot
    // in the price vector.
    if (model->unlockType == Characters::UnlockType::free) return true;
    return GetCollectedAmount(characterType) >= model->Price;
}

// Adding to the collected amount is also how a character becomes owned, since
// IsCharacterTypeUnlock compares this same amount with the price. An unknown character changes
// nothing and raises no event.
void GameDataInfo::CollectCharacterPrice(CharacterType characterType, int amount) {
    int* collected = CollectedSlot(characterType);
    if (collected == nullptr) return;
    *collected = AddSaturated(*collected, amount);
    NotificationsObserver::instance().NotifyNotificationDataChange();
    _dirty = true;
    // Raised last, so listeners that ask about ownership already see the added amount.
    OnSymbolCollected.Invoke(characterType);
}

void GameDataInfo::ResetCollectedCharacterPrice(CharacterType characterType) {
    int* collected = CollectedSlot(characterType);
    if (collected == nullptr) return;
    // Marked, unlike a plain reset: losing a character must survive a restart like gaining one.
    WriteMarksOnChange(*collected, 0);
}

// The read-only counterpart of CollectedSlot: an index outside the vector gives 0 without a log
// entry.
int GameDataInfo::GetCollectedAmount(CharacterType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(_collectedCharacterPrice.size())) return 0;
    return _collectedCharacterPrice[static_cast<size_t>(index)];
}

int GameDataInfo::CharacterUnlockedNumber() const {
    int count = 0;
    for (CharacterType type : Characters::characterOrder) {
        if (IsCharacterTypeUnlock(type)) ++count;
    }
    return count;
}

// Answers whether there is anything to unlock or upgrade now, and stops at the first hit. It is
// not const because reading a tier may create the character's missing tier entry.
bool GameDataInfo::CanUnlockCharacterOrCTheme() {
    const Cultivate::Blackboard& rooms = Cultivate::Blackboard::Instance();
    const Cultivate::DataBase& decoration = Cultivate::DataBase::Instance();
    for (int k = 0; k < static_cast<int>(_collectedCharacterPrice.size()); ++k) {
        const auto type = static_cast<CharacterType>(k);
        const Characters::Model* model = Characters::Find(type);
        // Checked before IsCharacterTypeUnlock, which would log an error for each slot that has no
        // catalogue entry.
        if (model == nullptr) continue;
        const bool owned = IsCharacterTypeUnlock(type);
        // A character bound to a room is judged by that room alone. It never reaches the price
        // tests in the other branch, even while its room is locked.
        if (const Cultivate::Room* room = rooms.IsBindWithRoom(type)) {
            if (decoration.HasRoomUnlocked(room->id) && !owned) return true;
        } else if (!owned) {
            // Strictly more than the price: a balance equal to it does not light the dot.
            if (model->unlockType == Characters::UnlockType::keys && model->Price < _amountOfKeys)
                return true;
            if (model->unlockType == Characters::UnlockType::coins && model->Price < _amountOfCoins)
                return true;
        }
        // Attribute upgrades count only for owned characters; for the others the unlock tests
        // above were the whole answer.
        if (!owned) continue;
        for (const Characters::CharacterAttribute& attribute : model->attributes) {
            const Upgrade* upgrade =
                Upgrades::Find(static_cast<int>(ConvertAttributeTypeToPropType(attribute.type)));
            if (upgrade == nullptr) continue;
            const int tier = GetTiersOfCurrentCharacter(type, attribute.type);
            if (tier >= attribute.max) continue;
            // The current tier is the index of the next step's price: at tier 2 with a maximum of
            // 5, the price asked for is getPrice(2). The maximum is tested first, so no price is
            // requested for a finished attribute.
            const int price = upgrade->getPrice(tier);
            if (price < 0) continue;  // no price ladder: nothing to buy
            // The currency is looked up per tier, so one attribute may cost coins at one step and
            // keys at another. Here a balance equal to the price is enough.
            const int balance = upgrade->getPriceType(tier) != 0 ? _amountOfKeys : _amountOfCoins;
            if (balance >= price) return true;
        }
    }
    return false;
}

// Adds the unlocked outfits of all characters to the number of owned characters. Outfits count
// whether or not their character is owned; 3 outfits and 2 owned characters give 5.
int GameDataInfo::HasUnlockedNumForCharacters() const {
    int count = 0;
    for (const auto& [type, outfits] : _characterThemesUnlocked)
        count = AddSaturated(count, static_cast<int>(outfits.size()));
    for (const auto& [type, model] : Characters::characterData) {
        if (IsCharacterTypeUnlock(type)) count = AddSaturated(count, 1);
    }
    return count;
}

// Totals the prices of the outfits still locked, over playable characters that have an outfit
// list. Outfit numbers start at 1 because 0 is the default look, so list entry i is asked about as
// i + 1.
int GameDataInfo::GetNeedFragmentsSum() const {
    int sum = 0;
    for (int k = 0; k < Characters::kPlayableCount; ++k) {
        const auto type = static_cast<CharacterType>(k);
        auto it = CharacterThemes::characterCustomThemes.find(type);
        if (it == CharacterThemes::characterCustomThemes.end()) continue;
        for (size_t i = 0; i < it->second.size(); ++i) {
            if (!IsThemeUnlockedForCharacter(type, static_cast<int>(i) + 1))
                sum = AddSaturated(sum, it->second[i].price);
        }
    }
    return sum;
}

// ---- Outfits ----

int GameDataInfo::currentThemeIndex() const {
    return GetIndexForLastSelectedTheme(static_cast<CharacterType>(_currentCharacter));
}

void GameDataInfo::SetCurrentThemeIndex(int value) {
    SetLastSelectedTheme(static_cast<CharacterType>(_currentCharacter), value);
}

// The default outfit is represented by having no entry. Choosing 0 or a negative index therefore
// only erases, and GetIndexForLastSelectedTheme then answers 0.
void GameDataInfo::SetLastSelectedTheme(CharacterType character, int themeIndex) {
    _lastSelectedThemes.erase(character);
    if (themeIndex > 0) _lastSelectedThemes[character] = themeIndex;
    _dirty = true;
}

int GameDataInfo::GetIndexForLastSelectedTheme(CharacterType character) const {
    auto it = _lastSelectedThemes.find(character);
    if (it == _lastSelectedThemes.end()) return 0;
    auto themes = CharacterThemes::characterCustomThemes.find(character);
    if (themes == CharacterThemes::characterCustomThemes.end()) return 0;
    // Outfit i from 1 is entry i - 1, so an index equal to the length is still an outfit; one below 0
    // (read from a damaged file) names none.
    if (it->second < 0 || it->second > static_cast<int>(themes->second.size())) return 0;
    return it->second;
}

void GameDataInfo::UnlockCharacterTheme(CharacterType character, int index) {
    std::vector<int>& unlocked = _characterThemesUnlocked[character];
    // An outfit that is already listed returns here, before the notification, the dirty mark and
    // the event. This keeps the list free of duplicates, which HasUnlockedNumForCharacters relies
    // on because it counts by list size.
    if (std::find(unlocked.begin(), unlocked.end(), index) != unlocked.end()) return;
    unlocked.push_back(index);
    NotificationsObserver::instance().NotifyNotificationDataChange();
    _dirty = true;
    OnCharacterOutfitUnlocked.Invoke(character);
}

bool GameDataInfo::IsThemeUnlockedForCharacter(CharacterType character, int index) const {
    // Outfit 0 is open for every character and needs no entry in the unlocked list.
    if (index == 0) return true;
    auto it = _characterThemesUnlocked.find(character);
    if (it == _characterThemesUnlocked.end()) return false;
    return std::find(it->second.begin(), it->second.end(), index) != it->second.end();
}

// ---- Attributes ----

PropType GameDataInfo::ConvertAttributeTypeToPropType(AttributeType type) {
    switch (type) {
        case AttributeType::CM:
            return PropType::coinmagnet;
        case AttributeType::DM:
            return PropType::doubleMultiplier;
        case AttributeType::DC:
            return PropType::doubleCoins;
        case AttributeType::FP:
            return PropType::flypack;
        default:
            return PropType::_notset;
    }
}

AttributeType GameDataInfo::ConvertPropTypeToAttributeType(PropType type) {
    switch (type) {
        case PropType::flypack:
            return AttributeType::FP;
        case PropType::coinmagnet:
            return AttributeType::CM;
        case PropType::doubleMultiplier:
            return AttributeType::DM;
        case PropType::doubleCoins:
            return AttributeType::DC;
        default:
            return AttributeType::NOTSET;
    }
}

// Builds a list of exactly kAttributeCount tiers from the catalogue minimums. Positions the
// catalogue does not describe stay 0, and so does the whole list for an unknown character.
std::vector<int> GameDataInfo::DefaultTiers(CharacterType character) {
    std::vector<int> tiers(kAttributeCount, 0);
    if (const Characters::Model* model = Characters::Find(character)) {
        for (size_t a = 0; a < model->attributes.size() && a < tiers.size(); ++a)
            tiers[a] = model->attributes[a].min;
    }
    return tiers;
}

// Finds the stored tier for writing or reading. An invalid attribute is logged, while a character
// without an entry gives null silently and no entry is created. The pointer leads into the stored
// vector, so use it before that vector can change.
int* GameDataInfo::TierOf(CharacterType character, AttributeType attribute) {
    const int index = static_cast<int>(attribute);
    if (index < 0 || index >= kAttributeCount) {
        Debug::LogError("Player profile: " + engine::EnumToString(attribute) +
                        " is not a character attribute");
        return nullptr;
    }
    auto it = _characterAttributeTiers.find(character);
    if (it == _characterAttributeTiers.end()) return nullptr;
    // Entries are fitted to four on load; one made by hand could be shorter.
    if (it->second.size() < static_cast<size_t>(kAttributeCount)) {
        // Only the missing tail is filled in: an entry holding two tiers keeps them and gains the
        // minimums at positions 2 and 3. This happens before the address is taken below, since
        // push_back may move the elements.
        const std::vector<int> mins = DefaultTiers(character);
        for (size_t a = it->second.size(); a < mins.size(); ++a)
            it->second.push_back(mins[a]);
    }
    return &it->second[static_cast<size_t>(index)];
}

// Creates the default entry before calling TierOf, which would otherwise return null for a new
// character. An invalid attribute still yields 0.
int GameDataInfo::GetTiersOfCurrentCharacter(CharacterType character, AttributeType attribute) {
    // A missing entry is the catalogue's default, recomputed the same way on every load: not marked.
    if (_characterAttributeTiers.count(character) == 0)
        _characterAttributeTiers[character] = DefaultTiers(character);
    const int* tier = TierOf(character, attribute);
    return tier == nullptr ? 0 : *tier;
}

int GameDataInfo::GetTiersOfCurrentShowCharacter(AttributeType attribute) {
    return GetTiersOfCurrentCharacter(CharacterScreenManager::Instance().CurrentShowCharacterType(),
                                      attribute);
}

void GameDataInfo::SetCurrentCharacterAttributeTier(CharacterType character, AttributeType attribute,
                                                    int value) {
    int* tier = TierOf(character, attribute);
    // A bought tier must survive a restart, so the store marks the profile.
    if (tier != nullptr) WriteMarksOnChange(*tier, value);
}

void GameDataInfo::IncreaseCurrentCharacterAttributeTier(CharacterType character, AttributeType attribute,
                                                         int amount) {
    // Unlike the getter, this does not create a missing entry, so one must already exist, for
    // example from an earlier GetTiersOfCurrentCharacter call.
    if (_characterAttributeTiers.count(character) == 0) {
        Debug::LogError("Trying to increase player attribute tiers for a non-consumable");
        return;
    }
    int* tier = TierOf(character, attribute);
    if (tier == nullptr) return;
    *tier = AddSaturated(*tier, amount);
    _dirty = true;
    OnCharacterAttributeTiersChanged.Invoke(character, attribute);
}

void GameDataInfo::IncreaseCurrentShowCharacterAttributeTier(AttributeType attribute, int amount) {
    IncreaseCurrentCharacterAttributeTier(CharacterScreenManager::Instance().CurrentShowCharacterType(),
                                          attribute, amount);
}

// Works on a copy of the tiers and falls back to the defaults, so the check adds no entry to the
// profile. One described attribute below its maximum is enough to answer false.
bool GameDataInfo::IsCharacterTypeAttributeFull(CharacterType characterType) const {
    auto it = _characterAttributeTiers.find(characterType);
    const std::vector<int> tiers =
        it != _characterAttributeTiers.end() ? it->second : DefaultTiers(characterType);
    const Characters::Model* model = Characters::Find(characterType);
    for (size_t a = 0; a < tiers.size(); ++a) {
        // A position the catalogue does not describe has no maximum to reach.
        if (model == nullptr || a >= model->attributes.size()) continue;
        if (tiers[a] < model->attributes[a].max) return false;
    }
    return true;
}

// Keeps no record of earlier reports: each call made while the character is full reports to the
// tasks again.
void GameDataInfo::CheckIfCompleteAllAttributesOfACharacter(CharacterType type) {
    if (IsCharacterTypeAttributeFull(type))
        TasksManager::Instance().PlayerDidThis(TaskTarget::CharacterAttributeFull, 1, -1);
}

int GameDataInfo::CharacterAttributeFullNumber() const {
    int count = 0;
    for (CharacterType type : Characters::characterOrder) {
        if (IsCharacterTypeAttributeFull(type)) ++count;
    }
    return count;
}

// ---- Attribute tokens ----

void GameDataInfo::IncreaseAttributeTokensAmount(AttributeType type, int amount) {
    // Tokens are tracked only for types already in the map, and nothing here adds a type. This
    // method logs an unknown type, while using or setting tokens ignores it and reading gives 0.
    auto it = _attributeTokenTypeAmounts.find(type);
    if (it == _attributeTokenTypeAmounts.end()) {
        Debug::LogError("Trying to increase upgrade Tokens amount for a non-consumable");
        return;
    }
    it->second = AddSaturated(it->second, amount);
    _dirty = true;
    OnAttributeTokensAmountChanged.Invoke(type);
}

void GameDataInfo::UseAttributeTokens(AttributeType type, int amount) {
    auto it = _attributeTokenTypeAmounts.find(type);
    if (it == _attributeTokenTypeAmounts.end()) return;
    it->second = SubtractSaturated(it->second, amount);
    _dirty = true;
    OnAttributeTokensAmountChanged.Invoke(type);
}

void GameDataInfo::SetAttributeTokenAmount(AttributeType type, int amount) {
    auto it = _attributeTokenTypeAmounts.find(type);
    if (it == _attributeTokenTypeAmounts.end()) return;
    // Replaces the amount outright, unlike the increase and use methods, which work from the
    // stored one.
    it->second = amount;
    _dirty = true;
    OnAttributeTokensAmountChanged.Invoke(type);
}

int GameDataInfo::GetAttributeTokenAmount(AttributeType type) const {
    auto it = _attributeTokenTypeAmounts.find(type);
    return it == _attributeTokenTypeAmounts.end() ? 0 : it->second;
}

int GameDataInfo::GetAttributeTokenAmountSum() const {
    int sum = 0;
    // The types are listed by hand, so a new token type must be added here to be part of the sum.
    for (AttributeType type : {AttributeType::CM, AttributeType::DC, AttributeType::DM, AttributeType::FP})
        sum = AddSaturated(sum, GetAttributeTokenAmount(type));
    return sum;
}
