#include "ui/framework/NotificationsObserver.h"

#include <memory>

#include "engine/core/Singletons.h"

namespace {

std::unique_ptr<NotificationsObserver> observer;

}  // namespace

NotificationsObserver& NotificationsObserver::instance() {
    if (!observer) {
        observer = std::make_unique<NotificationsObserver>();
        engine::Singletons::Register([] { observer.reset(); });
    }
    return *observer;
}

void NotificationsObserver::NotifyNotificationDataChange() {
    onNotificationDataChanged.Invoke();
}
