#pragma once

#include <string>

#include "engine/anim/SendMessageOptions.h"
#include "engine/core/Component.h"

namespace engine {

/// A call made by name on the animated object when a clip's playback passes `time`.
struct AnimationEvent {
    /// Seconds into the clip.
    float time = 0.0f;
    /// The message sent (GameObject::SendMessage) to the object that plays the clip.
    std::string functionName;
    /// The optional argument: nothing, a text, a float or an int.
    MessageArg argument;
    /// Whether a message nobody handles is logged.
    SendMessageOptions messageOptions = SendMessageOptions::RequireReceiver;
};

}  // namespace engine
