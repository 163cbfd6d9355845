/*
 * Shows one audio option as a pair of faces, of which one is active at a time. Awake wires each
 * face to the opposite action and picks the starting face from Settings. A tap writes the option
 * through Settings and then swaps the faces.
 */
#include "ui/screens/SoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "ui/screens/Settings.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<SoundButton>("SoundButton")
        .Field("soundType", &SoundButton::soundType)
        .Field("on", &SoundButton::on)
        .Field("off", &SoundButton::off);
    return true;
}();

// Taps on a face switch to the other one.
void Hook(engine::GameObject* face, SoundButton* owner, void (SoundButton::*action)()) {
    if (face == nullptr) return;
    // A face without a Button component gets no listener. The owner serves as the key, so hooking
    // again replaces the old listener.
    if (auto* button = face->GetComponent<engine::ui::Button>()) {
        button->onClick.Remove(owner);
        button->onClick.Add(owner, [owner, action] { (owner->*action)(); });
    }
}

}  // namespace

void SoundButton::Awake() {
    // The visible face tells the current state, so tapping the on face switches off and the
    // reverse.
    Hook(on, this, &SoundButton::ClickOFF);
    Hook(off, this, &SoundButton::ClickON);
    if (soundType == 0)
        ShowFace(Settings::optionSound());
    else if (soundType == 1)
        ShowFace(Settings::optionEffect());
    else
        ShowFace(true);
}

void SoundButton::ClickON() {
    if (soundType == 0) Settings::SetOptionSound(true);
    if (soundType == 1) Settings::SetOptionEffect(true);
    ShowFace(true);
}

void SoundButton::ClickOFF() {
    if (soundType == 0) Settings::SetOptionSound(false);
    if (soundType == 1) Settings::SetOptionEffect(false);
    // Types 0 and 1 pass false and show the off face; type 2, for example, passes true and stays
    // on, as it has no option to switch.
    ShowFace(soundType != 0 && soundType != 1);
}

void SoundButton::ShowFace(bool isOn) {
    if (on != nullptr) on->SetActive(isOn);
    if (off != nullptr) off->SetActive(!isOn);
}
