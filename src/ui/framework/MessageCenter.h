#pragma once

#include "engine/core/Behaviour.h"

/// A scene component that only provides a findable single instance.
class MessageCenter : public engine::Behaviour {
public:
    /// The instance; searched in the loaded scenes when it is not set yet.
    static MessageCenter* Instance();
    /// Whether an instance exists.
    static bool IsInstanced();
    void Awake() override;
    void OnDestroy() override;
};
