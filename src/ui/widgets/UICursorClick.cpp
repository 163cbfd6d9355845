/*
 * Fades one image out and reports when done. Show arms the fade and Update steps it, with the
 * image's own alpha as the only record of progress, so changing that alpha from elsewhere shifts
 * the end.
 */
#include "ui/widgets/UICursorClick.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UICursorClick>("UICursorClick")
        .RequireTransform("RectTransform")
        .Field("sprite", &UICursorClick::sprite);
    return true;
}();
}  // namespace

void UICursorClick::Awake() {
    if (sprite == nullptr) sprite = GetComponent<ui::Image>();
}

void UICursorClick::Show(float duration, std::function<void()> update,
                         std::function<void(UICursorClick*)> complete) {
    // Calling Show during a fade restarts it and replaces both callbacks, so the earlier
    // `complete` does not run.
    duration_ = duration;
    update_ = std::move(update);
    complete_ = std::move(complete);
    if (sprite != nullptr) {
        sprite->SetEnabled(true);
        ImageEx::SetAlpha(sprite, 1.0f);
    }
    fading_ = true;
}

void UICursorClick::Update() {
    // The fade steps once a frame here rather than in a routine, so a tap allocates nothing.
    if (!fading_) return;
    float alpha = ImageEx::GetAlpha(sprite);
    if (alpha > 0.0f && sprite != nullptr) {
        // With a duration of 0.5, a 0.1-second frame removes 0.2. A duration of zero or less ends
        // the fade in one step.
        alpha -= duration_ > 0.0f ? Time::unscaledDeltaTime() / duration_ : 1.0f;
        ImageEx::SetAlpha(sprite, alpha);
        if (update_) update_();
        if (alpha > 0.0f) return;
    }
    // Cleared before the callback, which therefore already sees isShowing() as false.
    fading_ = false;
    if (sprite != nullptr) {
        ImageEx::SetAlpha(sprite, 0.0f);
        sprite->SetEnabled(false);
    }
    if (complete_) complete_(this);
}
