/*
 * Turns clip events, which arrive as method names in text, into typed events that handlers can
 * subscribe to; a name it does not know goes on to Behaviour.
 */
#include "track/objects/AnimationEvents.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<AnimationEvents>("AnimationEvents");
    return true;
}();

}  // namespace

void AnimationEvents::Clear() {
    OnPlaySound.Clear();
    OnShake.Clear();
    OnPlayParticles.Clear();
}

bool AnimationEvents::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
    if (method == "PlaySound") {
        // Null when the message carries no int, in which case 0 is passed; subscribers never see
        // the number.
        const int* value = std::get_if<int>(&arg);
        PlaySound(value != nullptr ? *value : 0);
        return true;
    }
    if (method == "Shake") {
        Shake();
        return true;
    }
    if (method == "PlayParticles") {
        PlayParticles();
        return true;
    }
    return Behaviour::ReceiveMessage(method, arg);
}
