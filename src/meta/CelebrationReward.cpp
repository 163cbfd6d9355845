/*
 * Converts a reward to and from one line of comma-separated text. Both directions use the same
 * order of twelve fields, so a field added to one must be added at the same place in the other.
 * Reading starts from the reset values, splits the text, then converts the pieces from left to
 * right.
 */
#include "meta/CelebrationReward.h"

#include <vector>

#include "engine/lang/Format.h"
#include "engine/lang/Parse.h"

namespace {

// Empty pieces are kept, including the one after a final comma: "a,b," gives "a", "b" and "". The
// pieces are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// A name, or the number of a named member: a number without a name would send later lookups astray.
template <engine::EnumNames E>
bool ReadMember(std::string_view piece, E& field) {
    E value{};
    if (!engine::TryParseEnum(piece, value)) return false;
    // Only a value listed in the table is stored. An origin of 9 is refused, since those entries
    // run from 0 to 3, and the field keeps its value.
    for (const auto& entry : engine::EnumTable<E>::entries) {
        if (entry.first == value) {
            field = value;
            return true;
        }
    }
    return false;
}

bool ReadNumber(std::string_view piece, int& field) {
    int value = 0;
    if (!engine::TryParseInt(piece, value)) return false;
    field = value;
    return true;
}

// The field's type picks the overload: Uid is 64-bit and comes here, the other numbers use the int
// version.
bool ReadNumber(std::string_view piece, int64_t& field) {
    int64_t value = 0;
    if (!engine::TryParseInt64(piece, value)) return false;
    field = value;
    return true;
}

}  // namespace

// Four of these values differ from the member initialisers: a new object has rewardType coins,
// helmType notset, powerupType flypack and attributeTokenType CM.
void CelebrationReward::ResetToDefaultValues() {
    CelebrationRewardOrigin = ::CelebrationRewardOrigin::Notset;
    rewardType = CelebrationRewardType::_notset;
    amount = 0;
    characterType = Characters::CharacterType::slick;
    characterThemeIndex = 0;
    helmType = Helmets::HelmType::normal;
    helmPower = Helmet::HelmAbility::None;
    powerupType = PropType::_notset;
    attributeTokenType = AttributeType::NOTSET;
    rank = 1;
    score = 0;
    Uid = 0;
}

std::string CelebrationReward::ToString() const {
    std::string text;
    // The comma after the last field makes the text split into thirteen pieces; the reader uses
    // the first twelve.
    auto add = [&text](const std::string& piece) {
        text += piece;
        text += ',';
    };
    add(engine::EnumToString(CelebrationRewardOrigin));
    add(engine::EnumToString(rewardType));
    add(engine::Format("{0}", amount));
    add(engine::EnumToString(characterType));
    add(engine::Format("{0}", characterThemeIndex));
    add(engine::EnumToString(helmType));
    add(engine::EnumToString(helmPower));
    add(engine::EnumToString(powerupType));
    add(engine::EnumToString(attributeTokenType));
    add(engine::Format("{0}", rank));
    add(engine::Format("{0}", score));
    add(engine::Format("{0}", Uid));
    return text;
}

bool CelebrationReward::PopulateFromString(std::string_view rewardAsString) {
    ResetToDefaultValues();
    if (rewardAsString.empty()) return true;
    const std::vector<std::string_view> p = SplitAtCommas(rewardAsString);
    // Guards the access to p[11] below; pieces after the twelfth are ignored.
    if (p.size() <= 11) return true;
    // The chain stops at the first bad piece, so that field and the later ones keep their reset
    // values.
    return ReadMember(p[0], CelebrationRewardOrigin) && ReadMember(p[1], rewardType) &&
           ReadNumber(p[2], amount) && ReadMember(p[3], characterType) &&
           ReadNumber(p[4], characterThemeIndex) && ReadMember(p[5], helmType) &&
           ReadMember(p[6], helmPower) && ReadMember(p[7], powerupType) &&
           ReadMember(p[8], attributeTokenType) && ReadNumber(p[9], rank) && ReadNumber(p[10], score) &&
           ReadNumber(p[11], Uid);
}
