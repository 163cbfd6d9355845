#include "online/OlmoCloud.h"

#include <memory>

#include "engine/core/Singletons.h"

namespace {

std::unique_ptr<OlmoCloud> sender;

}  // namespace

OlmoCloud& OlmoCloud::Instance() {
    if (!sender) {
        sender = std::make_unique<OlmoCloud>();
        engine::Singletons::Register([] { sender.reset(); });
    }
    return *sender;
}

void OlmoCloud::Statistics(const std::string& event1, const std::string& event2, const std::string& event3,
                           int version, int number, std::function<void(const std::string*)> listener) {
    // An event that cannot be sent is dropped without a message, as an offline one is; a listener hears
    // of the failure.
    (void)event1;
    (void)event2;
    OnStatistics.Invoke(event3);
    (void)version;
    (void)number;
    if (listener) listener(nullptr);
}
