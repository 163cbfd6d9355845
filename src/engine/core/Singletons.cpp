#include "engine/core/Singletons.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void Singletons::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void Singletons::ResetAll() {
    // A reset may create (and so register) another singleton; drain until nothing is left.
    while (!Resets().empty()) {
        std::vector<std::function<void()>> batch;
        batch.swap(Resets());
        for (auto it = batch.rbegin(); it != batch.rend(); ++it)
            (*it)();
    }
}

int Singletons::Count() {
    return static_cast<int>(Resets().size());
}

}  // namespace engine
