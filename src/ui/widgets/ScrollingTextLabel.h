#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

/// Floats a text from one local position to another on scaled time and fades it out at the end.
class ScrollingTextLabel : public engine::Behaviour {
public:
    engine::ui::Text* label = nullptr;
    /// Destroy the object when the scroll ends (also when it is re-enabled after an interrupted one).
    bool _destroyOnDisable = false;
    bool _isScrolling = false;
    engine::Color _labelBaseColor = engine::Color::white();
    engine::Transform* _labelTransform = nullptr;

    /// Starts a scroll; ignored while one runs, and refused (logged) for a duration of 0 or less.
    void StartScrolling(const std::string& text, const engine::Vector3& startLocalPos,
                        const engine::Vector3& endLocalPos, float duration, float fadeOutDuration,
                        bool destroyWhenDone);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Scroll(engine::Vector3 start, engine::Vector3 end, float duration, float fadeOutDuration,
                           bool destroyWhenDone);
};
