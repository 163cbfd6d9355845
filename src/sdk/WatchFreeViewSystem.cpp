/*
 * Keeps one next-free time per kind in memory and mirrors those of the known kinds in the
 * key-value store. The constructor loads what is still running, SetFreeTime writes both places,
 * and the queries read only the map against the current UTC time.
 */
#include "sdk/WatchFreeViewSystem.h"

#include <memory>

#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/lang/Format.h"
#include "engine/lang/TimeSpan.h"

namespace {

std::unique_ptr<WatchFreeViewSystem> instance;

constexpr const char* kKeys[] = {"GiftNextTimeStr", "CoinboxNextFreeTimeStr", "RestoreNextFreeTimeStr"};
// Must match the number of entries in kKeys: it bounds both the loading loop and the index check
// in KeyOf.
constexpr int kKinds = 3;

}  // namespace

WatchFreeViewSystem& WatchFreeViewSystem::Instance() {
    if (!instance) {
        // The constructor is private, so std::make_unique could not call it.
        instance.reset(new WatchFreeViewSystem());
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

std::string WatchFreeViewSystem::KeyOf(int id) {
    return id >= 0 && id < kKinds ? kKeys[id] : "";
}

WatchFreeViewSystem::WatchFreeViewSystem() {
    // A cooldown outlives the process; a missing or damaged one is over, and one further ahead than a
    // cooldown can reach (a clock that was moved back) is held to a whole cooldown.
    const engine::DateTime now = engine::Clock::UtcNow();
    const engine::DateTime latest = now.AddSeconds(kCooldownSeconds);
    for (int id = 0; id < kKinds; ++id) {
        if (!PlayerPrefsDict::HasKey(kKeys[id])) continue;
        engine::DateTime stored = PlayerPrefsDict::GetDateTime(kKeys[id], engine::DateTime::MinValue());
        // MinValue is the fallback passed to the read, so getting it back means that the key
        // exists but holds no usable time.
        if (stored == engine::DateTime::MinValue()) {
            engine::Debug::LogWarning(std::string("The cooldown ") + kKeys[id] +
                                      " does not read as a time; it is over");
            continue;
        }
        // For example, a stored time 10 minutes ahead is cut to 120 seconds from now. Only the
        // copy in memory changes; the stored value stays as it was.
        if (stored > latest) stored = latest;
        if (stored > now) nextFree_[id] = stored;
    }
}

engine::DateTime WatchFreeViewSystem::NextFree(int id) const {
    auto it = nextFree_.find(id);
    // A kind without an entry gets the earliest time there is, which IsCoolingDownOver then finds
    // already past.
    return it == nextFree_.end() ? engine::DateTime::MinValue() : it->second;
}

void WatchFreeViewSystem::SetFreeTime(int id) {
    const engine::DateTime next = engine::Clock::UtcNow().AddSeconds(kCooldownSeconds);
    nextFree_[id] = next;
    const std::string key = KeyOf(id);
    // An id outside 0 to 2 has no key, so its cooldown lives in memory only and ends with this
    // instance.
    if (!key.empty()) PlayerPrefsDict::SetDateTime(key, next);
}

bool WatchFreeViewSystem::IsCoolingDownOver(int id) const {
    return engine::Clock::UtcNow() > NextFree(id);
}

std::string WatchFreeViewSystem::GetCoolingDownTime(int id) const {
    const engine::TimeSpan left = NextFree(id) - engine::Clock::UtcNow();
    return engine::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}
