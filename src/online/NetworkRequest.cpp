/*
 * Runs HTTP exchanges as routines on one scene component. A command passes through Send, which
 * settles whether anything goes out and starts PostRequest; that routine sends, yields once a
 * frame until the request is done, then calls the callback. The two look-ups take their addresses
 * from settings and call their listeners only after a success. ReadEnvelope serves callers that
 * hold a reply text and need its status.
 */
#include "online/NetworkRequest.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/ComponentRegistration.h"

namespace Network {

namespace {

// Set by Instance or Awake, whichever comes first, and read through Instance; OnDestroy clears it
// so that a later Instance searches again.
engine::Ref<NetworkRequest> registered;

// The initialiser runs for its side effect: the type is registered under its name during static
// initialisation, and the bool only gives the call a place.
const bool registration = [] {
    engine::ComponentRegistry::Register<NetworkRequest>("NetworkRequest");
    return true;
}();

void Failed(const engine::WebRequest& request, const std::string& url) {
    engine::Debug::LogError(request.error());
    engine::Debug::LogError("URL: " + url);
    engine::Debug::LogError("Response Code: " + std::to_string(request.responseCode()));
}

}  // namespace

NetworkRequest* NetworkRequest::Instance() {
    // The search precedes creation so that a component already in a scene is reused, not doubled.
    if (!registered) registered = engine::Object::FindObjectOfType<NetworkRequest>(true);
    if (!registered) {
        engine::GameObject* go = engine::GameObject::Create("NetworkRequest");
        registered = go->AddComponent<NetworkRequest>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return registered.Get();
}

void NetworkRequest::Awake() {
    if (!registered) registered = this;
}

void NetworkRequest::OnDestroy() {
    // The end of a second component must not drop the reference to the one in use.
    if (registered.Get() == this) registered = nullptr;
}

void NetworkRequest::Request(NetworkConnect::RequestCommand command, const NetworkConnect::Form& form,
                             Completed onCompleted) {
    Send(command, NetworkConnect::Instance().Url(command), form, std::move(onCompleted));
}

void NetworkRequest::Request_AES(NetworkConnect::RequestCommand command, const NetworkConnect::Form& form,
                                 Completed onCompleted) {
    Send(command, NetworkConnect::Instance().Url_AES(command), form, std::move(onCompleted));
}

void NetworkRequest::Send(NetworkConnect::RequestCommand command, const std::string& url,
                          const NetworkConnect::Form& form, Completed onCompleted) {
    using C = NetworkConnect::RequestCommand;
    // These commands end here without a call to onCompleted, so a caller cannot wait on it.
    if (command == C::UploadFile || command == C::GetFileUrl) return;
    try {
        // This command ignores `url` and `form`. The lambda adapts the listener's string to the
        // pointer that Completed expects; after a failed look-up onCompleted is not called.
        if (command == C::GetCountryCode) {
            StartRoutine(RequestCountryCode("", [onCompleted](const std::string& body) {
                if (onCompleted) onCompleted(&body);
            }));
            return;
        }
        if (url.empty()) {
            // The game runs without servers unless an address is configured.
            engine::Debug::Log("No server address for " + engine::EnumToString(command) + ": nothing sent");
            // Called synchronously, before Request returns, so a caller must be ready for the
            // answer at that point.
            if (onCompleted) onCompleted(nullptr);
            return;
        }
        StartRoutine(PostRequest(url, form, std::move(onCompleted)));
    } catch (...) {
        // Covers only what is thrown before Send returns; by a later frame of the routine this try
        // block has been left.
        engine::Debug::LogError("Request Error!");
    }
}

// `url` and `form` are taken by value because the routine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine NetworkRequest::PostRequest(std::string url, NetworkConnect::Form form,
                                            Completed onCompleted) {
    std::shared_ptr<engine::WebRequest> request;
    // The form's size decides, not its fields: a form whose names are all empty is still a POST,
    // with no field added.
    if (!form.empty()) {
        engine::WebForm body;
        for (const auto& [name, value] : form)
            if (!name.empty()) body.AddField(name, value);
        request = engine::WebRequest::Post(url, body);
    } else {
        request = engine::WebRequest::Get(url);
    }
    request->SetTimeout(NetworkConnect::RequestTimeout());
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    // Without a callback the routine ends before the result is looked at, so a failure is not
    // logged either.
    if (!onCompleted) co_return;
    if (request->result() == engine::WebRequest::Result::Success) {
        // The text lives in this routine, so the callback's pointer is valid only during the call;
        // a callback that needs it later must copy it.
        const std::string reply = request->text();
        onCompleted(&reply);
        co_return;
    }
    Failed(*request, url);
    onCompleted(nullptr);
}

engine::Routine NetworkRequest::RequestCountryCode(std::string ip, TextListener listener) {
    const std::string service = NetworkConnect::Setting("geoLocationService");
    if (service.empty()) {
        engine::Debug::Log("No geolocation service: the country stays unknown");
        co_return;
    }
    const std::string url = service + "/json/" + ip;
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(NetworkConnect::RequestTimeout());
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    if (request->result() != engine::WebRequest::Result::Success) {
        Failed(*request, url);
        co_return;
    }
    if (listener) listener(request->text());
}

engine::Routine NetworkRequest::RequestIpAddress(Completed listener) {
    const std::string url = NetworkConnect::Setting("ipAddressService");
    if (url.empty()) co_return;
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(NetworkConnect::RequestTimeout());
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    if (request->result() != engine::WebRequest::Result::Success) {
        Failed(*request, url);
        co_return;
    }
    const std::string body = request->text();
    if (listener) listener(&body);
}

bool NetworkRequest::ReadEnvelope(const std::string* reply, VellJson::Value& json, int64_t& status) {
    // A cheap text search before parsing. It can pass on a mere value, as in {"msg":"status"},
    // which is why the key is looked up again below.
    if (reply == nullptr || reply->empty() || reply->find("status") == std::string::npos) return false;
    json = VellJson::Deserialize(*reply);
    if (!json.is_object()) return false;
    auto it = json.find("status");
    // Only a JSON integer is a status; anything else is a reply the game cannot read.
    if (it == json.end() || !it->is_number_integer()) return false;
    // Written only on success, while `json` may already hold the parsed reply when the method
    // returns false.
    status = it->get<int64_t>();
    return true;
}

}  // namespace Network
