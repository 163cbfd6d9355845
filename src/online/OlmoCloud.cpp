/*
 * Turns game events and redeem codes into query parameters and hands them to OlmoHttpHelper. The
 * address is read once, in the constructor, and each sending method checks it first: when it is
 * empty, the listener gets null at once and no parameters are built.
 */
#include "online/OlmoCloud.h"

#include <memory>

#include "engine/core/Singletons.h"
#include "online/NetworkConnect.h"
#include "online/OlmoHttpHelper.h"
#include "sdk/VellSdk.h"

namespace {

std::unique_ptr<OlmoCloud> sender;

void Send(const std::string& url, const OlmoHttpHelper::Params& params,
          std::function<void(const std::string*)> listener) {
    OlmoHttpHelper* helper = OlmoHttpHelper::Instance();
    if (helper == nullptr) return;
    // A request that cannot start drops the event, as a lost one is.
    helper->MakeRequest(url, std::move(listener), params, nullptr);
}

}  // namespace

OlmoCloud& OlmoCloud::Instance() {
    if (!sender) {
        sender = std::make_unique<OlmoCloud>();
        // Registered on each creation. After the reset, the next Instance makes a new sender,
        // which reads the setting again.
        engine::Singletons::Register([] { sender.reset(); });
    }
    return *sender;
}

OlmoCloud::OlmoCloud() {
    const std::string server = Network::NetworkConnect::Setting("analyticsServer");
    // A setting changed later does not reach an existing sender.
    if (!server.empty()) url = server + kEventPath;
}

void OlmoCloud::Statistics(const std::string& event1, const std::string& event2, const std::string& event3,
                           int version, int number, std::function<void(const std::string*)> listener) {
    (void)version;
    // Raised before the address check, so subscribers hear of the event even when nothing is sent.
    OnStatistics.Invoke(event3);
    // Without an endpoint the event is dropped before anything is built, as an offline one is lost.
    if (url.empty()) {
        if (listener) listener(nullptr);
        return;
    }
    Network::NetworkConnect& connect = Network::NetworkConnect::Instance();
    OlmoHttpHelper::Params params;
    params["appid"] = connect.AppId();
    params["uid"] = connect.Uid();
    if (!event1.empty()) params["event1"] = event1;
    if (!event2.empty()) params["event2"] = event2;
    if (!event3.empty()) params["event3"] = event3;
    // A `number` of 3 is sent as "3"; 0 or a negative one leaves the key out altogether.
    if (number > 0) params["num_count"] = std::to_string(number);
    params["version"] = VellSdk::Instance().GetConfig(VellSdk::CONFIG_KEY_VERSION_NAME);
    Send(url, params, std::move(listener));
}

void OlmoCloud::Recode(const std::string& recode, std::function<void(const std::string*)> listener) {
    // Unlike Statistics, this raises no OnStatistics event, with or without an address.
    if (url.empty()) {
        if (listener) listener(nullptr);
        return;
    }
    Network::NetworkConnect& connect = Network::NetworkConnect::Instance();
    OlmoHttpHelper::Params params;
    params["appid"] = connect.AppId();
    params["uid"] = connect.Uid();
    params["redcode"] = recode;
    Send(url, params, std::move(listener));
}

std::string OlmoCloud::GetUrl(int command) const {
    (void)command;
    return url;
}
