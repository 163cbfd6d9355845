/*
 * Runs the login by polling: Update counts frames, sends a request when the pause is over, and on
 * a later frame notices the flag a reply has set. The reply handler just fills in a LoginIn
 * record; Update hands the new user id to ServerManager and then disables the component. The
 * Request methods and ResetTime enable it again, so that a stored id is picked up on a following
 * Update.
 */
#include "online/SecondManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/NetworkConnect.h"
#include "online/NetworkRequest.h"
#include "online/ServerManager.h"

namespace Network {

namespace {

engine::Ref<SecondManager> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<SecondManager>("SecondManager")
        .Field("_min_interval", &SecondManager::_min_interval)
        .Field("_max_interval", &SecondManager::_max_interval);
    return true;
}();

}  // namespace

SecondManager* SecondManager::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<SecondManager>(true);
    if (!registered) registered = engine::GameObject::Create("SecondManager")->AddComponent<SecondManager>();
    return registered.Get();
}

void SecondManager::Awake() {
    if (!registered) registered = this;
    // The running pause starts from _min_interval here, so a registered field value replaces the
    // 300 in the header.
    _interval = _min_interval;
}

void SecondManager::OnDestroy() {
    // The check keeps a second instance that is being destroyed from clearing the pointer to the
    // registered one.
    if (registered.Get() == this) registered = nullptr;
}

bool SecondManager::ServerConfigured() {
    return !NetworkConnect::Instance().Url(NetworkConnect::RequestCommand::GetUniqueUid).empty();
}

void SecondManager::Start() {
    if (!ServerConfigured()) {
        engine::Debug::Log("No ranking server: the login stays idle");
        SetEnabled(false);
    }
}

void SecondManager::Update() {
    const LoginIn& current = Current();
    if (current.hasInited) {
        SetEnabled(false);
        _interval = _min_interval;
        ServerManager::Instance().RequestUserInformation(platType, current.userId);
        return;
    }
    // With a pause of 300, Update counts 300 frames and sends on the next one.
    if (_factor < _interval) {
        ++_factor;
        return;
    }
    _factor = 0;
    // The pause grows with each retry, 300 to 600 to 1200, and is set to _max_interval once it is
    // no longer below it.
    _interval = _interval < _max_interval ? _interval * 2 : _max_interval;
    if (!ServerConfigured()) {
        SetEnabled(false);
        return;
    }
    if (platType == PlatFormType::guest)
        Send(_guestLoginIn);
    else if (platType == PlatFormType::facebook)
        Send(_facebookLoginIn);
}

void SecondManager::RequestGuestUserID() {
    _factor = 0;
    SetEnabled(true);
    Send(_guestLoginIn);
}

void SecondManager::RequestFacebookUserID(const std::string& platId) {
    _facebookLoginIn.platId = platId;
    platType = PlatFormType::facebook;
    RequestFacebookUserID();
}

void SecondManager::RequestFacebookUserID() {
    // Restarting the count makes the next retry wait a full pause after this send.
    _factor = 0;
    SetEnabled(true);
    Send(_facebookLoginIn);
}

void SecondManager::ResetTime() {
    _factor = 0;
    SetEnabled(true);
}

void SecondManager::Send(LoginIn& record) {
    // The callback holds a raw pointer to a record inside this component, so it must test self
    // before using it.
    engine::Ref<SecondManager> self(this);
    LoginIn* target = &record;
    NetworkConnect& connect = NetworkConnect::Instance();
    NetworkRequest::Instance()->Request(NetworkConnect::RequestCommand::GetUniqueUid,
                                        connect.GetUserLoginDict(record._platType, record.platId),
                                        [self, target](const std::string* reply) {
                                            if (self) target->GetUserIDListener(reply);
                                        });
}

void SecondManager::LoginIn::GetUserIDListener(const std::string* reply) {
    engine::Debug::Log("GetUserIDListener: " + (reply != nullptr ? *reply : std::string("null")));
    VellJson::Value json;
    int64_t status = 0;
    if (!NetworkRequest::ReadEnvelope(reply, json, status)) return;
    // Statuses 0 and -1 carry no user id; hasInited stays false, and Update keeps retrying.
    if (status == 0 || status == -1) {
        auto msg = json.find("msg");
        if (msg != json.end()) engine::Debug::Log(msg->is_string() ? msg->get<std::string>() : msg->dump());
        return;
    }
    auto data = json.find("data");
    if (data == json.end()) return;
    if (!data->is_string() || data->get<std::string>().empty()) {
        engine::Debug::LogWarning("a login reply without a user id text: ignored");
        return;
    }
    // The id is stored before the flag that Update polls, so a set flag means there is an id to
    // read.
    userId = data->get<std::string>();
    hasInited = true;
}

}  // namespace Network
