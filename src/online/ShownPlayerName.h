#pragma once

#include <string>

namespace Network {

/// The name the player's own panels show: the Facebook name while logged in through Facebook, else
/// the synchronised one (empty when there is none).
std::string ShownPlayerName();

/// A typed name without the blanks and line ends around it.
std::string TrimTypedName(const std::string& s);

}  // namespace Network
