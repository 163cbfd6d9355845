#pragma once

#include "engine/ui/ILayoutController.h"

namespace engine::ui {

/// A layout controller that places its object's children.
class ILayoutGroup : public ILayoutController {};

}  // namespace engine::ui
