// The SDK's messages to the game: each line "method text" is a callback the phone posts to the
// object "VellSdkListener" (delivered at the start of the next frame, as the device delivers them),
// parsed by the listener into its events. "@frame" lets a frame pass; "@payments N" has the payment
// listener hear N more reports and then leave from inside its handler ("@payments" alone: it stays;
// "@payments 0": it leaves now); "@quiet" and "@loud" take the other listeners away and back.
// No payment report is ever lost: each one whose bill id is a decimal number (and every payment
// system report) is heard exactly once, in the order it came, whenever a listener comes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/lang/Parse.h"
#include "platform/SimulatedDevice.h"
#include "sdk/VellSdk.h"
#include "sdk/VellSdkListener.h"
#include "support/FuzzSupport.h"

namespace {

using Payment = std::pair<VellSdk::PaymentResult, int>;
using L = VellSdkListener;

struct Harness {
    std::vector<Payment> heard;
    // Reports the payment listener still hears before it leaves; -1 for no end.
    int budget = -1;
    bool listening = false;
    int events = 0;

    void Listen() {
        listening = true;
        L::OnPaymentEvent.Remove(this);
        L::OnPaymentEvent.Add(this, [this](VellSdk::PaymentResult result, int bill) {
            heard.emplace_back(result, bill);
            if (budget > 0 && --budget == 0) Leave();
        });
    }
    void Leave() {
        listening = false;
        L::OnPaymentEvent.Remove(this);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine::Reset();
    fuzzsupport::ClearFolder();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
    Harness harness;
    harness.Listen();
    harness.Loud();
    // The game binds the bridge at start; the phone's own start-up reports come first.
    VellSdk::Instance().Init();
    Frame();
    Frame();
    harness.heard.clear();

    platform::SimulatedDevice& device = platform::SimulatedDevice::Instance();
    std::vector<Payment> expected;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int frames = 0;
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
    fuzzsupport::Require(L::Instance()->keptPayments().empty(),
                         "no payment report is kept once a listener came");
    fuzzsupport::Require(harness.heard == expected, "every payment report is heard once, in order (" +
                                                        std::to_string(harness.heard.size()) + " heard, " +
                                                        std::to_string(expected.size()) + " sent)");
    harness.Leave();
    harness.Quiet();
    engine::Engine::Reset();
    return 0;
}
