// The SDK's messages to the game: each line "method text" is a callback the phone posts to the
// object "VellSdkListener" (delivered at the start of the next frame, as the device delivers them),
// parsed by the listener into its events, which the game's own subscribers hear as the game wires
// them: the run controller (ads and payments) over the UI scene with its ad strategy (store-icon
// clicks), the box video popup's reward offer, and the social login once it is asked for.
// "@frame" lets a frame pass; "@payments N" has the payment listeners (a recorder and the run
// controller) hear N more reports and then leave from inside the recorder's handler ("@payments"
// alone: they stay; "@payments 0": they leave now); "@quiet" and "@loud" take the recorder's other
// listeners away and back; "@box" opens the box video popup again, "@video" presses its video
// button, "@login" asks for the social login.
// No payment report is ever lost: each one whose bill id is a decimal number (and every payment
// system report) is heard exactly once, in the order it came, whenever a listener comes, and the run
// controller hears each one the recorder hears. A reward video grants no more often than it was asked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/lang/Parse.h"
#include "online/FacebookManger.h"
#include "platform/SimulatedDevice.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "sdk/BoxVideoPopup.h"
#include "sdk/VellSdk.h"
#include "sdk/VellSdkListener.h"
#include "support/FuzzSupport.h"
#include "support/ShippedCatalogues.h"
#include "ui/framework/UIScreenController.h"

namespace {

using Payment = std::pair<VellSdk::PaymentResult, int>;
using L = VellSdkListener;

// The reports the run controller heard, read from its log line for each.
int gamePayments = 0;

void CountGamePayments(void*, engine::LogType, std::string_view text) {
    if (text.starts_with("PayResult:")) ++gamePayments;
}

struct Harness {
    std::vector<Payment> heard;
    // Reports the payment listeners still hear before they leave; -1 for no end.
    int budget = -1;
    bool listening = false;
    int events = 0;
    engine::Ref<Game> game;

    void Listen() {
        listening = true;
        if (Game* run = game.Get()) run->SetEnabled(true);
        L::OnPaymentEvent.Remove(this);
        L::OnPaymentEvent.Add(this, [this](VellSdk::PaymentResult result, int bill) {
            heard.emplace_back(result, bill);
            if (budget > 0 && --budget == 0) Leave();
        });
    }
    void Leave() {
        listening = false;
        L::OnPaymentEvent.Remove(this);
        if (Game* run = game.Get()) run->SetEnabled(false);
    }
    // Every other event the listener raises has a listener, so that every parse runs.
    void Loud() {
        Quiet();
        auto count = [this](auto&&...) { ++events; };
        L::OnSNSEvent.Add(this, count);
        L::OnCacheUrlResult.Add(this, count);
        L::OnLeaderBoardEvent.Add(this, count);
        L::OnReceiveServerResult.Add(this, count);
        L::OnReceivePaymentsPrice.Add(this, count);
        L::OnReceiveServerExtra.Add(this, count);
        L::OnReceiveNotificationData.Add(this, count);
        L::OnAdEvent.Add(this, count);
        L::OnSilentLoginGoogleEvent.Add(this, count);
        L::OnLoginGoogleEvent.Add(this, count);
        L::OnLogoutGoogleEvent.Add(this, count);
        L::OnUpdateLeaderBoardEvent.Add(this, count);
        L::OnUpdateAchievementEvent.Add(this, count);
        L::OnDeliciousIconClickEvent.Add(this, count);
    }
    void Quiet() {
        L::OnSNSEvent.Remove(this);
        L::OnCacheUrlResult.Remove(this);
        L::OnLeaderBoardEvent.Remove(this);
        L::OnReceiveServerResult.Remove(this);
        L::OnReceivePaymentsPrice.Remove(this);
        L::OnReceiveServerExtra.Remove(this);
        L::OnReceiveNotificationData.Remove(this);
        L::OnAdEvent.Remove(this);
        L::OnSilentLoginGoogleEvent.Remove(this);
        L::OnLoginGoogleEvent.Remove(this);
        L::OnLogoutGoogleEvent.Remove(this);
        L::OnUpdateLeaderBoardEvent.Remove(this);
        L::OnUpdateAchievementEvent.Remove(this);
        L::OnDeliciousIconClickEvent.Remove(this);
    }
};

// What the payment listener must hear of a report; false for a report that is no payment report
// or one the listener drops (a bill id that is not a decimal number, logged).
bool PaymentOf(std::string_view method, const std::string& text, Payment& payment) {
    using R = VellSdk::PaymentResult;
    if (method == "onPaymentSystemError" || method == "onPaymentSystemValid") {
        payment = {method == "onPaymentSystemError" ? R::PaymentSystemError : R::PaymentSystemValid, -1};
        return true;
    }
    R result;
    if (method == "onPaymentSuccess")
        result = R::Success;
    else if (method == "onPaymentFail")
        result = R::Failed;
    else if (method == "onPaymentCanceled")
        result = R::Cancel;
    else
        return false;
    int bill = 0;
    if (!engine::TryParseInt(text, bill)) return false;
    payment = {result, bill};
    return true;
}

void Frame() {
    engine::Engine::Run(1, 1.0f / 60.0f);
}

// The box video popup, up with its reward offer.
engine::Ref<BoxVideoPopup> OpenBox() {
    UIScreenController* ui = UIScreenController::Instance();
    if (ui == nullptr) return {};
    ui->PushPopup(BoxVideoPopup::kName);
    Frame();
    UIBaseScreen* screen = ui->GetScreenFromCache(BoxVideoPopup::kName);
    return screen != nullptr ? screen->GetComponent<BoxVideoPopup>() : nullptr;
}

// The game as it starts: the run controller with its mode over the UI scene (which holds the ad
// strategy) on a fresh engine over the harness's folder.
Game* StartGame() {
    engine::Engine::Reset();
    fuzzsupport::ClearFolder();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
    engine::Clock::SetFixedUtc(engine::DateTime(2030, 5, 6, 12, 0, 0, engine::DateTimeKind::Utc));
    fuzzsupport::RestoreShippedCatalogues();
    engine::GameObject* run = engine::GameObject::Create("Game");
    Game* game = run->AddComponent<Game>();
    game->gameManager = run->AddComponent<BaseGameManager>();
    fuzzsupport::Require(engine::SceneManager::LoadScene("UI", engine::LoadSceneMode::Additive) != nullptr,
                         "the UI scene loads");
    Frame();
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Folder();
    Harness harness;
    harness.game = StartGame();
    harness.Listen();
    harness.Loud();
    // The game binds the bridge at start; the phone's own start-up reports come first.
    VellSdk::Instance().Init();
    Frame();
    Frame();
    engine::Ref<BoxVideoPopup> box = OpenBox();
    fuzzsupport::Require(box.Get() != nullptr, "the box video popup opens");
    harness.heard.clear();
    gamePayments = 0;
    engine::Debug::SetSink(CountGamePayments, nullptr);

    platform::SimulatedDevice& device = platform::SimulatedDevice::Instance();
    std::vector<Payment> expected;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int frames = 0;
    int videos = 0;
    while (!text.empty() && frames < 64) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const size_t space = line.find(' ');
        const std::string_view method = line.substr(0, space);
        const std::string argument(space == std::string_view::npos ? std::string_view()
                                                                   : line.substr(space + 1));
        if (method == "@frame") {
            Frame();
            ++frames;
        } else if (method == "@payments") {
            int budget = -1;
            if (!argument.empty() && !engine::TryParseInt(argument, budget)) budget = -1;
            harness.budget = budget;
            if (budget == 0)
                harness.Leave();
            else
                harness.Listen();
        } else if (method == "@quiet") {
            harness.Quiet();
        } else if (method == "@loud") {
            harness.Loud();
        } else if (method == "@box") {
            // Another instance would start its own count of grants.
            if (!box) box = OpenBox();
            ++frames;
        } else if (method == "@video") {
            if (BoxVideoPopup* popup = box.Get()) {
                popup->OnFreeViewClick();
                ++videos;
            }
        } else if (method == "@login") {
            Network::FacebookManger::Instance()->LoginFacebook();
        } else {
            Payment payment;
            if (PaymentOf(method, argument, payment)) expected.push_back(payment);
            device.Post(std::string(method), argument);
        }
    }
    // Whatever came last is delivered; then a listener comes for every report still kept.
    Frame();
    harness.budget = -1;
    harness.Listen();
    Frame();
    engine::Debug::SetSink(nullptr, nullptr);
    fuzzsupport::Require(L::Instance()->keptPayments().empty(),
                         "no payment report is kept once a listener came");
    fuzzsupport::Require(harness.heard == expected, "every payment report is heard once, in order (" +
                                                        std::to_string(harness.heard.size()) + " heard, " +
                                                        std::to_string(expected.size()) + " sent)");
    fuzzsupport::Require(gamePayments == static_cast<int>(harness.heard.size()),
                         "the run controller hears every payment report the recorder hears (" +
                             std::to_string(gamePayments) + " of " + std::to_string(harness.heard.size()) +
                             ")");
    if (BoxVideoPopup* popup = box.Get())
        fuzzsupport::Require(popup->offer().grants() <= videos, "a reward video grants only when asked");
    harness.Leave();
    harness.Quiet();
    engine::Engine::Reset();
    return 0;
}
