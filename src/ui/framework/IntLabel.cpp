/*
 * Maps keys to profile numbers and their change events. Entry wraps an event selector and a value
 * getter into three type-erased functions, and dict holds one such entry per supported key.
 * GetInt, Register and UnRegister look the key up there and call the matching function, so callers
 * need not know the profile's members.
 */
#include "ui/framework/IntLabel.h"

#include "core/profile/GameDataInfo.h"

namespace {

// An entry on one of the profile's change events; the profile is looked up each time, so the entry
// outlives a reloaded profile.
template <class EventOf, class ValueOf>
IntLabel::IntValueOnChangeAndGetValue Entry(EventOf event, ValueOf value) {
    IntLabel::IntValueOnChangeAndGetValue e;
    e.Register = [event](const void* listener, std::function<void()> onChange) {
        // auto& is needed to work on the profile's own event; a plain auto would attach the
        // handler to a copy.
        auto& ev = event(GameDataInfo::Instance());
        ev.Remove(listener);  // a listener holds one handler at most
        ev.Add(listener, std::move(onChange));
    };
    e.UnRegister = [event](const void* listener) { event(GameDataInfo::Instance()).Remove(listener); };
    // Narrows the profile's number to the 32 bits that labels display.
    e.getValue = [value] { return static_cast<int32_t>(value(GameDataInfo::Instance())); };
    return e;
}

}  // namespace

const std::map<IntLabel::Key, IntLabel::IntValueOnChangeAndGetValue>& IntLabel::dict() {
    // The selectors return auto& so that the event itself, not a copy, comes back. A new key needs
    // an entry here; until then it reads as the caller's default and its registrations do nothing.
    static const std::map<Key, IntValueOnChangeAndGetValue> entries{
        {Key::Coin, Entry(
                        [](GameDataInfo & p) -> auto& { return p.onCoinsChanged; },
                        [](const GameDataInfo& p) { return p.amountOfCoins(); })},
        {Key::Key, Entry(
                       [](GameDataInfo & p) -> auto& { return p.onKeysChanged; },
                       [](const GameDataInfo& p) { return p.amountOfKeys(); })},
        {Key::HighestScore, Entry(
                                [](GameDataInfo & p) -> auto& { return p.onHighestScoreChanged; },
                                [](const GameDataInfo& p) { return p.highestScore(); })}};
    return entries;
}

int32_t IntLabel::GetInt(Key key, int32_t defaultValue) {
    auto it = dict().find(key);
    // For example, Key::Multiple has no entry, so GetInt(Key::Multiple, 7) returns 7.
    return it != dict().end() ? it->second.getValue() : defaultValue;
}

void IntLabel::Register(Key key, const void* listener, std::function<void()> onChange) {
    auto it = dict().find(key);
    if (it != dict().end()) it->second.Register(listener, std::move(onChange));
}

// The listener pointer is the identity of the subscription: pass the same one given to Register.
void IntLabel::UnRegister(Key key, const void* listener) {
    auto it = dict().find(key);
    if (it != dict().end()) it->second.UnRegister(listener);
}
