/*
 * Converts between float and int and tests layer masks, keeping no state.
 */
#include "core/util/ExtensionMethods.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/lang/NumberFormat.h"

namespace Kro {

int ExtensionMethods::ToInt(float x) {
    // A double holds the int limits exactly; as a float, 2147483647 would become 2147483648 and
    // blur the range checks below.
    const double rounded = engine::RoundHalfEven(static_cast<double>(x));
    // Must come before the range checks: comparisons with NaN are false, so it would reach the
    // cast, which is undefined for it.
    if (std::isnan(rounded)) {
        engine::Debug::LogError("ToInt: value is not a number");
        return 0;
    }
    if (rounded > static_cast<double>(std::numeric_limits<int>::max())) {
        engine::Debug::LogError("ToInt: value was too large for an Int32");
        return std::numeric_limits<int>::max();
    }
    if (rounded < static_cast<double>(std::numeric_limits<int>::min())) {
        engine::Debug::LogError("ToInt: value was too small for an Int32");
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

float ExtensionMethods::ToFloat(int a) {
    return static_cast<float>(a);
}

bool ExtensionMethods::Contains(const engine::LayerMask& mask, int layer) {
    return mask.Contains(layer);
}

bool ExtensionMethods::Contains(const engine::LayerMask& mask, const engine::GameObject* gameObject) {
    // A null object is in no mask; the test also guards the layer() call.
    return gameObject != nullptr && mask.Contains(gameObject->layer());
}

}  // namespace Kro
