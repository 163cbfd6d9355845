/*
 * Shares the registration of the fields that pickups inherit from IPickup.
 */
#pragma once

#include <string>

#include "character/Glow.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/objects/IPickup.h"

/// Registers a pickup kind with the fields every pickup has.
template <class T>
engine::ComponentRegistration<T> RegisterPickup(std::string name) {
    auto registration = engine::ComponentRegistry::Register<T>(std::move(name));
    registration.Field("pickupCollider", &IPickup::pickupCollider)
        .Field("meshRenderer", &IPickup::meshRenderer)
        .Field("glow", &IPickup::glow);
    // Returned so that the caller can chain the fields of its own type, as SpringJumpPickup does
    // with anim.
    return registration;
}
