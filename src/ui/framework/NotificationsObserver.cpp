/*
 * Decides which notification dots are lit from the state of the profile. A caller passes a
 * Notification, or an object carrying one; each of its masks is tested kind by kind through
 * GetByNotificationType, which asks the profile afresh and stores the answer in notificationData.
 * The result goes back to the dot at the same index as the mask. The change event is separate:
 * NotifyNotificationDataChange fires it without recomputing anything.
 */
#include "ui/framework/NotificationsObserver.h"

#include <memory>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "ui/framework/Notification.h"

namespace {

std::unique_ptr<NotificationsObserver> observer;
// Counts constructed observers, including those made outside instance(), so the constructor can
// warn about a second one.
int liveObservers = 0;

}  // namespace

NotificationsObserver& NotificationsObserver::instance() {
    if (!observer) {
        observer = std::make_unique<NotificationsObserver>();
        // The registered callback destroys the observer; the next instance() call then builds a
        // new one and registers again. References kept from before a reset are no longer valid.
        engine::Singletons::Register([] { observer.reset(); });
    }
    return *observer;
}

NotificationsObserver::NotificationsObserver() {
    if (liveObservers > 0)
        engine::Debug::LogWarning("There is more than one NotificationsObserver in the scene!");
    ++liveObservers;
    // Gives kinds 0 to 4 an entry up front, since GetByNotificationType answers false for a kind
    // it does not find.
    for (int kind = 0; kind <= 4; ++kind)
        notificationData[static_cast<NotificationType>(kind)] = false;
}

NotificationsObserver::~NotificationsObserver() {
    --liveObservers;
}

void NotificationsObserver::NotifyNotificationDataChange() {
    onNotificationDataChanged.Invoke();
}

bool NotificationsObserver::Refresh(NotificationType type) const {
    GameDataInfo& profile = GameDataInfo::Instance();
    switch (type) {
        case NotificationType::AchiementFinished:
            return profile.GetAllAchievementAward();
        case NotificationType::DialyLandingReward:
            return profile.DailyLandingTip();
        case NotificationType::TopRunUp:
            return profile.TopRunHasUp();
        case NotificationType::CharacterCanUnlock:
            return profile.CanUnlockCharacterOrCTheme();
        // Kinds without a profile query, UpgradeCanBuy among them, come out as false.
        default:
            return false;
    }
}

void NotificationsObserver::InitNotificationData() {
    for (int kind = 0; kind <= 3; ++kind) {
        const auto type = static_cast<NotificationType>(kind);
        notificationData[type] = Refresh(type);
    }
    notificationData[NotificationType::UpgradeCanBuy] = false;
}

void NotificationsObserver::SetNotificationData(NotificationType type, bool value) {
    notificationData[type] = value;
}

bool NotificationsObserver::GetByNotificationType(NotificationType type) {
    auto it = notificationData.find(type);
    if (it == notificationData.end()) return false;
    // The stored value is overwritten on each query, so one written by SetNotificationData lasts
    // only until the kind is next asked for.
    it->second = Refresh(type);
    return it->second;
}

bool NotificationsObserver::GetByIndex(int index) {
    return GetByNotificationType(static_cast<NotificationType>(index));
}

void NotificationsObserver::SetNotificationShow(engine::GameObject* go) {
    if (go == nullptr) return;
    if (auto* notification = go->GetComponent<Notification>()) SetArrayNotificationShow(notification);
}

void NotificationsObserver::SetArrayNotificationShow(Notification* notification) {
    if (notification == nullptr) return;
    const std::vector<int>& ids = notification->GetIds();
    // Masks and dots are paired by position: ids[1] decides dot 1. A mask beyond the last dot is
    // still evaluated, but SetNotification ignores its index.
    for (size_t order = 0; order < ids.size(); ++order)
        SetOneNotificationShow(ids[order], notification, static_cast<int>(order));
}

void NotificationsObserver::SetOneNotificationShow(int id, Notification* notification, int order) {
    if (notification == nullptr) return;
    bool lit = false;
    // Kinds in order; the first that holds lights the dot and the later ones are not asked.
    for (int kind = 0; kind <= 4 && !lit; ++kind) {
        // A mask of 5 has bits 0 and 2 set: kind 0 is asked first, and kind 2 only if kind 0 does
        // not hold. A mask of 0 turns the dot off, and bits above 4 have no effect.
        if ((id & (1 << kind)) != 0) lit = GetByIndex(kind);
    }
    notification->SetNotification(order, lit);
}
