/*
 * Registers the character sample model under its name and binds its head bone field.
 */
#include "shop/CharacterModelSample.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<CharacterModelSample>("CharacterModelSample")
        .Field("boneHead", &CharacterModelSample::boneHead);
    return true;
}();

}  // namespace
