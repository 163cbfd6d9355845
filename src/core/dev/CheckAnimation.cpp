/*
 * Steps through a list of clips on a timer and draws the panel that edits the list. Play starts
 * the first clip and sets the time it ends; Update waits for that time, then cross-fades to the
 * next clip or stops. LateUpdate redraws the panel through DevGui and stores the mode, count and
 * names in the fields that the other two read.
 */
#include "core/dev/CheckAnimation.h"

#include "core/dev/DevGui.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<CheckAnimation>("CheckAnimation")
        .Field("anim", &CheckAnimation::anim)
        .Field("names", &CheckAnimation::names);
    return true;
}();

// A name without a state counts as 0 seconds, so Update moves on from it at its next call.
float ClipLength(const Animation* a, const std::string& name) {
    const AnimationState* s = a != nullptr ? a->GetState(name) : nullptr;
    return s != nullptr ? s->length() : 0.0f;
}
}  // namespace

void CheckAnimation::Awake() {
    if (anim == nullptr) anim = GetComponentInChildren<Animation>(true);
}

void CheckAnimation::Play() {
    if (anim == nullptr || names.empty() || number <= 0) return;
    playing = 0;
    anim->Play(names[0]);
    nextAt = Time::unscaledTime() + ClipLength(anim, names[0]);
}

void CheckAnimation::Update() {
    if (playing < 0 || anim == nullptr || Time::unscaledTime() < nextAt) return;
    // The list does not shrink when the slider goes down, so number marks the end of the run. With
    // number 3, clip 2 is followed by 3 >= 3: mode 1 goes back to 0, mode 0 sets playing to -1.
    const int count = std::min(number, static_cast<int>(names.size()));
    int next = playing + 1;
    if (next >= count) {
        if (mode != 1 || count == 0) {
            playing = -1;
            return;
        }
        next = 0;
    }
    playing = next;
    anim->CrossFade(names[static_cast<size_t>(next)]);
    nextAt = Time::unscaledTime() + ClipLength(anim, names[static_cast<size_t>(next)]);
}

void CheckAnimation::LateUpdate() {
    DevGui::Begin();
    DevGui::SetStyle(Color::white(), 24);
    mode = DevGui::SelectionGrid("Mode", Rect(20, 20, 300, 40), mode, {"Onlyone", "Recycle"}, 2);
    DevGui::Label(Rect(20, 70, 120, 40), "Number:");
    number = static_cast<int>(
        DevGui::HorizontalSlider("Number:", Rect(140, 70, 200, 40), static_cast<float>(number), 2.0f, 10.0f));
    // Must run before the loop below, which indexes names up to number - 1.
    while (static_cast<int>(names.size()) < number)
        names.push_back("name" + std::to_string(names.size() + 1));
    for (int i = 0; i < number; ++i) {
        const std::string field = "AnimationName_" + std::to_string(i) + " : ";
        names[static_cast<size_t>(i)] = DevGui::TextField(
            field, Rect(20, 120.0f + 50.0f * static_cast<float>(i), 320, 40), names[static_cast<size_t>(i)]);
    }
    // Comes after the fields, so a press plays the names typed in this same pass.
    if (DevGui::Button(Rect(20, 130.0f + 50.0f * static_cast<float>(number), 200, 40), "Play")) Play();
}
