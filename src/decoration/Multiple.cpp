/*
 * Keeps a multiplier number and writes it to an optional text; both play calls and Init go through
 * SetNumber, and only Init also sets the scale, evenly on all three axes.
 */
#include "decoration/Multiple.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

namespace Cultivate {

void Multiple::Init(int number, float scale) {
    SetNumber(number);
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void Multiple::PlayForward(int number, float /*rate*/) {
    SetNumber(number);
}

void Multiple::PlayReverse(int number) {
    SetNumber(number);
}

void Multiple::SetNumber(int number) {
    _number = number;
    // Without a label the number is still kept; 3 shows as "x3".
    if (label != nullptr) label->SetText("x" + std::to_string(number));
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<Multiple>("Multiple")
        .RequireTransform("RectTransform")
        .Field("label", &Multiple::label);
    return true;
}();

}  // namespace

}  // namespace Cultivate
