/*
 * Runs a leaderboard fetch as a small state machine stepped once per frame. BeginFetch enters
 * kLoading; the derived list then reports errors through Failed, or fills topRunList and brings
 * remainCount to 0. Update turns that 0 into kLoaded and calls FillTable, or calls OnWaitOver when
 * the time is up. Once result has left kLoading, the next Update closes the popup and stops
 * stepping.
 */
#include "online/ui/TopRunScrollView.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "online/SecondManager.h"
#include "online/ServerManager.h"
#include "online/ui/TopRunCell.h"
#include "online/ui/TopRunInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"

namespace {

void Banner(void (UISliderInController::*show)()) {
    if (UISliderInController* slides = UISliderInController::Instance()) (slides->*show)();
}

// Names and countries come from other players: only texts are taken.
void Take(const VellJson::Value& record, const char* name, std::string& into) {
    auto it = record.find(name);
    if (it != record.end() && it->is_string()) into = it->get<std::string>();
}

}  // namespace

bool TopRunScrollView::ReadScore(const VellJson::Value& value, int& score) {
    if (!value.is_number_integer()) return false;
    // An unsigned value above INT64_MAX would turn negative when read as signed, so it is capped
    // and then fails the range test. 2147483647 is accepted, while 2147483648 and 12.0 are refused
    // and leave score untouched.
    const int64_t wide = value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX
                             ? std::numeric_limits<int64_t>::max()
                             : value.get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return false;
    score = static_cast<int>(wide);
    return true;
}

// A field that is absent or not text leaves the earlier value in info, so a partial record never
// erases what is already known.
void TopRunScrollView::ReadInfo(const VellJson::Value& record, TopRunInfo& info) {
    if (!record.is_object()) return;
    Take(record, "playerName", info.playerName);
    Take(record, "country", info.countryCode);
    Take(record, "subscription", info.isVip);
    Take(record, "picturlurl", info.pictureUrl);
}

void TopRunScrollView::MendOwnRecord(const std::string& userId, const VellJson::Value& record) {
    const std::string& me = Network::SecondManager::Instance()->userId();
    if (me.empty() || userId != me || !record.is_object()) return;
    // Empty text counts as missing here, although Take would copy it.
    const auto missing = [&record](const char* name) {
        auto it = record.find(name);
        return it == record.end() || !it->is_string() || it->get<std::string>().empty();
    };
    Network::ServerManager& server = Network::ServerManager::Instance();
    if (missing("playerName")) server.UploadPlayerNameWhenOutofExpire();
    if (missing("country")) server.UploadCountryCodeWhenOutofExpire();
    if (missing("picturlurl")) server.UploadPictrueUrlWhenOutofExpire();
}

bool TopRunScrollView::Fresh() const {
    // The age runs from BeginFetch, not from the answer: a list requested at 100 s and loaded at
    // 105 s stops being fresh at 220 s.
    return result == kLoaded && engine::Time::realtimeSinceStartup() - pullListTime < kFreshSeconds;
}

void TopRunScrollView::BeginFetch() {
    result = kLoading;
    // The -1 keeps Update from taking the list as complete before an answer has set the count.
    remainCount = -1;
    time = kWaitSeconds;
    pullListTime = engine::Time::realtimeSinceStartup();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup(kLoadingPopup);
    stepping = true;
}

// Only code 1 or 2 with a non-empty object counts as data. The result is set even while the list
// is hidden, so that Update still closes the popup; isShow decides only about the banner.
bool TopRunScrollView::Failed(int code, const VellJson::Value& data) {
    if (code == -1) {
        result = kNetworkError;
        if (isShow) Banner(&UISliderInController::OnNetErrorPickedUp);
        return true;
    }
    if (code == 0 || (code != 1 && code != 2) || !data.is_object() || data.empty()) {
        result = kDataError;
        if (isShow) Banner(&UISliderInController::OnDataErrorPickedUp);
        return true;
    }
    return false;
}

void TopRunScrollView::OnWaitOver() {
    result = kTimedOut;
}

void TopRunScrollView::Update() {
    if (!stepping) return;
    if (result != kLoading) {
        // Its own entry: a popup pushed over it stays.
        if (UIScreenController* ui = UIScreenController::Instance()) ui->CloseActivePopup(kLoadingPopup);
        stepping = false;
        return;
    }
    // Unscaled time lets the wait run out even while the game's time scale is 0.
    time -= engine::Time::unscaledDeltaTime();
    // Completion is tested before the timeout, so a list that is ready in the very frame the wait
    // ends still loads.
    if (remainCount == 0) {
        result = kLoaded;
        if (isShow) Banner(&UISliderInController::OnGetSuccessPickedUp);
        FillTable();
    } else if (time <= 0.0f) {
        OnWaitOver();
    }
}

void TopRunScrollView::LayCells(engine::GameObject* prefab, engine::Transform* table,
                                engine::GameObject* separator, std::vector<TopRunCell*>& cells) {
    if (separator != nullptr) separator->SetActive(topRunList.size() > 3);
    // Hiding every cell first leaves the surplus of a longer earlier list hidden but kept for
    // reuse.
    for (TopRunCell* cell : cells)
        if (cell != nullptr) cell->gameObject()->SetActive(false);
    if (prefab == nullptr || table == nullptr) return;
    for (size_t i = 0; i < topRunList.size(); ++i) {
        // An empty slot is refilled in place, so that cells[i] stays paired with topRunList[i].
        if (i >= cells.size() || cells[i] == nullptr) {
            engine::GameObject* made = Instantiate(prefab, table);
            made->transform()->SetLocalPosition(engine::Vector3::zero());
            made->transform()->SetLocalScale(engine::Vector3::one());
            TopRunCell* cell = made->GetComponent<TopRunCell>();
            if (cell == nullptr) cell = made->AddComponent<TopRunCell>();
            if (i < cells.size())
                cells[i] = cell;
            else
                cells.push_back(cell);
        }
        TopRunCell* cell = cells[i];
        cell->gameObject()->SetActive(true);
        const int at = static_cast<int>(i);
        // Sibling index 3 is kept free for the separator: entries 0 to 2 take 0 to 2, and entry 3
        // takes 4.
        cell->transform()->SetSiblingIndex(at < 3 ? at : at + 1);
        cell->Show(topRunList[i]);
    }
    // Moved after the rows, when the fourth one exists, so that it lands between the third and the
    // fourth.
    if (separator != nullptr && topRunList.size() > 3) separator->transform()->SetSiblingIndex(3);
}
