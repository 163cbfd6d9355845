/*
 * Both functions yield an empty string, not an error, when there is no name to give.
 */
#include "online/ShownPlayerName.h"

#include "online/FacebookManger.h"
#include "online/PlayerName.h"
#include "online/SecondManager.h"
#include "online/ServerManager.h"

namespace Network {

std::string ShownPlayerName() {
    if (SecondManager::Instance()->facebook()) {
        const auto& me = FacebookManger::Instance()->me;
        return me ? me->name : std::string();
    }
    PlayerName* name = ServerManager::Instance().PlayerName();
    return name != nullptr ? name->Value() : std::string();
}

std::string TrimTypedName(const std::string& s) {
    // For " Al " first is 1 and last is 2, so two characters are kept. Text made only of blanks
    // returns early, so last is sure to be found.
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

}  // namespace Network
