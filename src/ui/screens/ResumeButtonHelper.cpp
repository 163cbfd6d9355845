/*
 * Registers the otherwise empty ResumeButtonHelper component under its name during static
 * initialisation.
 */
#include "ui/screens/ResumeButtonHelper.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<ResumeButtonHelper>("ResumeButtonHelper");
    return true;
}();

}  // namespace
