#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine::ui {
class CanvasScaler;
}

/// Transform and number helpers.
class Utility {
public:
    /// The first component of type T on `trans` or, failing that, on its nearest ancestor that has one.
    template <class T>
    static T* GetTypeFromParent(const engine::Transform* trans);
    /// Sets the layer of the transform's object and, depth first, of all its descendants.
    static void SetLayerRecursively(engine::Transform* t, int layer);
    /// The count of decimal digits of `number` (1 for 0; the sign does not count).
    static int NumberOfDigits(int number);
    /// Compares dotted versions part by part as integers (a missing part is 0): left minus right of the
    /// first pair that differs, else 0; 0 when either is empty. A part that is not a number counts as 0.
    static int CompareVersions(std::string_view leftVersion, std::string_view rightVersion);
    /// A screen point in the units of a canvas scaled by `canvasScaler`, measured from the screen's
    /// centre (z 0): the scale of the side the scaler matches, 1 without a scaler or a matched side.
    static engine::Vector3 ScreenPositionToUGUI(const engine::ui::CanvasScaler* canvasScaler,
                                                const engine::Vector3& screenPos);
    /// The same operation, for a model's point already projected to the screen.
    static engine::Vector3 ModelPointToUGUIPosition(const engine::ui::CanvasScaler* canvasScaler,
                                                    const engine::Vector3& screenPos);
};

template <class T>
T* Utility::GetTypeFromParent(const engine::Transform* trans) {
    return trans != nullptr ? trans->gameObject()->GetComponentInParent<T>() : nullptr;
}
