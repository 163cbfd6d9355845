#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Messages from native code (the phone SDK) to game objects: queued from anywhere, delivered by
/// object name and method name at the start of the next frame.
class NativeMessages {
public:
    /// Queues `method(text)` for the active object named `objectName`.
    static void Post(std::string_view objectName, std::string_view method, std::string_view text);
    /// Delivers the queued messages (step 1 of the frame); messages posted meanwhile wait a frame.
    static void Deliver();
    /// The number of queued messages.
    static int Pending();
    /// Drops the queue.
    static void Clear();
};

}  // namespace engine
