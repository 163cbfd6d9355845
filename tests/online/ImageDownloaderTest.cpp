/*
 * Checks that a picture download raises its result exactly once and keeps only pictures that pass
 * the limits. The fixture starts an ImageDownloader on the request runner against a loopback
 * server, and its listener records the outcome in heard and success. The tests then look at
 * ImageManager and the Images folder to see what was kept. Time-outs are checked with replies that
 * arrive after the downloader has given up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "online/NetworkRequest.h"
#include "online/services/ImageDownloader.h"
#include "online/services/ImageManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using testsupport::LoopbackServer;

namespace {

// A negative height means a square picture.
std::string Png(int width, int height = -1, bool noise = false) {
    engine::Texture2D texture(width, height < 0 ? width : height);
    if (noise) {
        // Seeded noise does not compress: the PNG is about as large as its pixels.
        std::mt19937 random(7);
        std::vector<engine::Color32> pixels(texture.GetPixels32().size());
        for (engine::Color32& p : pixels)
            p = engine::Color32(static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                                static_cast<uint8_t>(random()), 255);
        // Written back because the noise was drawn into a separate array, not into the texture.
        texture.SetPixels32(pixels);
    }
    const auto bytes = engine::ImageConversion::EncodeToPNG(texture);
    return std::string(bytes.begin(), bytes.end());
}

struct ImageDownloaderTest : testsupport::EngineTest {
    LoopbackServer server;
    // Counts results and is not reset between downloads. A test that downloads again must set it
    // to 0 first, or the wait in DownloadUrl ends at once on the old result.
    int heard = 0;
    bool success = false;

    // Downloads `path` with `timeout` and waits up to `frames` frames.
    void Download(const std::string& path, float timeout, int frames = 600) {
        DownloadUrl(server.Url(path), timeout, frames);
    }
    void DownloadUrl(const std::string& url, float timeout, int frames = 600) {
        auto downloader = std::make_shared<ImageDownloader>(
            url,
            [this](bool ok, ImageDownloader*) {
                ++heard;
                success = ok;
            },
            timeout);
        ImageDownloader::StartOn(Network::NetworkRequest::Instance(), downloader);
        testsupport::PumpUntil([&] { return heard > 0; }, frames);
    }
};

TEST_F(ImageDownloaderTest, AGoodPictureIsKeptAndThePlaceholderSizeCountsAsAFailure) {
    ASSERT_TRUE(server.ok());
    server.On("/good.png", {200, Png(16), "image/png"});
    server.On("/eight.png", {200, Png(8), "image/png"});
    Download("/good.png", 60.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(success);
    EXPECT_TRUE(ImageManager::Instance().ContainsKey(server.Url("/good.png")));
    heard = 0;
    // The 8 x 8 picture decodes well but stands for a missing one. The download before left
    // success true, so the false below has to come from this result.
    Download("/eight.png", 60.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(success);
    EXPECT_FALSE(ImageManager::Instance().ContainsKey(server.Url("/eight.png")));
    EXPECT_FALSE(ImageManager::Instance().ContainsKey(""));
}

TEST_F(ImageDownloaderTest, ATimedOutDownloadAnswersOnceAndItsLateResultIsDropped) {
    ASSERT_TRUE(server.ok());
    // The reply is held back well past the 0.1 second limit given below.
    server.On("/slow.png", {200, Png(16), "image/png", 400});
    Download("/slow.png", 0.1f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(success);
    // The condition is never true, so all 40 frames run and the late reply gets its chance to
    // raise a second result.
    testsupport::PumpUntil([&] { return false; }, 40);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(ImageManager::Instance().ContainsKey(server.Url("/slow.png")));
}

}  // namespace

namespace {

TEST_F(ImageDownloaderTest, WhatIsNoPictureOfOursFailsOnceAndIsNeitherKeptNorWritten) {
    ASSERT_TRUE(server.ok());
    testsupport::TempDir streaming;
    engine::Application::SetStreamingAssetsPath(streaming.path());
    // A good picture lies on the device, so those cases fail for the kind of address and not for
    // the content.
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(streaming.File("pic.png"), Png(16)));
    const std::string noise = Png(800, 800, true);
    // The body must lie between the two limits: over the picture limit, yet under the general one
    // of WebRequest, which would otherwise stop it first.
    ASSERT_GT(noise.size(), ImageManager::kMaxPictureBytes);
    ASSERT_LT(noise.size(), engine::WebRequest::kMaxBodyBytes);
    server.On("/junk.png", {200, "no picture at all", "image/png"});
    server.On("/eight.png", {200, Png(8), "image/png"});
    server.On("/noise.png", {200, noise, "image/png"});
    // One pixel high, so it is small in bytes and only the side limit can refuse it; 2049 is one
    // over and the 2048 of edge.png is still allowed.
    server.On("/wide.png", {200, Png(2049, 1), "image/png"});
    LoopbackServer::Reply endless{200, "", "image/png"};
    // Sent in chunks with no length stated up front, so the size shows only as the bytes arrive.
    endless.chunkedBytes = ImageManager::kMaxPictureBytes + 4096;
    server.On("/endless.png", endless);
    server.On("/edge.png", {200, Png(2048, 1), "image/png"});
    struct Case {
        const char* what;
        std::string url;
        bool kept;
    };
    const Case cases[] = {
        {"an undecodable body", server.Url("/junk.png"), false},
        {"the 8 x 8 placeholder", server.Url("/eight.png"), false},
        {"a file of the device", "file://" + streaming.File("pic.png"), false},
        {"a plain path", streaming.File("pic.png"), false},
        {"a body over 2 MB", server.Url("/noise.png"), false},
        {"a body over 2 MB without a length", server.Url("/endless.png"), false},
        {"a side over 2048", server.Url("/wide.png"), false},
        {"a side of 2048", server.Url("/edge.png"), true},
    };
    const std::string folder = engine::FileSystem::Join(engine::Application::persistentDataPath(), "Images");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, as the wait relies on it.
        heard = 0;
        DownloadUrl(c.url, 60.0f);
        // Two more frames would bring out a second result before the count is checked.
        Frames(2);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(success, c.kept);
        EXPECT_EQ(ImageManager::Instance().ContainsKey(c.url), c.kept);
        // The kept picture is the last case, so the folder stays empty until then; a case added
        // after it would find one file already there.
        EXPECT_EQ(engine::FileSystem::List(folder).size(), c.kept ? 1u : 0u);
    }
}

TEST_F(ImageDownloaderTest, ADownloadThatFinishesAfterItsTimeOutRaisedFalseRaisesNothingMore) {
    ASSERT_TRUE(server.ok());
    // The picture is answered only once a second request for it arrives: after the time-out.
    LoopbackServer::Reply held{200, Png(16), "image/png"};
    held.holdUntil = 2;
    server.On("/held.png", held);
    // The time-out of 0.25 seconds passes while the server still waits for its second request.
    Download("/held.png", 0.25f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(success);
    // The time-out ends the downloader's wait but not the request. It must still be under way, or
    // no late result would be left to drop.
    ASSERT_EQ(engine::WebRequest::InFlightCount(), 1);
    // A plain request, not a downloader, so it lets the held reply go without adding to heard.
    auto release = engine::WebRequest::Get(server.Url("/held.png"));
    release->SendWebRequest();
    ASSERT_GE(testsupport::PumpUntil([] { return engine::WebRequest::InFlightCount() == 0; }), 0);
    // Gives the finished first request time to reach the downloader before the unchanged count is
    // checked.
    Frames(3);
    EXPECT_EQ(release->responseCode(), 200);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(ImageManager::Instance().ContainsKey(server.Url("/held.png")));
}

}  // namespace
