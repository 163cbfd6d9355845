#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine::ui {

class Graphic;

/// The UI's place in the frame: after input is read it applies pending layout and lets the current
/// event system handle touches; after LateUpdate it advances colour fades and applies layout again.
/// It joins the frame when the UI is first used.
class UISystem : public EngineSystem {
public:
    /// Joins the frame (once).
    static void Ensure();
    /// Fades the renderer colour of `graphic` from `from` to `to` over `duration` seconds (unscaled
    /// when ignoreTimeScale); replaces a fade already running on it. A duration of 0 or less sets it.
    static void StartColorFade(Graphic* graphic, const Color& from, const Color& to, float duration,
                               bool ignoreTimeScale);
    /// The number of fades running.
    static int RunningFades();

    void OnInput() override;
    void OnAfterLateUpdate() override;
    void OnReset() override;

private:
    struct Fade {
        Ref<Graphic> graphic;
        Color from;
        Color to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool ignoreTimeScale = true;
    };
    static UISystem& Instance();
    std::vector<Fade> fades_;
    std::vector<Fade> running_;  // the fades being stepped (kept to reuse its storage)
    bool registered_ = false;
};

}  // namespace engine::ui
