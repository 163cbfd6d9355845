/*
 * Moves a label along a straight line in a routine, one step a frame. OnEnable hides the label and
 * records its transform and colour, which the routine relies on later. StartScrolling checks the
 * request, sets the text and starts the routine, with _isScrolling blocking a second start.
 */
#include "ui/widgets/ScrollingTextLabel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<ScrollingTextLabel>("ScrollingTextLabel")
        .Field("label", &ScrollingTextLabel::label);
    return true;
}();
}  // namespace

void ScrollingTextLabel::OnEnable() {
    if (label != nullptr) {
        label->SetEnabled(false);
        _labelTransform = label->transform();
        _labelBaseColor = label->color();
    }
    if (_destroyOnDisable) Object::Destroy(gameObject());
}

void ScrollingTextLabel::OnDisable() {
    _isScrolling = false;
}

void ScrollingTextLabel::StartScrolling(const std::string& text, const Vector3& startLocalPos,
                                        const Vector3& endLocalPos, float duration, float fadeOutDuration,
                                        bool destroyWhenDone) {
    // Checked first because the routine divides by the duration.
    if (duration <= 0.0f) {
        Debug::LogError("Duration must be > 0");
        return;
    }
    if (_isScrolling || label == nullptr || !isActiveAndEnabled()) return;
    _isScrolling = true;
    _destroyOnDisable = destroyWhenDone;
    label->SetText(text);
    StartRoutine(Scroll(startLocalPos, endLocalPos, duration, fadeOutDuration, destroyWhenDone));
}

Routine ScrollingTextLabel::Scroll(Vector3 start, Vector3 end, float duration, float fadeOutDuration,
                                   bool destroyWhenDone) {
    // Share of the way at which fading begins: 2 s with a 0.5 s fade gives 0.75. A fade longer
    // than the scroll clamps to 0, so fading starts at once.
    const float fadeStart = Mathf::Clamp01((duration - fadeOutDuration) / duration);
    // The previous scroll ended with alpha 0, so the colour is restored before the label shows.
    label->SetColor(_labelBaseColor);
    label->SetEnabled(true);
    start.z = -1.0f;
    end.z = -1.0f;
    float factor = 0.0f;
    while (factor < 1.0f) {
        co_await NextFrame();
        if (label == nullptr || _labelTransform == nullptr) co_return;
        factor = Mathf::Clamp01(factor + Time::deltaTime() / duration);
        _labelTransform->SetLocalPosition(start + (end - start) * factor);
        if (factor >= fadeStart) {
            const float span = 1.0f - fadeStart;
            Color c = _labelBaseColor;
            // With fadeStart 0.75, factor 0.875 gives half the base alpha. With no fade time the
            // span is 0, and the test avoids dividing by it.
            c.a = (span > 0.0f ? 1.0f - (factor - fadeStart) / span : 0.0f) * _labelBaseColor.a;
            label->SetColor(c);
        }
    }
    label->SetEnabled(false);
    _isScrolling = false;
    if (destroyWhenDone) Object::Destroy(gameObject());
}
