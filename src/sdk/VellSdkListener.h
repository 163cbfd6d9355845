#pragma once

#include <string>

#include "engine/core/Event.h"
#include "sdk/VellSdk.h"

/// The receiver of the native SDK's answers. So far the ad event the reward-video offers listen to;
/// the callbacks that parse the SDK's texts and raise it come with the SDK bridge's binding.
class VellSdkListener {
public:
    /// An ad callback: its kind, the reward id asked for, the ad tag and the ad type.
    static inline engine::Event<VellSdk::AdEventType, int, const std::string&, int> OnAdEvent;
};
