#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "online/PlatFormType.h"

namespace Network {

/// The login: it asks the ranking server for a user id, as a guest for this device or bound to a
/// Facebook account, and retries with a growing pause (counted in frames) until it has one; then it
/// starts the synchronised player values. The Facebook login binds by the account id the device
/// claims: the server speaks no proof of it.
class SecondManager : public engine::Behaviour {
public:
    /// One platform's login record.
    class LoginIn {
    public:
        explicit LoginIn(PlatFormType platType) : _platType(platType) {}
        /// Its platform.
        PlatFormType _platType;
        /// The platform's own account id (Facebook only).
        std::string platId;
        /// True once the server has issued a user id.
        bool hasInited = false;
        /// The issued id.
        std::string userId;
        /// Reads a login reply: a success with a text "data" is the user id.
        void GetUserIDListener(const std::string* reply);
    };

    /// The first retry pause, in frames.
    int _min_interval = 300;
    /// The cap of the retry pause, in frames.
    int _max_interval = 60000;
    /// The current retry pause, in frames.
    int _interval = 300;
    /// Frames counted since the last request.
    int _factor = 0;
    /// The guest platform's record.
    LoginIn _guestLoginIn{PlatFormType::guest};
    /// The Facebook platform's record.
    LoginIn _facebookLoginIn{PlatFormType::facebook};
    /// The platform in use.
    PlatFormType platType = PlatFormType::guest;

    /// The login: the one in the loaded scenes or a new object "SecondManager".
    static SecondManager* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The user id of the current platform's record ("" before login).
    const std::string& userId() const { return Current().userId; }
    /// Whether the current platform's record has a user id.
    bool hasInited() const { return Current().hasInited; }
    /// Whether the Facebook login is in use and has a user id.
    bool facebook() const { return platType == PlatFormType::facebook && _facebookLoginIn.hasInited; }

    /// Sends the guest login at once.
    void RequestGuestUserID();
    /// Records the account id, switches to Facebook and sends its login at once.
    void RequestFacebookUserID(const std::string& platId);
    /// Sends the Facebook login again with the recorded account id.
    void RequestFacebookUserID();
    /// Restarts the frame count and the per-frame retry.
    void ResetTime();

private:
    const LoginIn& Current() const {
        return platType == PlatFormType::facebook ? _facebookLoginIn : _guestLoginIn;
    }
    void Send(LoginIn& record);
    static bool ServerConfigured();
};

}  // namespace Network
