/*
 * Rewrites a label with the remaining time as soon as the object is enabled and then after each
 * full second of summed frame time.
 */
#include "online/ui/TimeLeft.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "online/DateManager.h"
#include "online/ServeTimeUpdate.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<TimeLeft>("TimeLeft").Field("label", &TimeLeft::label);
    return true;
}();

}  // namespace

void TimeLeft::Awake() {
    if (label == nullptr) label = gameObject()->GetComponent<engine::ui::Text>();
}

void TimeLeft::OnEnable() {
    Refresh();
}

void TimeLeft::OnDisable() {
    counter_ = 0.0f;
}

void TimeLeft::Update() {
    counter_ += engine::Time::deltaTime();
    if (counter_ < 1.0f) return;
    // Dropping the excess makes frames of 0.4 s refresh every 1.2 s, but no error builds up in the
    // text, because Refresh reads the server clock anew.
    counter_ = 0.0f;
    Refresh();
}

void TimeLeft::Refresh() {
    if (label == nullptr) return;
    const Network::ServeTimeUpdate* clock = Network::ServeTimeUpdate::Instance();
    const int64_t serverTime = clock->ServerTime();
    label->SetText(DateManager::TopRunRemainTimeToString(serverTime, clock->time()));
}
