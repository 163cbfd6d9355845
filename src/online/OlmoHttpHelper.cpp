/*
 * Runs GET and POST requests as routines on one scene component, all through the shared Exchange
 * routine. The public methods build the address or form and choose whether a success marks the
 * network as reachable. Exchange then waits frame by frame and reports to the callback, which is
 * the only way a result gets back, as the returned handle stands for the routine.
 */
#include "online/OlmoHttpHelper.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/NetworkConnect.h"
#include "run/GlobalInit.h"

namespace {

// Instance and Awake fill this only while it is empty, so the first helper found stays in use
// until its OnDestroy.
engine::Ref<OlmoHttpHelper> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<OlmoHttpHelper>("OlmoHttpHelper");
    return true;
}();

// Sends a request, waits for it and hands the callback the reply text, or null after any failure. A
// success of the endpoint's own requests says the network is reachable; a failure says nothing, as
// the code that watches the network decides that.
engine::Routine Exchange(std::shared_ptr<engine::WebRequest> request, OlmoHttpHelper::Callback callback,
                         bool marksReachable) {
    request->SetTimeout(Network::NetworkConnect::RequestTimeout());
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    if (request->result() != engine::WebRequest::Result::Success) {
        if (callback) callback(nullptr);
        co_return;
    }
    // Owned by this routine: the callback may use the pointer only until it returns.
    const std::string reply = request->text();
    if (callback) callback(&reply);
    if (!marksReachable) co_return;
    // Set after the callback, so a callback that reads the flag still sees its former value.
    if (GlobalInit* init = GlobalInit::Instance()) init->internetReachability = true;
}

}  // namespace

OlmoHttpHelper* OlmoHttpHelper::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<OlmoHttpHelper>(true);
    if (!registered) {
        engine::GameObject* go = engine::GameObject::Create("HttpHelper");
        // The object is not marked to survive loads here, because Awake does that for every
        // helper.
        registered = go->AddComponent<OlmoHttpHelper>();
    }
    return registered.Get();
}

void OlmoHttpHelper::Awake() {
    if (!registered) registered = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void OlmoHttpHelper::OnDestroy() {
    // A helper that was never the registered one leaves the reference alone.
    if (registered.Get() == this) registered = nullptr;
}

// The bytes are copied, so the request does not depend on the caller's vector after this call;
// null becomes an empty vector.
OlmoHttpHelper::PostRequestData OlmoHttpHelper::Data(const std::string& url, Callback callback,
                                                     const Params& param,
                                                     const std::vector<uint8_t>* fileBytes) {
    return PostRequestData{url, param, fileBytes != nullptr ? *fileBytes : std::vector<uint8_t>(),
                           std::move(callback)};
}

engine::RoutineHandle OlmoHttpHelper::MakeRequest(const std::string& url, Callback callback,
                                                  const Params& param,
                                                  const std::vector<uint8_t>* fileBytes) {
    return StartRoutine(PostRequest(Data(url, std::move(callback), param, fileBytes)));
}

engine::RoutineHandle OlmoHttpHelper::MakeRequestByTopRun(const std::string& url, Callback callback,
                                                          const Params& param,
                                                          const std::vector<uint8_t>* fileBytes) {
    return StartRoutine(PostRequestByTopRun(Data(url, std::move(callback), param, fileBytes)));
}

std::string OlmoHttpHelper::QueryAddress(const std::string& url, const Params& params) {
    // Returns early so that an address without parameters gets no trailing "?".
    if (params.empty()) return url;
    std::string address = url + "?";
    for (const auto& [key, value] : params) {
        if (key.empty()) continue;
        address += engine::WebRequest::EscapeURL(key);
        address += '=';
        address += engine::WebRequest::EscapeURL(value);
        address += '&';
    }
    // Each pair adds its own "&", so the last is removed: a=1, an empty key and b=2 give
    // "?a=1&b=2". If every key is empty, the address ends in "?" and nothing is removed.
    if (address.back() == '&') address.pop_back();
    return address;
}

engine::Routine OlmoHttpHelper::PostRequest(PostRequestData data) {
    // `true` lets a success set the reachability flag. The address is built from other members
    // than the moved callback, so the order in which the arguments are evaluated does not matter.
    co_await Exchange(engine::WebRequest::Get(QueryAddress(data.url, data.post)), std::move(data.callback),
                      true);
}

// The pairs travel in the body instead of the query, so they bypass QueryAddress with its escaping
// and its skipping of empty keys.
engine::Routine OlmoHttpHelper::PostRequestByTopRun(PostRequestData data) {
    engine::WebForm form;
    for (const auto& [key, value] : data.post)
        form.AddField(key, value);
    co_await Exchange(engine::WebRequest::Post(data.url, form), std::move(data.callback), true);
}

engine::RoutineHandle OlmoHttpHelper::GetRequest(const std::string& url, const Params& get,
                                                 Callback callback) {
    // Keys and values are escaped: a value holding "&" or "=" would otherwise add or change pairs.
    return StartRoutine(
        Exchange(engine::WebRequest::Get(QueryAddress(url, get)), std::move(callback), false));
}

engine::RoutineHandle OlmoHttpHelper::RequestCountryCode(
    const std::string& ipStr, std::function<void(const std::string& reply)> listener) {
    const std::string service = Network::NetworkConnect::Setting("geoLocationService");
    // No routine starts and the listener is not called; the empty handle is the caller's only
    // sign.
    if (service.empty()) return {};
    // The address may come from another service's reply: escaped, it can only name an address.
    const std::string url = service + "/json/" + engine::WebRequest::EscapeURL(ipStr);
    // The lambda filters out the null that Exchange passes after a failure, as this listener takes
    // a reference and has no way to be told of one.
    return StartRoutine(Exchange(
        engine::WebRequest::Get(url),
        [listener](const std::string* reply) {
            if (reply != nullptr && listener) listener(*reply);
        },
        false));
}

float OlmoHttpHelper::GetProgress(const engine::WebRequest* request) {
    if (request == nullptr) return 0.0f;
    // A failed request reports 0.9, so a progress bar fed from here does not end full.
    if (request->isDone()) return request->result() == engine::WebRequest::Result::Success ? 1.0f : 0.9f;
    return request->progress();
}
