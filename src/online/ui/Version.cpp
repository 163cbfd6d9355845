/*
 * Decides once, after a delay, whether the menu offers an update. OnEnable schedules Check, which
 * goes on to CheckUpdate when there is a network and to CancelUpdate when there is none.
 * CheckUpdate shows the child for a newer version, or removes the whole object when there is
 * nothing to offer. The profile's UpdateFromLastApp flag links two visits: an offer sets it, and a
 * later check that finds both version texts equal pays the reward and clears it.
 */
#include "online/ui/Version.h"

#include <optional>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "core/util/DelayInvoke.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/FreeRewardManager.h"
#include "meta/RewardsData.h"
#include "run/GlobalInit.h"
#include "sdk/AdStrategy.h"
#include "sdk/VellSdk.h"
#include "ui/widgets/VerticleLayout.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<Version>("Version")
        .RequireTransform("RectTransform")
        .Field("layout", &Version::layout)
        .Field("child", &Version::child);
    return true;
}();

constexpr size_t kParts = 4;
// More digits than an int holds is no version part.
constexpr size_t kMaxDigits = 9;

bool TryReadPart(const std::string& text, int& value) {
    if (text.empty() || text.size() > kMaxDigits) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Nine digits give at most 999999999, so this cannot overflow a 32-bit int.
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

// "1.2" gives 1, 2, 0, 0. "1.2." fails on the empty part after the last dot, and "1.2.3.4.5" fails
// when a fifth part begins. After a failure the array may hold the parts read so far, so use it
// only when the result is true.
bool Version::TryReadVersion(const std::string& text, std::array<int, 4>& parts) {
    parts.fill(0);
    size_t index = 0;
    size_t start = 0;
    while (true) {
        if (index == kParts) return false;
        const size_t dot = text.find('.', start);
        const std::string part =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!TryReadPart(part, parts[index])) return false;
        ++index;
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

bool Version::Active() const {
    return child != nullptr && child->activeSelf();
}

engine::Transform* Version::Trans() const {
    return transform();
}

void Version::Awake() {
    // Only the child is hidden: this object has to stay active for the delayed check to run.
    if (child != nullptr) child->SetActive(false);
}

void Version::OnEnable() {
    // The wait runs here, so it stops when the menu is left: the check (and the reward popup it may
    // open) waits for the next time the menu shows instead of landing on a run.
    if (!checked_) StartRoutine(DelayInvoke::start([this] { Check(); }, kCheckDelay));
}

void Version::Check() {
    // Set before anything else, so that enabling the menu again while the prompt is shown starts
    // no second check.
    checked_ = true;
    if (GlobalInit::CheckNetwork()) {
        CheckUpdate();
    } else {
        engine::Debug::Log("No network: no update is offered");
        CancelUpdate();
    }
}

void Version::CheckUpdate() {
    const std::string remote = VellSdk::Instance().GetRemoteConfigString(kRemoteKey);
    const std::string installed = VellSdk::Instance().GetConfig(VellSdk::CONFIG_KEY_VERSION_NAME);
    if (remote.empty()) {
        engine::Debug::Log("No version announced: no update is offered");
        CancelUpdate();
        return;
    }
    GameDataInfo& profile = GameDataInfo::Instance();
    // The raw texts are compared before any parsing, so two equal texts count as up to date even
    // if neither would parse as a version.
    if (remote == installed) {
        engine::Debug::Log("Version " + installed + " is the newest" +
                           (profile.UpdateFromLastApp() ? ": the update reward is paid" : ""));
        if (profile.UpdateFromLastApp()) GetReward();
        // Cleared after the test above has used it, so the next check with the same version pays
        // nothing.
        profile.SetUpdateFromLastApp(false);
        CancelUpdate();
        return;
    }
    std::array<int, 4> a{};
    std::array<int, 4> r{};
    if (!TryReadVersion(remote, r)) {
        engine::Debug::LogWarning("The remote version \"" + remote +
                                  "\" is no version: no update is offered");
        CancelUpdate();
        return;
    }
    if (!TryReadVersion(installed, a)) {
        engine::Debug::LogWarning("The installed version \"" + installed +
                                  "\" is no version: no update is offered");
        CancelUpdate();
        return;
    }
    for (size_t i = 0; i < kParts; ++i) {
        // The first part that differs decides, as a number: installed 1.9 against remote 1.10
        // compares 9 with 10 and offers the update, while 2.0 against 1.9 stops at the first part.
        // "1.2" and "1.2.0" match in all four parts, so nothing is offered.
        if (a[i] > r[i]) return;
        if (r[i] > a[i]) {
            profile.SetUpdateFromLastApp(true);
            if (child != nullptr) child->SetActive(true);
            engine::Debug::Log("Version " + remote + " is out (installed " + installed +
                               "): the update is offered");
            return;
        }
    }
}

void Version::CancelUpdate() {
    if (layout != nullptr) layout->SetDirty(true);
    // Out of the column at once: the column arranges itself before the destroy takes effect.
    gameObject()->SetActive(false);
    Destroy(gameObject());
}

void Version::GetReward() {
    if (!RewardsData::LoadUpdateReward() || !RewardsData::updateReward) return;
    const std::vector<Reward>& table = RewardsData::updateReward->rewards;
    int first = 0;
    int second = 0;
    GameDataInfo& profile = GameDataInfo::Instance();
    // Both results index the reward table below without a further check, so PairAt must keep them
    // inside it. When it reports no pair, nothing is granted and the stored index stays.
    if (!RewardsData::updateReward->PairAt(profile.UpdateRewardIndex(), first, second)) return;
    if (AdStrategy* ads = AdStrategy::Instance()) ads->autoShowPopup = true;
    // The second index becomes the input of the next PairAt call: a pair of 2 and 3 stores 3.
    profile.SetUpdateRewardIndex(second);
    FreeRewardManager::Instance().SetFreeRewardType(
        {table[static_cast<size_t>(first)], table[static_cast<size_t>(second)]}, kRewardReason, false,
        nullptr);
}
