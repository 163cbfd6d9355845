/*
 * Runs SignUpPandry against a loopback HTTP server and compares the requests that arrive with the
 * triples of BuildList. One test lets the whole sequence through; the other turns the server's
 * answer into a 500 midway and checks that sending stops there. Request targets are split and
 * unescaped here, so the comparison is made on plain values.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "sdk/SignUpPandry.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using testsupport::LoopbackServer;

namespace {

// Turns each %XX into its byte, so "20min%20%2B" reads "20min +". A bare plus stays a plus, and a
// percent sign with fewer than two characters after it is copied as it is.
std::string Decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query values of a request target, in order.
std::vector<std::string> Values(const std::string& target) {
    std::vector<std::string> values;
    const size_t q = target.find('?');
    // Without a question mark q + 1 wraps to 0, so the loop tests q itself.
    size_t start = q + 1;
    while (q != std::string::npos && start <= target.size()) {
        size_t amp = target.find('&', start);
        if (amp == std::string::npos) amp = target.size();
        const std::string pair = target.substr(start, amp - start);
        // The pair is cut out before decoding, so an escaped ampersand cannot split a value.
        values.push_back(Decode(pair.substr(pair.find('=') + 1)));
        start = amp + 1;
    }
    return values;
}

struct SignUpPandryTest : testsupport::EngineTest {
    LoopbackServer server;

    SignUpPandry* Start() {
        engine::GameObject* go = engine::GameObject::Create("SignUp");
        // Inactive while the component is added, so that url is set before activation.
        go->SetActive(false);
        auto* signUp = go->AddComponent<SignUpPandry>();
        signUp->url = server.Url(SignUpPandry::kPath);
        go->SetActive(true);
        return signUp;
    }
};

TEST_F(SignUpPandryTest, EveryTripleIsSentInOrderEachAfterTheLastSucceeded) {
    ASSERT_TRUE(server.ok());
    server.On(SignUpPandry::kPath, {200, R"({"status":1})", "application/json"});
    SignUpPandry* signUp = Start();
    ASSERT_GE(testsupport::PumpUntil([&] { return Logged("End") || signUp->current >= 104; }, 5000), 0);
    const auto requests = server.Requests();
    const auto triples = SignUpPandry::BuildList();
    ASSERT_EQ(triples.size(), 104u);
    ASSERT_EQ(requests.size(), 104u);
    for (size_t i = 0; i < triples.size(); ++i) {
        EXPECT_EQ(Values(requests[i].target), (std::vector<std::string>{"2419", "1201", triples[i][0],
                                                                        triples[i][1], triples[i][2], "1"}))
            << i;
    }
    // Values are escaped on the way, so a space and a plus arrive as they are.
    EXPECT_EQ(requests[3].target.substr(requests[3].target.find("event2=")),
              "event2=20min%20%2B&event3=20min%20%2B&version=1");
    EXPECT_EQ(triples[3][1], "20min +");
    EXPECT_EQ(triples.back(), (std::array<std::string, 3>{"choice_race", "go", "go"}));
    EXPECT_EQ(triples[94], (std::array<std::string, 3>{"Pay", "Gems", "300"}));
}

TEST_F(SignUpPandryTest, AFailureEndsTheSequenceForGood) {
    ASSERT_TRUE(server.ok());
    // A 200 reply with status 0 still lets the sequence go on.
    server.On(SignUpPandry::kPath, {200, R"({"status":0})", "application/json"});
    SignUpPandry* signUp = Start();
    ASSERT_GE(testsupport::PumpUntil([&] { return server.Requests().size() >= 9; }, 2000), 0);
    server.On(SignUpPandry::kPath, {500, "down", "text/plain"});
    testsupport::PumpUntil([&] { return server.Requests().size() >= 10 && Logged("the rest are not sent"); },
                           2000);
    Frames(30);
    EXPECT_EQ(server.Requests().size(), 10u);
    // The index stays on the tenth triple, the one that failed.
    EXPECT_EQ(signUp->current, 9);
    EXPECT_FALSE(Logged("End"));
    EXPECT_EQ(SignUpPandry::BuildList().size() - 10, 94u);
}

}  // namespace
