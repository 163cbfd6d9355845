#pragma once

#include <map>
#include <utility>

#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"

namespace engine {
class GameObject;
}
class Notification;

/// Keeps one flag per kind of red-dot notice, refreshes each from the profile when asked, and tells
/// listeners when the data behind the notices changed.
class NotificationsObserver {
public:
    /// The kinds of notice; bit i of a dot's mask stands for kind i.
    enum class NotificationType {
        AchiementFinished = 0,
        DialyLandingReward = 1,
        TopRunUp = 2,
        CharacterCanUnlock = 3,
        UpgradeCanBuy = 4,
        None = 5
    };

    /// The single observer, made on first use.
    static NotificationsObserver& instance();

    NotificationsObserver();
    ~NotificationsObserver();
    NotificationsObserver(const NotificationsObserver&) = delete;
    NotificationsObserver& operator=(const NotificationsObserver&) = delete;

    /// The flag of each kind.
    std::map<NotificationType, bool> notificationData;
    /// Called whenever the data behind the notices changed.
    engine::Event<> onNotificationDataChanged;

    /// Refreshes the kinds read from the profile; an upgrade is never flagged.
    void InitNotificationData();
    /// Adds a change listener under `key`.
    template <class F>
    void RegisterNotificationAction(const void* key, F&& action) {
        onNotificationDataChanged.Remove(key);
        onNotificationDataChanged.Add(key, std::forward<F>(action));
    }
    /// Removes the change listener added under `key`.
    void UnRegisterNotificationAction(const void* key) { onNotificationDataChanged.Remove(key); }
    /// Tells every listener that the data behind the notices changed, so they recompute.
    void NotifyNotificationDataChange();
    /// Sets the flag of a kind.
    void SetNotificationData(NotificationType type, bool value);
    /// Refreshes the kind and returns its flag; false for a kind not in the table.
    bool GetByNotificationType(NotificationType type);
    /// The same by number.
    bool GetByIndex(int index);
    /// Lights the dots of the object's notification component, when it has one.
    void SetNotificationShow(engine::GameObject* go);
    /// Lights every dot of the component.
    void SetArrayNotificationShow(Notification* notification);
    /// Lights dot `order` by its mask `id`: the first kind of the mask that holds lights it.
    void SetOneNotificationShow(int id, Notification* notification, int order);

private:
    bool Refresh(NotificationType type) const;
};

/// Names of the notice kinds.
template <>
struct engine::EnumTable<NotificationsObserver::NotificationType> {
    /// Member names.
    static constexpr std::pair<NotificationsObserver::NotificationType, const char*> entries[] = {
        {NotificationsObserver::NotificationType::AchiementFinished, "AchiementFinished"},
        {NotificationsObserver::NotificationType::DialyLandingReward, "DialyLandingReward"},
        {NotificationsObserver::NotificationType::TopRunUp, "TopRunUp"},
        {NotificationsObserver::NotificationType::CharacterCanUnlock, "CharacterCanUnlock"},
        {NotificationsObserver::NotificationType::UpgradeCanBuy, "UpgradeCanBuy"},
        {NotificationsObserver::NotificationType::None, "None"}};
};
