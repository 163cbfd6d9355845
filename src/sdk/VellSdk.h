#pragma once

#include <string>

/// The bridge to the publisher's native SDK. So far it holds the back-home ad switch and the analytics
/// call the profile makes; binding to the native SDK comes with the platform layer.
class VellSdk {
public:
    /// Whether the back-home ad bookkeeping runs.
    bool BACK_HOME_AD_ENABLE = false;

    /// The single bridge, made on first use.
    static VellSdk& Instance();

    /// Brings the native SDK up; the first step of start-up.
    static void Init();
    /// Whether the device has a network connection.
    static bool IsNetworkConnected();
    /// Takes an event category and its key-value text and does nothing (the callers keep it for the
    /// publisher's own builds).
    static void TrackEvent(const std::string& category, const std::string& keyValueData);
    /// Whether Init has run.
    bool initialized = false;

    /// Sends one analytics event through the native SDK; nothing while the SDK is not bound.
    void TrackEventToFirebase(const std::string& category, const std::string& keyValueData);
    /// Asks the native SDK for its exit dialog; counted while the SDK is not bound.
    void OnExit();
    /// How many exit dialogs were asked for.
    int exitRequests = 0;
};
