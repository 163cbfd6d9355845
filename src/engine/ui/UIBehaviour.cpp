/*
 * Fetches the object's rectangle through RectTransform::Ensure on each call, caching nothing.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* UIBehaviour::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

}  // namespace engine::ui
