#pragma once

#include "engine/core/Behaviour.h"

/// A debugging component that reports when it is disabled.
class StackTrace : public engine::Behaviour {
public:
    /// Logs "I was disabled!!".
    void OnDisable() override;
};
