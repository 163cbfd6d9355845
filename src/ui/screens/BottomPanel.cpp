#include "ui/screens/BottomPanel.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<BottomPanel>("BottomPanel").RequireTransform("RectTransform");
    return true;
}();

}  // namespace
