/*
 * Draws a cheat panel once a frame and writes its edits straight into the GameDataInfo profile.
 * Each pass reads the current values from the profile, shows them through DevGui and stores what
 * comes back, so the panel itself remembers only the chosen character's id. The balances and the
 * character grid are drawn on every pass; the rows after the grid need a chosen character.
 */
#include "core/dev/DebugData.h"

#include <string>
#include <vector>

#include "core/catalogue/Characters.h"
#include "core/dev/DevGui.h"
#include "core/profile/AttributeType.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/core/GameObject.h"
#include "engine/lang/EnumTable.h"
#include "engine/lang/Parse.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/UIGuildNotify.h"

using namespace engine;

namespace {

Ref<DebugData> instance;

const bool registered = [] {
    ComponentRegistry::Register<DebugData>("DebugData");
    return true;
}();

Rect At(float x, float y, float w = 150.0f, float h = 40.0f) {
    return Rect(x, y, w, h);
}

}  // namespace

DebugData::DebugData() : id(static_cast<int>(Characters::CharacterType::none)) {}

// Keeps the panel it found and searches the scenes again whenever the kept reference gives null,
// so a failed search is not remembered.
DebugData* DebugData::Instance() {
    if (instance.Get() == nullptr) instance = Object::FindObjectOfType<DebugData>();
    return instance.Get();
}

int DebugData::StringParseToInt(const std::string& str, int /*def*/) {
    int value = 0;
    return TryParseInt(str, value) ? value : 0;
}

void DebugData::OnEnable() {
    Characters::LoadFile();
}

void DebugData::LateUpdate() {
    OnGUI();
}

void DebugData::OnGUI() {
    GameDataInfo& profile = GameDataInfo::Instance();
    DevGui::Begin();
    DevGui::SetStyle(Color::red());

    DevGui::Label(At(10, 10), "SetDatas");
    DevGui::Label(At(10, 50), "Coins:");
    // With nothing typed, the field returns the text it was given and the balance is written back
    // as it was. Typed text that is not an integer sets it to 0.
    profile.SetAmountOfCoins(StringParseToInt(
        DevGui::TextField("Coins:", At(160, 50), std::to_string(profile.amountOfCoins())), 0));
    DevGui::Label(At(10, 90), "Gems:");
    profile.SetAmountOfKeys(
        StringParseToInt(DevGui::TextField("Gems:", At(160, 90), std::to_string(profile.amountOfKeys())), 0));

    DevGui::Label(At(10, 130), "characterTokensAmount:");

    DevGui::Label(At(10, 210), "CharacterAttributeTier");
    std::vector<std::string> names;
    std::vector<Characters::CharacterType> types;
    for (const auto& entry : EnumTable<Characters::CharacterType>::entries) {
        if (entry.first == Characters::CharacterType::none) continue;
        names.emplace_back(entry.second);
        types.push_back(entry.first);
    }
    // The grid works with positions in the list, id with enum values. As `none` is left out of the
    // list the two can differ, so id is turned into a position here and back into a value after
    // the grid. An id that matches no entry leaves -1, which selects nothing.
    int selected = -1;
    for (size_t i = 0; i < types.size(); ++i) {
        if (static_cast<int>(types[i]) == id) selected = static_cast<int>(i);
    }
    // Four names a row, rounded up: 9 names give (9 + 3) / 4 = 3 rows, so a height of 120. The
    // rows after the grid then begin at 260 + 120 = 380, 10 below its lower edge.
    selected = DevGui::SelectionGrid(
        "CharacterAttributeTier", Rect(10, 250, 600, 40.0f * ((names.size() + 3) / 4)), selected, names, 4);
    id = selected >= 0 ? static_cast<int>(types[static_cast<size_t>(selected)])
                       : static_cast<int>(Characters::CharacterType::none);
    // Ends the pass until a character is chosen, which also hides the rows not tied to one, such
    // as the helmet and the skip buttons.
    if (id == static_cast<int>(Characters::CharacterType::none)) return;
    const auto character = static_cast<Characters::CharacterType>(id);

    float y = 260.0f + 40.0f * static_cast<float>((names.size() + 3) / 4);
    for (AttributeType attribute :
         {AttributeType::CM, AttributeType::DC, AttributeType::DM, AttributeType::FP}) {
        const std::string label = EnumToString(attribute);
        DevGui::Label(At(10, y, 60), label);
        const int tier = profile.GetTiersOfCurrentCharacter(character, attribute);
        // The attribute's name is also the field's name. DevGui matches typed text by name, so
        // each attribute needs its own.
        const std::string typed = DevGui::TextField(label, At(80, y, 80), std::to_string(tier));
        const int value = StringParseToInt(typed, tier);
        // Only a changed value is written, so an untouched row does not call the setter every
        // frame.
        if (value != tier) profile.SetCurrentCharacterAttributeTier(character, attribute, value);
        y += 40.0f;
    }

    DevGui::Label(At(10, y), "Helmet");
    if (DevGui::Button(At(160, y), "UnlockHelmet")) profile.UnlockHelmet();
    y += 40.0f;

    DevGui::Label(At(10, y), "Get Upgrade:");
    y += 40.0f;
    struct Stock {
        const char* label;
        PropType type;
    };
    for (const Stock& s :
         {Stock{"Sliver Chest", PropType::sliverChest}, Stock{"Head Sprint", PropType::headsprint},
          Stock{"Scorebooster", PropType::scorebooster}}) {
        DevGui::Label(At(10, y), s.label);
        DevGui::Label(At(160, y, 60), std::to_string(profile.GetUpgradeAmount(s.type)));
        // The button of each row shows "+1", so its name carries the row's label: a press of "Head
        // Sprint/+1" reaches that row alone.
        if (DevGui::Button(At(230, y, 60), "+1", std::string(s.label) + "/+1")) {
            profile.IncreaseUpgradeAmount(s.type, 1);
            if (s.type == PropType::sliverChest) {
                if (UIGuildNotify* guide = UIGuildNotify::Instance())
                    guide->OnStart(UIGuildNotify::Type::Once, 1);
            }
        }
        y += 40.0f;
    }

    DevGui::Label(At(10, y), "Skip Dialogue");
    if (DevGui::Button(At(160, y), "Skip", "Skip Dialogue/Skip")) profile.SetDialogueCompleted(true);
    y += 40.0f;
    DevGui::Label(At(10, y), "Skip Guild Start");
    if (DevGui::Button(At(160, y), "Skip", "Skip Guild Start/Skip")) {
        // The guide may be absent; the tutorial flag is set either way.
        if (UIGuildNotify* guide = UIGuildNotify::Instance()) guide->OnEnd(UIGuildNotify::Type::Start, 0, 0);
        profile.SetTutorialCompleted(true);
    }
    y += 40.0f;
    DevGui::Label(At(10, y), "ClearCharacter");
    if (DevGui::Button(At(160, y), "Skip", "ClearCharacter/Skip")) {
        for (auto c : {Characters::CharacterType::frank, Characters::CharacterType::nijia,
                       Characters::CharacterType::spike}) {
            profile.ResetCollectedCharacterPrice(c);
        }
        profile.SetPendingRewards({});
    }
}
