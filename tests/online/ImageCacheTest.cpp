/*
 * Checks that downloaded pictures are kept on disk and come back after a restart, even from a
 * damaged folder. A picture lands in the Images folder as texture2D.N, holding its address, its
 * byte count and the PNG. A restart is played by resetting the engine, setting the data path again
 * and creating the Game component, which makes ImageManager load the folder. The tests write good
 * and broken files by hand, compare what was loaded, and check that no later picture overwrites an
 * existing file.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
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
#include "support/LargestAllocation.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using engine::FileSystem;
using testsupport::LoopbackServer;

namespace {

// The texture is left undrawn; the tests tell pictures apart by their width, so each side length
// matters.
std::string Png(int side) {
    engine::Texture2D texture(side, side);
    const auto bytes = engine::ImageConversion::EncodeToPNG(texture);
    return std::string(bytes.begin(), bytes.end());
}

// A picture file: the length-prefixed address, the count and `image`.
std::string PictureFile(const std::string& url, const std::string& image, int32_t count) {
    engine::BinaryWriter writer;
    writer.WriteString(url);
    writer.WriteInt32(count);
    const std::vector<uint8_t> head = writer.TakeBytes();
    return std::string(head.begin(), head.end()) + image;
}

std::string PictureFile(const std::string& url, const std::string& image) {
    return PictureFile(url, image, static_cast<int32_t>(image.size()));
}

std::string Folder() {
    return FileSystem::Join(engine::Application::persistentDataPath(), "Images");
}

struct ImageCacheTest : testsupport::EngineTest {
    LoopbackServer server;
    // Downloads `path` on the request runner; the results it raised.
    std::vector<bool> Download(const std::string& path, float timeout = 60.0f) {
        // Shared with the listener, so a result raised after this method has returned still finds
        // a live list.
        auto results = std::make_shared<std::vector<bool>>();
        ImageDownloader::StartOn(
            Network::NetworkRequest::Instance(),
            std::make_shared<ImageDownloader>(
                server.Url(path), [results](bool ok, ImageDownloader*) { results->push_back(ok); }, timeout));
        testsupport::PumpUntil([&] { return engine::WebRequest::InFlightCount() == 0; }, 300);
        // The request may end before its result has been handled; the extra frames let the
        // downloader raise it, and would show a second one.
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
    // Numbering starts at 1 in an empty folder.
    const auto file = FileSystem::ReadBytes(FileSystem::Join(Folder(), "texture2D.1"));
    ASSERT_TRUE(file);
    // The file holds the kept texture encoded anew, so the expected bytes are made from that
    // texture and not from the PNG the server sent.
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
    // Save writes the file under the given number directly, without a download.
    ImageManager::Instance().Save("https://pics.example/a.png", picture, 1);
    // The prefix promises five characters and only four follow, so the address cannot be read.
    ASSERT_TRUE(FileSystem::WriteAtomic(FileSystem::Join(Folder(), "texture2D.2"), "\x05shor"));
    ASSERT_TRUE(FileSystem::WriteAtomic(FileSystem::Join(Folder(), "texture2D.3"), ""));
    // Reset drops the engine's state but not the files. The data path has to be set again before
    // anything looks for the folder, and the count of 0 shows that nothing loads until the scene
    // starts.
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
    // Numbers 2 and 3 belong to unreadable files but still count as taken, so the new picture
    // becomes 4.
    EXPECT_TRUE(FileSystem::Exists(FileSystem::Join(Folder(), "texture2D.4")));
}

TEST_F(ImageCacheTest, ADamagedFolderLoadsItsGoodFilesInNumberOrderAndTheNextPictureOverwritesNone) {
    const std::string a = "https://pics.example/a.png";
    const std::string j = "https://pics.example/j.png";
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;  // "" for a good file
    };
    // Number 7 is left free for the picture added at the end. Files 1 and 5 share an address, as
    // do 9 and 10, with different widths to show which one won. By name texture2D.10 sorts before
    // texture2D.9, so file 9 wins only if the numbers are compared as numbers.
    const Case cases[] = {
        {"texture2D.1", PictureFile(a, Png(4)), ""},
        {"texture2D.2", std::string("\xff\xff\xff\xff\x07https", 11), "a length past its end"},
        {"texture2D.3", PictureFile("https://pics.example/c.png", "0123", INT32_MAX), "a count past its end"},
        {"texture2D.4", PictureFile("https://pics.example/d.png", "abcde"), "no picture"},
        {"texture2D.5", PictureFile(a, Png(2)), "a URL already loaded"},
        {"texture2D.6", PictureFile("https://pics.example/f.png", std::string(3u << 20, 'x')), "too large"},
        {"texture2D.8", "", "empty"},
        // File 9 was kept before file 10: its picture of the same address is the one loaded.
        {"texture2D.9", PictureFile(j, Png(5)), ""},
        {"texture2D.10", PictureFile(j, Png(3)), "a URL already loaded"},
        {"texture2D.11.tmp", PictureFile("https://pics.example/tmp.png", Png(6)), "no picture file"},
        {"notes.txt", "hello", "no picture file"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(FileSystem::WriteAtomic(FileSystem::Join(Folder(), c.name), c.bytes)) << c.name;
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(data.path());
    // The capture starts after the reset and before the load, so the messages about skipped files
    // can be checked.
    engine::Debug::SetCapture(true);

    // The run controller's scene starts.
    engine::GameObject::Create("Game")->AddComponent<Game>();
    ImageManager& images = ImageManager::Instance();
    // File 1 gives a and file 9 gives j; the other rows add nothing.
    EXPECT_EQ(images.Count(), 2);
    ASSERT_NE(images.GetTexture(a), nullptr);
    EXPECT_EQ(images.GetTexture(a)->width(), 4);
    ASSERT_NE(images.GetTexture(j), nullptr);
    EXPECT_EQ(images.GetTexture(j)->width(), 5);
    EXPECT_FALSE(images.ContainsKey("https://pics.example/tmp.png"));
    for (const Case& c : cases) {
        // A file whose name is not a picture's is passed over without a demand for a message; a
        // picture file that is skipped must be named in the log.
        if (*c.why != '\0' && std::string(c.why) != "no picture file") {
            EXPECT_TRUE(Logged(c.name)) << c.name << ": " << c.why;
        }
    }
    // No file makes the load ask for the memory it names, nor read a file past any picture's size.
    if (testsupport::LargestAllocation::available()) {
        // Another reset empties the cache, so Load reads the whole folder again while the
        // allocations are watched.
        engine::Engine::Reset();
        engine::Application::SetPersistentDataPath(data.path());
        testsupport::LargestAllocation largest;
        ImageManager::Instance().Load();
        // The limit of 1 MiB lies below the 3 MiB of file 6 and far below the INT32_MAX bytes that
        // file 3 claims, so reading either one as asked would fail here.
        EXPECT_LT(largest.bytes(), 1u << 20);
    }
    // Asked for again because the engine may have been reset since images was taken. The count is
    // 2 whether the block above ran or was skipped.
    ImageManager& fresh = ImageManager::Instance();
    ASSERT_EQ(fresh.Count(), 2);

    // The next picture takes a free number and leaves every file as it was.
    fresh.Add("https://pics.example/new.png", std::make_shared<engine::Texture2D>(2, 2));
    std::map<std::string, std::string> files;
    for (const std::string& name : FileSystem::List(Folder())) {
        const auto bytes = FileSystem::ReadBytes(FileSystem::Join(Folder(), name));
        files[name] = bytes ? std::string(bytes->begin(), bytes->end()) : "?";
    }
    // All prepared files are still there, the stray ones included, plus the new picture.
    EXPECT_EQ(files.size(), std::size(cases) + 1);
    for (const Case& c : cases)
        EXPECT_EQ(files[c.name], c.bytes) << c.name;
    // The gap at 7 is used, rather than a number after the highest one.
    ASSERT_EQ(files.count("texture2D.7"), 1u);
    // Skips the length, a single byte for an address this short, and reads the 28 characters of
    // the address.
    EXPECT_EQ(files["texture2D.7"].substr(1, 28), "https://pics.example/new.png");
}

TEST_F(ImageCacheTest, AMissingOrEmptyFolderLoadsNothing) {
    ImageManager::Instance().Load();
    EXPECT_EQ(ImageManager::Instance().Count(), 0);
    ASSERT_TRUE(FileSystem::CreateDirectories(Folder()));
    // The first load ran without the folder; this one finds it, but with no files in it.
    ImageManager::Instance().Load();
    EXPECT_EQ(ImageManager::Instance().Count(), 0);
}

}  // namespace
