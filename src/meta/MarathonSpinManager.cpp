#include "meta/MarathonSpinManager.h"

MarathonSpinManager& MarathonSpinManager::Instance() {
    static MarathonSpinManager instance;
    return instance;
}
