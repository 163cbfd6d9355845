/*
 * Holds the button colour schemes in one table, built on first use, and picks from it by kind
 * number. The header's template turns the caller's enum into a number and a name, then calls
 * SchemeOrCustom.
 */
#include "core/util/GlobalColors.h"

#include "engine/core/Debug.h"

const std::array<std::optional<ButtonColorScheme>, 4>& GlobalColors::buttonColorData() {
    // The position in the table is the kind number, so reordering rows changes which buttons get
    // which colours.
    static const std::array<std::optional<ButtonColorScheme>, 4> table = {
        ButtonColorScheme{},
        ButtonColorScheme{PRIMARY_ACTION_COLOR_LIGHT, PRIMARY_ACTION_COLOR_SELECTED,
                          PRIMARY_ACTION_COLOR_UNAVAILABLE, PRIMARY_ACTION_COLOR},
        ButtonColorScheme{TERTIARY_ACTION_COLOR_LIGHT, TERTIARY_ACTION_COLOR_SELECTED,
                          TERTIARY_ACTION_COLOR_UNAVAILABLE, TERTIARY_ACTION_COLOR},
        ButtonColorScheme{FOOTER_ACTION_COLOR_LIGHT, FOOTER_ACTION_COLOR_SELECTED,
                          FOOTER_ACTION_COLOR_UNAVAILABLE, FOOTER_ACTION_COLOR},
    };
    return table;
}

ButtonColorScheme GlobalColors::SchemeOrCustom(int kind, const std::string& kindName,
                                               const engine::Object* owner) {
    const auto& table = buttonColorData();
    // The range is tested before indexing: kinds -1 and 4 both fall through to the log and the
    // Custom scheme.
    if (kind >= 0 && kind < static_cast<int>(table.size()) && table[static_cast<size_t>(kind)]) {
        return *table[static_cast<size_t>(kind)];
    }
    engine::Debug::LogError("No color scheme for button type: " + kindName + " " +
                            (owner != nullptr ? owner->name() : std::string("null")));
    // Entry 0 is filled in the table above, so this dereference holds.
    return *table[0];
}
