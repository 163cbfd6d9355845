#pragma once

#include <functional>

namespace engine {

/// The registry of process-wide instances, so that Engine::Reset (and with it every test) starts
/// from a clean slate. A singleton registers its reset when it creates its instance.
class Singletons {
public:
    /// Registers a reset to run at the next ResetAll (each registration runs once).
    static void Register(std::function<void()> reset);
    /// Runs and forgets every registered reset, newest first.
    static void ResetAll();
    /// The number of registered resets.
    static int Count();
};

}  // namespace engine
