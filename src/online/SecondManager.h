#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Network {

/// The player's login with the ranking server. So far it holds the login's outcome; the guest and
/// Facebook logins come with the online services.
class SecondManager : public engine::Behaviour {
public:
    /// The user id the server issued ("" before login).
    std::string userId;
    /// Whether the login has run.
    bool hasInited = false;
    /// Whether the player is logged in through Facebook with an issued user id.
    bool facebook = false;

    /// The one in the loaded scenes, or a new object "SecondManager" carrying one.
    static SecondManager& Instance();
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Network
