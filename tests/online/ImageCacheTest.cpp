#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/lang/BinaryWriter.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "online/NetworkRequest.h"
#include "online/services/ImageDownloader.h"
#include "online/services/ImageManager.h"
#include "run/Game.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using engine::FileSystem;
using testsupport::LoopbackServer;

namespace {

std::string Png(int side) {
    engine::Texture2D texture(side, side);
    const auto bytes = engine::ImageConversion::EncodeToPNG(texture);
    return std::string(bytes.begin(), bytes.end());
}

std::string Folder() {
    return FileSystem::Join(engine::Application::persistentDataPath(), "Images");
}

struct ImageCacheTest : testsupport::EngineTest {
    LoopbackServer server;
    // Downloads `path` on the request runner; the results it raised.
    std::vector<bool> Download(const std::string& path, float timeout = 60.0f) {
        auto results = std::make_shared<std::vector<bool>>();
        ImageDownloader::StartOn(
            Network::NetworkRequest::Instance(),
            std::make_shared<ImageDownloader>(
                server.Url(path), [results](bool ok, ImageDownloader*) { results->push_back(ok); }, timeout));
        testsupport::PumpUntil([&] { return engine::WebRequest::InFlightCount() == 0; }, 300);
        Frames(2);
        return *results;
    }
};

TEST_F(ImageCacheTest, AGoodPictureIsKeptInAFileWithItsAddressSizeAndPng) {
    const std::string png = Png(16);
    server.On("/a.png", {200, png, "image/png"});
    EXPECT_EQ(Download("/a.png"), std::vector<bool>{true});
    const std::string url = server.Url("/a.png");
    ASSERT_TRUE(ImageManager::Instance().ContainsKey(url));
    const auto file = FileSystem::ReadBytes(FileSystem::Join(Folder(), "texture2D.1"));
    ASSERT_TRUE(file);
    const auto stored = engine::ImageConversion::EncodeToPNG(*ImageManager::Instance().GetTexture(url));
    engine::BinaryWriter expected;
    expected.WriteString(url);
    expected.WriteInt32(static_cast<int32_t>(stored.size()));
    std::vector<uint8_t> bytes = expected.TakeBytes();
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    EXPECT_EQ(*file, bytes);
    // The same address again keeps the first picture and writes nothing.
    EXPECT_EQ(Download("/a.png"), std::vector<bool>{true});
    EXPECT_EQ(FileSystem::List(Folder()).size(), 1u);
}

TEST_F(ImageCacheTest, TheRunControllersStartLoadsTheKeptPicturesAndSkipsADamagedFile) {
    engine::Texture2D picture(4, 4);
    ImageManager::Instance().Save("https://pics.example/a.png", picture, 1);
    ASSERT_TRUE(FileSystem::WriteAtomic(FileSystem::Join(Folder(), "texture2D.2"), "\x05shor"));
    ASSERT_TRUE(FileSystem::WriteAtomic(FileSystem::Join(Folder(), "texture2D.3"), ""));
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(data.path());
    EXPECT_EQ(ImageManager::Instance().Count(), 0);

    // The run controller's scene starts.
    engine::GameObject::Create("Game")->AddComponent<Game>();
    EXPECT_EQ(ImageManager::Instance().Count(), 1);
    ASSERT_NE(ImageManager::Instance().GetTexture("https://pics.example/a.png"), nullptr);
    EXPECT_EQ(ImageManager::Instance().GetTexture("https://pics.example/a.png")->width(), 4);
    // A new picture never writes over a file that could not be read.
    ImageManager::Instance().Add("https://pics.example/b.png", std::make_shared<engine::Texture2D>(2, 2));
    EXPECT_EQ(FileSystem::ReadBytes(FileSystem::Join(Folder(), "texture2D.2"))->size(), 5u);
    EXPECT_TRUE(FileSystem::Exists(FileSystem::Join(Folder(), "texture2D.4")));
}

TEST_F(ImageCacheTest, AMissingOrEmptyFolderLoadsNothing) {
    ImageManager::Instance().Load();
    EXPECT_EQ(ImageManager::Instance().Count(), 0);
    ASSERT_TRUE(FileSystem::CreateDirectories(Folder()));
    ImageManager::Instance().Load();
    EXPECT_EQ(ImageManager::Instance().Count(), 0);
}

}  // namespace
