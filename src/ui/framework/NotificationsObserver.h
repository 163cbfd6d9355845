#pragma once

#include "engine/core/Event.h"

/// Keeps the red-dot notices of the menu buttons and tells listeners when the data behind them changed.
/// So far it relays the change; the per-kind flags and dots come with the menu screens.
class NotificationsObserver {
public:
    /// The single observer, made on first use.
    static NotificationsObserver& instance();

    /// Called whenever the data behind the notices changed.
    engine::Event<> onNotificationDataChanged;

    /// Tells every listener that the data behind the notices changed, so they recompute.
    void NotifyNotificationDataChange();
};
