#pragma once

#include "core/collections/Pool.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/widgets/UICursorClick.h"

/// The tap ripples shown where the player taps during a run, from a pool.
class UICursorManager : public Pool<UICursorClick> {
public:
    /// Ripples are shown only while set.
    bool isActive = true;

    UICursorManager() { fadeOutDuration = 0.5f; }

    /// The manager registered when created, else the one in the loaded scenes; null without one.
    static UICursorManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Shows one ripple at a local position; it goes back to the pool when it has faded.
    void Get(const engine::Vector3& position);

private:
    static inline engine::Ref<UICursorManager> instance_;
};
