/*
 * Follows promotion packs from the server's answer to the icon in the menu. A loopback server
 * takes the ranking server's place: Ask sets its answer, sends the request and pumps until the
 * answer is read, while malformed texts go straight into ParseAnswer. The manager refuses a second
 * request within 30 s of game time, so SetUp clears its timer and a test that asks twice lets that
 * time pass first. The last test adds the picture downloads, which have to reach the ImageManager
 * before the icon may show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "online/NetworkConnect.h"
#include "online/services/ImageManager.h"
#include "sdk/PomotionInfoHelper.h"
#include "sdk/PromotionGameInfoManager.h"
#include "sdk/SdkFixture.h"
#include "shop/PromotionInfoPopup.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using testsupport::LoopbackServer;

namespace {

constexpr const char* kPath = "/api/promotion/getPromotionGameInfo";

// Uses the engine's own encoder, so the server hands out a real image that can be decoded into a
// texture.
std::string Png(int side) {
    engine::Texture2D texture(side, side);
    const auto bytes = engine::ImageConversion::EncodeToPNG(texture);
    return std::string(bytes.begin(), bytes.end());
}

struct PromotionTest : sdktest::SdkFixture {
    LoopbackServer server;

    void SetUp() override {
        SdkFixture::SetUp();
        ASSERT_TRUE(server.ok());
        Network::NetworkConnect::OverrideSetting("rankingServer", server.Url(""));
        server.On("/pic/a.png", {200, Png(16), "image/png"});
        server.On("/icon/a.png", {200, Png(16), "image/png"});
        // The simulated phone reports this package as installed, so its packs must be filtered out
        // of every answer.
        device().config().installedApps = {"com.pub.installed"};
        // The run controller asked when it was created, before this server was set: ask again now.
        EXPECT_GT(manager().packTime, 0.0f);
        // Left above zero, this would make the manager refuse a test's first request as coming too
        // soon.
        manager().packTime = 0.0f;
    }
    PromotionGameInfoManager& manager() { return PromotionGameInfoManager::Instance(); }
    // Answers the next request with `body` and waits for it to be read.
    bool Ask(const std::string& body) {
        server.On(kPath, {200, body, "application/json"});
        // Counted before the request goes out, so the wait ends only when a new request has
        // arrived and none is in flight. Either condition alone could already hold at the start.
        // If the manager refuses to ask, there is nothing to wait for and Ask returns false.
        const size_t before = server.Requests().size();
        if (!manager().RequestPromotionGameInfo()) return false;
        testsupport::PumpUntil(
            [&] { return server.Requests().size() > before && engine::WebRequest::InFlightCount() == 0; });
        // The transfer is over at this point; two more frames give the manager time to read the
        // body.
        Frames(2);
        return true;
    }
    // One pack as JSON text. The start time is a string and the end time a number, so both forms
    // get read. They count milliseconds from 1970: "0" gives 1 January 1970 and 1735689600000
    // gives 1 January 2025, both UTC.
    std::string Pack(const std::string& package, const std::string& pic = "", const std::string& icon = "") {
        return R"({"title":"T )" + package + R"(","position":1,"package_name":")" + package + R"(","pic":")" +
               pic + R"(","icon":")" + icon + R"(","link":"market://)" + package +
               R"(","start_time":"0","end_time":1735689600000})";
    }
    // Turns seconds into frames at 60 a second, with one more to land past a limit: 30 s gives
    // 1801 frames.
    void Later(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
};

TEST_F(PromotionTest, PacksComeFromTheServerWithoutTheInstalledApps) {
    // Null means that no answer has been read yet. That differs from an empty list, which the end
    // of this test gets when the only pack sent is for an installed app.
    EXPECT_EQ(manager().Packs(), nullptr);
    ASSERT_TRUE(
        Ask(R"({"status":true,"data":[)" + Pack("com.pub.installed") + "," + Pack("com.pub.other") + "]}"));
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().method, "POST");
    ASSERT_EQ(requests.back().parts.size(), 1u);
    EXPECT_EQ(requests.back().parts[0].name, "appid");
    EXPECT_EQ(requests.back().parts[0].value, "10001");
    const auto* packs = manager().Packs();
    ASSERT_NE(packs, nullptr);
    ASSERT_EQ(packs->size(), 1u);
    const PromotionGameInfoManager::Pack& pack = (*packs)[0];
    EXPECT_EQ(pack.package, "com.pub.other");
    EXPECT_EQ(pack.link, "market://com.pub.other");
    EXPECT_EQ(pack.startPackTime, engine::DateTime(1970, 1, 1, 0, 0, 0));
    EXPECT_EQ(pack.endPackTime, engine::DateTime(2025, 1, 1, 0, 0, 0));
    // A second request within 30 s of game time is refused.
    EXPECT_FALSE(manager().RequestPromotionGameInfo());
    Later(30.0f);
    ASSERT_TRUE(Ask(R"({"status":true,"data":[)" + Pack("com.pub.installed") + "]}"));
    ASSERT_NE(manager().Packs(), nullptr);
    EXPECT_TRUE(manager().Packs()->empty());
}

TEST_F(PromotionTest, AnAnswerReplacesThePacksOnlyWhenAllOfItReads) {
    const std::string first = R"({"status":true,"data":[)" + Pack("com.pub.a") + "]}";
    ASSERT_TRUE(manager().ParseAnswer(&first));
    // Each text fails at a different point: the JSON itself, the status, the data array or a field
    // of one entry. The seventh has a good pack before the bad entry 7, so a reader that stored
    // packs as it went would leave com.pub.b behind.
    const std::string bad[] = {
        "",
        "not json",
        R"({"status":false,"data":[]})",
        R"({"status":"true","data":[]})",
        R"({"status":true})",
        R"({"status":true,"data":{}})",
        R"({"status":true,"data":[)" + Pack("com.pub.b") + R"(,7]})",
        R"({"status":true,"data":[{"package_name":"com.pub.c","position":1.5}]})",
        R"({"status":true,"data":[{"package_name":"com.pub.c","start_time":"soon"}]})",
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(manager().ParseAnswer(&text)) << text;
        ASSERT_EQ(manager().packs.size(), 1u) << text;
        EXPECT_EQ(manager().packs[0].package, "com.pub.a") << text;
    }
    EXPECT_FALSE(manager().ParseAnswer(nullptr));
    // A pack whose pictures are not web addresses is dropped; the rest stay.
    const std::string mixed = R"({"status":true,"data":[)" + Pack("com.pub.d", "file:///etc/passwd") + "," +
                              Pack("com.pub.e", "", "javascript:x") + "," +
                              Pack("com.pub.f", "HTTPS://cdn/p.png") + "]}";
    ASSERT_TRUE(manager().ParseAnswer(&mixed));
    ASSERT_EQ(manager().packs.size(), 1u);
    EXPECT_EQ(manager().packs[0].package, "com.pub.f");
}

TEST_F(PromotionTest, TheMenuIconShowsOnceEveryPictureIsHereAndOpensThePromotionPopup) {
    ui->PushScreen("FrontUI");
    Frames(2);
    const std::string icon = "UIRoot/ScreenCanvas/FrontUI/PromotionIcon/Icon";
    auto* helper =
        probe.Find("UIRoot/ScreenCanvas/FrontUI/PromotionIcon")->GetComponent<PomotionInfoHelper>();
    ASSERT_NE(helper, nullptr);
    // With no packs read, a full second of frames must not bring the icon up.
    Later(1.0f);
    EXPECT_FALSE(helper->IsShowing());
    EXPECT_FALSE(probe.Find(icon)->activeSelf());
    const std::string pic = server.Url("/pic/a.png");
    const std::string iconUrl = server.Url("/icon/a.png");
    ASSERT_TRUE(Ask(R"({"status":true,"data":[)" + Pack("com.pub.other", pic, iconUrl) + "]}"));
    // The downloads run over a real socket and take no fixed number of frames, so this pumps until
    // both pictures are stored.
    testsupport::PumpUntil([&] {
        return ImageManager::Instance().ContainsKey(pic) && ImageManager::Instance().ContainsKey(iconUrl);
    });
    ASSERT_TRUE(ImageManager::Instance().ContainsKey(pic));
    ASSERT_TRUE(FramesUntil([&] { return helper->IsShowing(); }, 120));
    EXPECT_TRUE(probe.Find(icon)->activeSelf());
    FramesUntil([&] { return helper->lastIndex == 0; }, 120);
    auto* picture = probe.Find(icon + "/Picture")->GetComponent<engine::ui::RawImage>();
    // Compares pointers: the icon has to draw the stored texture itself, not a second copy of it.
    EXPECT_EQ(picture->texture(), ImageManager::Instance().GetTexture(iconUrl).get());
    ASSERT_TRUE(probe.Click(icon));
    EXPECT_EQ(ui->GetCurrentPopupName(), PromotionInfoPopup::kName);
}

}  // namespace
