#include "core/util/StackTrace.h"

#include "engine/core/Debug.h"

// There is no editor to pause; the log line is what a developer watches for.
void StackTrace::OnDisable() {
    engine::Debug::Log("I was disabled!!");
}
