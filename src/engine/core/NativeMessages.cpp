/*
 * Holds posted messages in one queue, in posting order, until Deliver finds each target by name
 * and sends it the text. Post copies its three strings, so the caller's buffers may go at once.
 */
#include "engine/core/NativeMessages.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
struct Message {
    std::string object;
    std::string method;
    std::string text;
};
std::vector<Message>& Queue() {
    static std::vector<Message> queue;
    return queue;
}
}  // namespace

void NativeMessages::Post(std::string_view objectName, std::string_view method, std::string_view text) {
    Queue().push_back({std::string(objectName), std::string(method), std::string(text)});
}

void NativeMessages::Deliver() {
    if (Queue().empty()) return;
    std::vector<Message> batch;
    // Emptying the shared queue first lets a handler post without disturbing this loop.
    batch.swap(Queue());
    for (const Message& m : batch) {
        // Looked up per message, because an earlier handler may have deactivated or destroyed the
        // target.
        GameObject* target = GameObject::Find(m.object);
        if (target == nullptr) {
            Debug::LogWarning("Native message " + m.method + " dropped: no active object '" + m.object + "'");
            continue;
        }
        if (!target->SendMessage(m.method, MessageArg(m.text)))
            Debug::LogWarning("Native message " + m.method + " not handled by '" + m.object + "'");
    }
}

int NativeMessages::Pending() {
    return static_cast<int>(Queue().size());
}
void NativeMessages::Clear() {
    Queue().clear();
}

}  // namespace engine
