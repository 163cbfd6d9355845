#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "online/FaceBookPerson.h"

namespace Network {

/// The player's Facebook account. So far the player's own record and the game's page; the login and
/// the friends come with the online services.
class FacebookManger : public engine::Behaviour {
public:
    /// The player's own Facebook record.
    FaceBookPerson me;
    /// Addresses handed to the browser, the latest last (the headless platform opens none).
    std::string lastOpenedUrl;

    /// The one in the loaded scenes, or a new object "FacebookManger" carrying one.
    static FacebookManger& Instance();
    void Awake() override;
    void OnDestroy() override;

    /// Opens the game's page on the social network (its address is the setting "facebookPage" of
    /// "Settings/Menus").
    void URL();
};

}  // namespace Network
