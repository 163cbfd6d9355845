#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "online/FaceBookPerson.h"
#include "sdk/VellSdk.h"

namespace Network {

/// Connects a Facebook account, through the native SDK, to the game's online identity: after a login
/// it reads the player's own record and friends and asks the ranking server for the user id bound to
/// the account; a failed login falls back to a guest login.
class FacebookManger : public engine::Behaviour {
public:
    /// True after a successful Facebook login.
    bool facebookHasLogin = false;
    /// Told the outcome of every login.
    std::function<void(bool)> OnFacebookLoginResult;
    /// The friends (empty: none known).
    std::vector<FaceBookPerson> friendsList;
    /// The player's own record.
    std::optional<FaceBookPerson> me;

    /// The one in the loaded scenes or a new object "FacebookManger".
    static FacebookManger* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Starts the Facebook login (an SDK that already reports one counts as a success at once).
    void LoginFacebook();
    /// The SDK's social event that ends a login.
    void OnLoginFacebook(VellSdk::SnsEventType type, int id);
    /// Reads the friends from the SDK (a bad or empty list keeps the old one).
    void GetFriends();
    /// Reads the player's own record from the SDK and fetches their picture.
    void Me();
    /// The player's id and the friends' ids joined by ","; absent without friends.
    std::optional<std::string> FriendsIds() const;
    /// The name of the friend with that id, or absent.
    std::optional<std::string> GetNameAccrodingID(const std::string& id) const;
    /// The picture address of the friend with that id, or absent.
    std::optional<std::string> GetPictureAccrodingID(const std::string& id) const;
    /// Opens the game's page on the social network (the setting "socialPage").
    void URL();
};

}  // namespace Network
