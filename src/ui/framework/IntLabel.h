#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine/lang/EnumTable.h"

/// One way for every label to read a profile number by a key and to be told when it changes.
class IntLabel {
public:
    /// The values; Multiple and None have no source.
    enum class Key : int32_t { Coin = 0, Key = 1, HighestScore = 2, Multiple = 3, None = 4 };

    /// One registry entry.
    struct IntValueOnChangeAndGetValue {
        /// Attaches a listener's handler to the value's change event (once per listener).
        std::function<void(const void* listener, std::function<void()> onChange)> Register;
        /// Detaches the listener's handler.
        std::function<void(const void* listener)> UnRegister;
        /// The value now.
        std::function<int32_t()> getValue;
    };

    /// The entry's value; `defaultValue` when the key has no entry.
    static int32_t GetInt(Key key, int32_t defaultValue);
    /// Attaches `onChange` for `listener`; nothing when the key has no entry.
    static void Register(Key key, const void* listener, std::function<void()> onChange);
    /// Detaches the listener's handler; nothing when the key has no entry.
    static void UnRegister(Key key, const void* listener);

    /// The registry, built once on first use.
    static const std::map<Key, IntValueOnChangeAndGetValue>& dict();
};

/// Names of the keys.
template <>
struct engine::EnumTable<IntLabel::Key> {
    static constexpr std::pair<IntLabel::Key, const char*> entries[] = {
        {IntLabel::Key::Coin, "Coin"},
        {IntLabel::Key::Key, "Key"},
        {IntLabel::Key::HighestScore, "HighestScore"},
        {IntLabel::Key::Multiple, "Multiple"},
        {IntLabel::Key::None, "None"}};
};
