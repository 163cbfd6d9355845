#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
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

std::string Png(int side) {
    engine::Texture2D texture(side, side);
    const auto bytes = engine::ImageConversion::EncodeToPNG(texture);
    return std::string(bytes.begin(), bytes.end());
}

struct ImageDownloaderTest : testsupport::EngineTest {
    LoopbackServer server;
    int heard = 0;
    bool success = false;

    // Downloads `path` with `timeout` and waits up to `frames` frames.
    void Download(const std::string& path, float timeout, int frames = 600) {
        auto downloader = std::make_shared<ImageDownloader>(
            server.Url(path),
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
    Download("/eight.png", 60.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(success);
    EXPECT_FALSE(ImageManager::Instance().ContainsKey(server.Url("/eight.png")));
    EXPECT_FALSE(ImageManager::Instance().ContainsKey(""));
}

TEST_F(ImageDownloaderTest, ATimedOutDownloadAnswersOnceAndItsLateResultIsDropped) {
    ASSERT_TRUE(server.ok());
    server.On("/slow.png", {200, Png(16), "image/png", 400});
    Download("/slow.png", 0.1f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(success);
    testsupport::PumpUntil([&] { return false; }, 40);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(ImageManager::Instance().ContainsKey(server.Url("/slow.png")));
}

}  // namespace
