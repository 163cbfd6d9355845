/*
 * Supplies the name tables that let key codes and touch phases be written to recordings as text
 * and read back. Each table specializes EnumTable for one enum. A source file that converts these
 * enums needs this header included before the first conversion, since a specialization must be
 * declared before the template is used for that type.
 */
#pragma once

#include <utility>

#include "engine/input/Input.h"
#include "engine/lang/EnumTable.h"

/// The text forms of key codes (as recorded input files write them).
template <>
struct engine::EnumTable<engine::KeyCode> {
    using K = engine::KeyCode;
    // Every KeyCode enumerator has an entry, spelled as in the enum, and a new key needs one too.
    // The names are part of the recording format: after a rename, saved lines with the old name
    // would no longer match. K::K further down is the enumerator K reached through the alias K.
    static constexpr std::pair<K, const char*> entries[] = {
        {K::None, "None"},
        {K::Backspace, "Backspace"},
        {K::Tab, "Tab"},
        {K::Return, "Return"},
        {K::Escape, "Escape"},
        {K::Space, "Space"},
        {K::Alpha0, "Alpha0"},
        {K::Alpha1, "Alpha1"},
        {K::Alpha2, "Alpha2"},
        {K::Alpha3, "Alpha3"},
        {K::Alpha4, "Alpha4"},
        {K::Alpha5, "Alpha5"},
        {K::Alpha6, "Alpha6"},
        {K::Alpha7, "Alpha7"},
        {K::Alpha8, "Alpha8"},
        {K::Alpha9, "Alpha9"},
        {K::A, "A"},
        {K::B, "B"},
        {K::C, "C"},
        {K::D, "D"},
        {K::E, "E"},
        {K::F, "F"},
        {K::G, "G"},
        {K::H, "H"},
        {K::I, "I"},
        {K::J, "J"},
        {K::K, "K"},
        {K::L, "L"},
        {K::M, "M"},
        {K::N, "N"},
        {K::O, "O"},
        {K::P, "P"},
        {K::Q, "Q"},
        {K::R, "R"},
        {K::S, "S"},
        {K::T, "T"},
        {K::U, "U"},
        {K::V, "V"},
        {K::W, "W"},
        {K::X, "X"},
        {K::Y, "Y"},
        {K::Z, "Z"},
        {K::UpArrow, "UpArrow"},
        {K::DownArrow, "DownArrow"},
        {K::RightArrow, "RightArrow"},
        {K::LeftArrow, "LeftArrow"},
        {K::Home, "Home"},
        {K::F1, "F1"},
        {K::F2, "F2"},
        {K::F3, "F3"},
        {K::F4, "F4"},
        {K::F5, "F5"},
        {K::F6, "F6"},
        {K::F7, "F7"},
        {K::F8, "F8"},
        {K::F9, "F9"},
        {K::F10, "F10"},
        {K::F11, "F11"},
        {K::F12, "F12"},
        {K::Menu, "Menu"},
        {K::Mouse0, "Mouse0"},
        {K::Mouse1, "Mouse1"},
        {K::Mouse2, "Mouse2"},
    };
};

/// The text forms of touch phases.
template <>
struct engine::EnumTable<engine::TouchPhase> {
    using P = engine::TouchPhase;
    // These spellings, capitals included, are the phase words of a touch line in a recording.
    static constexpr std::pair<P, const char*> entries[] = {{P::Began, "Began"},
                                                            {P::Moved, "Moved"},
                                                            {P::Stationary, "Stationary"},
                                                            {P::Ended, "Ended"},
                                                            {P::Canceled, "Canceled"}};
};
