#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// A name tag that follows a world object on the screen: a flag and a name.
class CopyTransform : public engine::Behaviour {
public:
    /// The object followed (a destroyed one stops the tag).
    engine::Ref<engine::Transform> transformToCopy;
    /// The camera handed in by SetValue (the tag follows through the main camera).
    engine::Ref<engine::Camera> _camera;
    /// The followed object's last screen position.
    engine::Vector3 screenPos;
    engine::ui::Image* countrySpr = nullptr;
    engine::ui::Text* nameLbl = nullptr;
    /// The screen canvas's scale factor.
    float rate = 1.0f;
    bool inited = false;

    /// Follows `trans`, showing the flag of `country` and the name.
    void SetValue(engine::Transform* trans, engine::Camera* camera, const std::string& country,
                  const std::string& name);
    void LateUpdate() override;

private:
    void Init();
};
