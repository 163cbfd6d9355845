/*
 * Sends a fixed list of event triples to the analytics service, one GET request at a time. Awake
 * fills the list, Start sends the first triple, and from then on each successful Get calls
 * SendNext for the following one. The position and the query parameters are members shared by
 * these steps, which works because no second request starts while one is pending. Reaching the end
 * of the list or a failed request ends the chain.
 */
#include "sdk/SignUpPandry.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/ComponentRegistration.h"
#include "sdk/VellSdk.h"

namespace {

// The lambda runs while static objects are initialised, which registers the component without an
// explicit call; the constant exists just to trigger it.
const bool registration = [] {
    engine::ComponentRegistry::Register<SignUpPandry>("SignUpPandry").Field("url", &SignUpPandry::url);
    return true;
}();

std::string ServiceAddress() {
    const auto settings = engine::Resources::LoadJson(VellSdk::kSettingsResource);
    if (!settings || !settings->is_object()) return {};
    // A missing or non-text setting gives an empty address, and the constructor then leaves url
    // empty instead of holding a bare path.
    auto it = settings->find("signUpServer");
    return it != settings->end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

SignUpPandry::SignUpPandry() {
    const std::string server = ServiceAddress();
    url = server.empty() ? server : server + kPath;
}

std::vector<std::array<std::string, 3>> SignUpPandry::BuildList() {
    std::vector<std::array<std::string, 3>> l;
    // Repeats the name as second and third event: group("choice_race", {"menu", "go"}) adds
    // {choice_race, menu, menu} and {choice_race, go, go}.
    auto group = [&](const std::string& event1, std::initializer_list<const char*> names) {
        for (const char* name : names)
            l.push_back({event1, name, name});
    };
    // Keeps the second event fixed and varies the third, as in {Pay, Gems, 10} and {Pay, Gems,
    // 25}. In both helpers the names are sent as spelled, so editing one sends a different event.
    auto pairs = [&](const std::string& event1, const std::string& event2,
                     std::initializer_list<const char*> thirds) {
        for (const char* third : thirds)
            l.push_back({event1, event2, third});
    };
    group("BuildsStep2_LivingRoom", {"0-5min", "5-10min", "10-20min", "20min +"});
    group("build_livingroom",
          {"Floor_live", "Wall_live", "Carpet_live", "Frame_live", "Bookcase_live", "Sofa_live",
           "Ceiling_live", "Window_live", "Teapoy_live", "FloorLamp_live", "FirePlace_live"});
    group("build_bedgroom", {"Bed_bed", "Bedstand_bed", "Wall_bed", "Floor_bed", "Bedlamp_bed", "Frame_bed",
                             "Window_bed", "Ceiling_bed", "Carpet_bed", "Bonsai_bed", "Dresser_bed"});
    group("Builds_percent_LivingRoom", {"34% -", "34%-67%", "67%-100%"});
    group("Builds_percent_BedRoom", {"34% -", "34%-67%", "67%-100%"});
    group("BuildsTime_LivingRoom",
          {"1h -", "1-2h", "2-3h", "3-4h", "4h +", "30min -", "30-40min", "40-50min", "50-60min", "60min +"});
    group("BuildsStep2_LivingRoom", {"click"});
    group("play_time_helm", {"0-30s", "30-60s", "1-2min", "2-3min", "3-5min", "5-6min", "6-7min", "7+min"});
    pairs("Event", "RunDuration", {"<= 30", "<= 60", "<= 120", "<= 180", "> 180"});
    group("get_freereward",
          {"1times", "2times", "3times", "4times", "5times", "6times", "7times", "7times +"});
    group("BuildsNewPlayerProgress",
          {"1-1", "1-2", "1-4",   "1-5-1", "1-7-1", "1-3-2", "1-3-3", "1-5-2", "1-3-1", "1-7-2", "1-6",
           "2-1", "2-2", "2-3-1", "2-3-2", "2-4",   "2-5-1", "2-5-2", "2-6",   "2-7-1", "2-7-2", "2-8"});
    pairs("Pay", "Coins", {"7500", "18000", "30000", "45000", "100000"});
    pairs("Pay", "Gems", {"10", "25", "80", "300"});
    l.push_back({"Event", "Game", "start"});
    l.push_back({"Event", "Play", "NewGame"});
    l.push_back({"Event", "Revive", "UseGem"});
    l.push_back({"use_gmes", "buy_save_me", "UseGem"});
    group("choice_endless", {"roles", "go", "menu"});
    group("choice_race", {"menu", "go"});
    return l;
}

void SignUpPandry::Awake() {
    list = BuildList();
    // SendNext increments before it reads, so -1 makes the first triple index 0.
    current = -1;
}

void SignUpPandry::Start() {
    // The first request goes once the component can host its routine.
    engine::Debug::Log("Start");
    SendNext();
}

void SignUpPandry::SendNext() {
    ++current;
    // The size is cast to int to keep the comparison signed. With 104 triples, the call that
    // raises the position to 104 logs the end and starts no further routine.
    if (current >= static_cast<int>(list.size())) {
        engine::Debug::Log("End");
        return;
    }
    const auto& triple = list[static_cast<size_t>(current)];
    // Cleared and refilled for each triple, so the parameters keep this insertion order in every
    // query.
    dict.clear();
    dict["appid"] = appId;
    dict["uid"] = uid;
    dict["event1"] = triple[0];
    dict["event2"] = triple[1];
    dict["event3"] = triple[2];
    dict["version"] = version;
    StartRoutine(Get());
}

engine::Routine SignUpPandry::Get() {
    // The values need escaping because event names contain spaces, '<', '=', '%' and '+', which
    // would otherwise change the query. The keys are the plain names set in SendNext and go in as
    // they are.
    std::string address = url + "?";
    for (const auto& [key, value] : dict)
        address += key + "=" + engine::WebRequest::EscapeURL(value) + "&";
    // Drops the '&' left after the last parameter.
    address.pop_back();
    auto request = engine::WebRequest::Get(address);
    request->SendWebRequest();
    // Checks once per frame, so waiting for the network does not block the game.
    while (!request->isDone())
        co_await engine::NextFrame();
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Debug::LogWarning("SignUpPandry: triple " + std::to_string(current) +
                                  " failed, the rest are not sent: " + request->error());
        co_return;
    }
    // The reply is only logged. Whether the chain goes on depends on the request result above, so
    // a reply with status 0 still leads to the next triple.
    OnReply(request->text());
    SendNext();
}

void SignUpPandry::OnReply(const std::string& reply) {
    if (reply.empty()) {
        engine::Debug::Log(std::to_string(current));
    } else if (reply.find("\"status\":1") != std::string::npos) {
        // The status is found by plain text search, so a reply written with a space, "status": 1,
        // matches neither branch and logs nothing.
        engine::Debug::Log(reply);
    } else if (reply.find("\"status\":0") != std::string::npos) {
        engine::Debug::Log(std::to_string(current));
    }
}
