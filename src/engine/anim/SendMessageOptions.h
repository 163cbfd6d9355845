#pragma once

namespace engine {

/// Whether a message sent by name must find a receiver.
enum class SendMessageOptions {
    /// A message that no component handles is logged.
    RequireReceiver = 0,
    /// A message that no component handles is dropped quietly.
    DontRequireReceiver = 1,
};

}  // namespace engine
