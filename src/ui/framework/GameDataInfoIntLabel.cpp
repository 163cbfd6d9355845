/*
 * Binds a text label to a keyed number in IntLabel. Enabling subscribes Refresh to the number's
 * changes and writes the current value; disabling ends the subscription.
 */
#include "ui/framework/GameDataInfoIntLabel.h"

#include "engine/lang/Format.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<GameDataInfoIntLabel>("GameDataInfoIntLabel")
        .Field("lbl", &GameDataInfoIntLabel::lbl)
        .Field("key", &GameDataInfoIntLabel::key)
        .Field("format", &GameDataInfoIntLabel::format)
        .Field("value", &GameDataInfoIntLabel::value);
    return true;
}();
}  // namespace

void GameDataInfoIntLabel::Refresh() {
    if (lbl != nullptr) lbl->SetText(Format(format, IntLabel::GetInt(key, value)));
}

void GameDataInfoIntLabel::Start() {
    Refresh();
}

void GameDataInfoIntLabel::OnEnable() {
    // The handler captures this, so OnDisable must detach it. The Refresh that follows picks up
    // changes made while the label was disabled.
    IntLabel::Register(key, this, [this] { Refresh(); });
    Refresh();
}

void GameDataInfoIntLabel::OnDisable() {
    // key must still be the one used in OnEnable, or the handler stays attached to the other
    // value's event.
    IntLabel::UnRegister(key, this);
}
