#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

/// A sound option's switch with an on face and an off face. Type 0 is music, 1 the sound effects;
/// any other type always shows on.
class SoundButton : public engine::Behaviour {
public:
    int soundType = 0;
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;

    /// Shows the face of its option.
    void Awake() override;
    /// Switches its option on (only when it changes) and shows the on face.
    void ClickON();
    /// Switches its option off (only when it changes) and shows the off face.
    void ClickOFF();

private:
    void ShowFace(bool isOn);
};
