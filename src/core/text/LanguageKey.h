/*
 * Defines the numbered keys and the table that ties each one to its text form. The enum and the
 * table are two hand-kept lists: the enum gives code a typed key, and the EnumTable specialisation
 * gives the engine the matching name. Apart from the first member, each text is spelled exactly
 * like its enumerator.
 */
#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The keys of the enum-keyed string tables. The first member's text form is "NULL"; the C++ name
/// differs only because NULL is taken by the language.
enum class LanguageKey {
    NULL_ = 0,
    COVER_UI_PLAYBTN_LABEL = 1,
    COVER_UI_SHOP_LABEL = 2,
    CHARACTER_SCREEN_ATTRIBUTE_COIN_MAGNET = 3,
    CHARACTER_SCREEN_ATTRIBUTE_DOUBLE_COINS = 4,
    CHARACTER_SCREEN_ATTRIBUTE_DOUBLE_MULTIPLIER = 5,
    CHARACTER_SCREEN_ATTRIBUTE_JETPACK = 6,
    SETTING_POPUP_TITLE = 7,
    SETTING_POPUP_MUSIC = 8,
    SETTING_POPUP_EFFECTS = 9,
    ROOM_LIVINGROOM = 10,
    ROOM_BEDROOM = 11,
    ROOM_DININGROOM = 12,
    CHARACTER_FRANK = 13,
    CHARACTER_SPIKE = 14,
};

template <>
struct engine::EnumTable<LanguageKey> {
    // Holds one pair per enumerator, in enum order. Nothing derives this list from the enum, so a
    // new key needs a pair here too, and a renamed one needs both its enumerator and its string
    // changed.
    static constexpr std::pair<LanguageKey, const char*> entries[] = {
        {LanguageKey::NULL_, "NULL"},
        {LanguageKey::COVER_UI_PLAYBTN_LABEL, "COVER_UI_PLAYBTN_LABEL"},
        {LanguageKey::COVER_UI_SHOP_LABEL, "COVER_UI_SHOP_LABEL"},
        {LanguageKey::CHARACTER_SCREEN_ATTRIBUTE_COIN_MAGNET, "CHARACTER_SCREEN_ATTRIBUTE_COIN_MAGNET"},
        {LanguageKey::CHARACTER_SCREEN_ATTRIBUTE_DOUBLE_COINS, "CHARACTER_SCREEN_ATTRIBUTE_DOUBLE_COINS"},
        {LanguageKey::CHARACTER_SCREEN_ATTRIBUTE_DOUBLE_MULTIPLIER,
         "CHARACTER_SCREEN_ATTRIBUTE_DOUBLE_MULTIPLIER"},
        {LanguageKey::CHARACTER_SCREEN_ATTRIBUTE_JETPACK, "CHARACTER_SCREEN_ATTRIBUTE_JETPACK"},
        {LanguageKey::SETTING_POPUP_TITLE, "SETTING_POPUP_TITLE"},
        {LanguageKey::SETTING_POPUP_MUSIC, "SETTING_POPUP_MUSIC"},
        {LanguageKey::SETTING_POPUP_EFFECTS, "SETTING_POPUP_EFFECTS"},
        {LanguageKey::ROOM_LIVINGROOM, "ROOM_LIVINGROOM"},
        {LanguageKey::ROOM_BEDROOM, "ROOM_BEDROOM"},
        {LanguageKey::ROOM_DININGROOM, "ROOM_DININGROOM"},
        {LanguageKey::CHARACTER_FRANK, "CHARACTER_FRANK"},
        {LanguageKey::CHARACTER_SPIKE, "CHARACTER_SPIKE"},
    };
};
