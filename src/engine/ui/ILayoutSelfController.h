#pragma once

#include "engine/ui/ILayoutController.h"

namespace engine::ui {

/// A layout controller that sets its own object's size; runs before the object's layout groups.
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine::ui
