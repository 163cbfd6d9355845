/*
 * Steps colour fades and flushes pending layout at fixed points of the frame, through one shared
 * instance. StartColorFade queues a fade and OnAfterLateUpdate moves it on until it reaches its
 * end colour.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

UISystem& UISystem::Instance() {
    static UISystem system;
    return system;
}

void UISystem::Ensure() {
    UISystem& s = Instance();
    if (s.registered_) return;
    s.registered_ = true;
    Engine::AddSystem(&s);
}

void UISystem::StartColorFade(Graphic* graphic, const Color& from, const Color& to, float duration,
                              bool ignoreTimeScale) {
    if (graphic == nullptr) return;
    UISystem& s = Instance();
    Ensure();
    // Runs before the duration check, so an instant change cancels a running fade too. It keeps
    // one fade per graphic and drops those whose graphic is gone.
    std::erase_if(s.fades_, [graphic](const Fade& f) { return f.graphic.Get() == graphic || !f.graphic; });
    if (duration <= 0.0f) {
        graphic->SetRendererColor(to);
        return;
    }
    graphic->SetRendererColor(from);
    s.fades_.push_back(Fade{graphic, from, to, duration, 0.0f, ignoreTimeScale});
}

int UISystem::RunningFades() {
    return static_cast<int>(Instance().fades_.size());
}

void UISystem::OnInput() {
    // Layout comes first so that input is handled against current rectangles.
    LayoutRebuilder::FlushIfPending();
    if (EventSystem* es = EventSystem::current()) es->Process();
}

void UISystem::OnAfterLateUpdate() {
    if (!fades_.empty()) {
        // A fade may start from inside a colour change; the newer one wins.
        running_.swap(fades_);
        fades_.clear();
        for (Fade& f : running_) {
            Graphic* g = f.graphic.Get();
            if (g == nullptr) continue;
            f.elapsed += f.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
            // Duration is above 0 here, as StartColorFade handles the rest at once. With 0.1 and
            // steps of 0.04, t runs 0.4, 0.8, 1, so the last step lands on `to`.
            const float t = std::min(1.0f, f.elapsed / f.duration);
            g->SetRendererColor(Color::Lerp(f.from, f.to, t));
            // Checked after the colour is set, because that call may have started the newer fade.
            const bool replaced = std::any_of(fades_.begin(), fades_.end(),
                                              [g](const Fade& other) { return other.graphic.Get() == g; });
            if (t < 1.0f && !replaced) fades_.push_back(f);
        }
        running_.clear();
    }
    LayoutRebuilder::FlushIfPending();
}

void UISystem::OnReset() {
    // registered_ stays set, so Ensure does not add the system a second time.
    fades_.clear();
    LayoutRebuilder::Reset();
    EventSystem::ResetStatics();
}

}  // namespace engine::ui
