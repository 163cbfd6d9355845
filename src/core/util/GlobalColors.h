#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "core/util/ButtonColorScheme.h"
#include "engine/core/Object.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Color32.h"

/// The button colour schemes and the shared action colours.
class GlobalColors {
public:
    /// The big footer button while it plays or resumes.
    static constexpr engine::Color32 FOOTER_BIG_PLAY_RESUME_COLOR{70, 157, 42, 255};
    /// The big footer button while it waits.
    static constexpr engine::Color32 FOOTER_BIG_WAIT_COLOR{118, 118, 118, 255};
    /// A primary action button at rest.
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR{70, 157, 43, 255};
    /// A primary action button while pressed.
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR_LIGHT{139, 194, 62, 255};
    /// A primary action button while selected.
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
    /// A primary action button while not available.
    static constexpr engine::Color32 PRIMARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
    /// A tertiary action button at rest.
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR{54, 137, 190, 255};
    /// A tertiary action button while pressed.
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR_LIGHT{183, 227, 245, 112};
    /// A tertiary action button while selected.
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
    /// A tertiary action button while not available.
    static constexpr engine::Color32 TERTIARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
    /// A footer shop button at rest.
    static constexpr engine::Color32 FOOTER_ACTION_COLOR{239, 239, 239, 255};
    /// A footer shop button while pressed.
    static constexpr engine::Color32 FOOTER_ACTION_COLOR_LIGHT{255, 255, 255, 255};
    /// A footer shop button while selected.
    static constexpr engine::Color32 FOOTER_ACTION_COLOR_SELECTED{255, 174, 0, 255};
    /// A footer shop button while not available.
    static constexpr engine::Color32 FOOTER_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};

    /// The schemes by button kind number: 0 Custom (no colours), 1 Primary, 2 Tertiary, 3 Footer_shop.
    /// The kinds are the UI's button type enum, which keeps its own numbering.
    static const std::array<std::optional<ButtonColorScheme>, 4>& buttonColorData();

    /// The scheme of a button kind; a kind without one logs "No color scheme for button type: " with the
    /// kind's name and the owner's name, and gives the Custom scheme.
    template <class ButtonType>
    static ButtonColorScheme GetButtonColorScheme(ButtonType buttonType, const engine::Object* owner);

private:
    static ButtonColorScheme SchemeOrCustom(int kind, const std::string& kindName,
                                            const engine::Object* owner);
};

template <class ButtonType>
ButtonColorScheme GlobalColors::GetButtonColorScheme(ButtonType buttonType, const engine::Object* owner) {
    static_assert(std::is_enum_v<ButtonType> || std::is_integral_v<ButtonType>, "a button kind is an enum");
    const int kind = static_cast<int>(buttonType);
    std::string name;
    if constexpr (engine::EnumNames<ButtonType>) {
        name = engine::EnumToString(buttonType);
    } else {
        name = std::to_string(kind);
    }
    return SchemeOrCustom(kind, name, owner);
}
