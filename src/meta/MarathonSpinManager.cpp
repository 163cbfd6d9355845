/*
 * Builds the manager on first use; joining is read from the settings store at each call, a missing
 * key meaning no.
 */
#include "meta/MarathonSpinManager.h"

#include "engine/io/PlayerPrefs.h"

MarathonSpinManager& MarathonSpinManager::Instance() {
    static MarathonSpinManager instance;
    return instance;
}

bool MarathonSpinManager::IsJoiningMarathon() const {
    return engine::PlayerPrefs::GetInt("__IsJoiningMarathonKey__", 0) == 1;
}
