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

engine::Ref<NetworkRequest> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<NetworkRequest>("NetworkRequest");
    return true;
}();

}  // namespace

NetworkRequest* NetworkRequest::Instance() {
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
    if (registered.Get() == this) registered = nullptr;
}

void NetworkRequest::Request(NetworkConnect::RequestCommand command, const NetworkConnect::Form& form,
                             Completed onCompleted) {
    using C = NetworkConnect::RequestCommand;
    if (command == C::UploadFile || command == C::GetFileUrl) return;
    const std::string url = NetworkConnect::Instance().Url(command);
    if (url.empty()) {
        // The game runs without servers unless an address is configured.
        engine::Debug::Log("No server address for " + engine::EnumToString(command) + ": nothing sent");
        if (onCompleted) onCompleted(nullptr);
        return;
    }
    StartRoutine(PostRequest(url, form, std::move(onCompleted)));
}

engine::Routine NetworkRequest::PostRequest(std::string url, NetworkConnect::Form form,
                                            Completed onCompleted) {
    std::shared_ptr<engine::WebRequest> request;
    if (!form.empty()) {
        engine::WebForm body;
        for (const auto& [name, value] : form)
            if (!name.empty()) body.AddField(name, value);
        request = engine::WebRequest::Post(url, body);
    } else {
        request = engine::WebRequest::Get(url);
    }
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    if (!onCompleted) co_return;
    if (request->result() == engine::WebRequest::Result::Success) {
        const std::string reply = request->text();
        onCompleted(&reply);
        co_return;
    }
    engine::Debug::LogError(request->error());
    engine::Debug::LogError("URL: " + url);
    engine::Debug::LogError("Response Code: " + std::to_string(request->responseCode()));
    onCompleted(nullptr);
}

}  // namespace Network
