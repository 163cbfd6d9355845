#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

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
};

template <class T>
T* Utility::GetTypeFromParent(const engine::Transform* trans) {
    return trans != nullptr ? trans->gameObject()->GetComponentInParent<T>() : nullptr;
}
