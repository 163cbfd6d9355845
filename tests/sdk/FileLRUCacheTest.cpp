#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "sdk/FileLRUCache.h"
#include "sdk/VellSdk.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using engine::FileSystem;
using testsupport::LoopbackServer;

namespace {

struct FileLRUCacheTest : testsupport::EngineTest {
    LoopbackServer server;

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.ok());
        VellSdk::Instance().Init();
    }
    VellSdk::FileLRUCache& cache() { return *VellSdk::Instance().lruCache; }
    std::string Serve(const std::string& path, size_t bytes, int status = 200) {
        server.On(path, {status, std::string(bytes, 'p'), "application/octet-stream"});
        return server.Url(path);
    }
    // Downloads through the bridge and waits for the answer; whether a download came back.
    bool Download(const std::string& url) {
        bool answered = false;
        bool got = false;
        VellSdk::Instance().DownloadFile(url, [&](const std::string&, std::shared_ptr<engine::WebRequest> d) {
            answered = true;
            got = d != nullptr;
        });
        EXPECT_GE(testsupport::PumpUntil([&] { return answered; }), 0) << url;
        return got;
    }
    std::string PathOf(const std::string& url) { return cache().folder() + VellSdk::CalculateMD5Hash(url); }
    void Restart(const std::string& folder) {
        engine::Engine::Reset();
        engine::Application::SetPersistentDataPath(folder);
        VellSdk::Instance().Init();
        Frames(2);  // the index is read as a local file
    }
};

TEST_F(FileLRUCacheTest, ATwentyFirstFileEvictsTheLeastRecentlyUsed) {
    std::vector<std::string> urls;
    for (int i = 0; i < 21; ++i) {
        urls.push_back(Serve("/f" + std::to_string(i), 1001));
        ASSERT_TRUE(Download(urls.back()));
    }
    EXPECT_EQ(cache().size, 20);
    EXPECT_FALSE(FileSystem::Exists(PathOf(urls[0])));
    EXPECT_TRUE(FileSystem::Exists(PathOf(urls[1])));
    EXPECT_EQ(cache().Keys().front(), VellSdk::CalculateMD5Hash(urls[20]));
    // A file already cached is read from the folder, not asked for again, and becomes the most recent.
    const size_t asked = server.Requests().size();
    ASSERT_TRUE(Download(urls[1]));
    EXPECT_EQ(server.Requests().size(), asked);
    EXPECT_EQ(cache().Keys().front(), VellSdk::CalculateMD5Hash(urls[1]));
    // The index follows a second after the last change, most recent first.
    Frames(70);
    const auto index = FileSystem::ReadText(cache().folder() + VellSdk::FileLRUCache::CACHE_FILE);
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(*index, cache().IndexText());
    EXPECT_EQ(index->rfind(VellSdk::CalculateMD5Hash(urls[1]) + "^_^" + PathOf(urls[1]) + "@^@", 0), 0u);
}

TEST_F(FileLRUCacheTest, AShortOrFailedDownloadIsNeitherWrittenNorIndexed) {
    const std::string shortBody = Serve("/short", 1000);
    const std::string missing = Serve("/missing", 2000, 404);
    EXPECT_FALSE(Download(shortBody));
    EXPECT_FALSE(Download(missing));
    EXPECT_TRUE(Logged("Download File error, url: " + missing));
    EXPECT_EQ(cache().size, 0);
    EXPECT_FALSE(FileSystem::Exists(PathOf(shortBody)));
    EXPECT_FALSE(FileSystem::Exists(PathOf(missing)));
    // Missing and empty local paths answer at once.
    int answers = 0;
    VellSdk::Instance().LoadLocalFile("", [&](const std::string&, std::shared_ptr<engine::WebRequest> d) {
        answers += d == nullptr ? 1 : 100;
    });
    VellSdk::Instance().LoadLocalFile(data.File("none"),
                                      [&](const std::string&, std::shared_ptr<engine::WebRequest> d) {
                                          answers += d == nullptr ? 1 : 100;
                                      });
    EXPECT_EQ(answers, 2);
}

TEST_F(FileLRUCacheTest, AShortIndexSurvivesARestart) {
    const std::string a = Serve("/a", 1500);
    const std::string b = Serve("/b", 1500);
    ASSERT_TRUE(Download(a));
    ASSERT_TRUE(Download(b));
    Frames(70);
    ASSERT_LT(FileSystem::Size(cache().folder() + VellSdk::FileLRUCache::CACHE_FILE), 1001);
    // The data folder may be given relative to the working folder, as the player's command line does.
    for (const std::string& folder : {data.path(), std::filesystem::relative(data.path()).string()}) {
        SCOPED_TRACE(folder);
        Restart(folder);
        EXPECT_EQ(cache().Keys(),
                  (std::vector<std::string>{VellSdk::CalculateMD5Hash(b), VellSdk::CalculateMD5Hash(a)}));
    }
}

TEST_F(FileLRUCacheTest, AnIndexRecordOutsideTheCacheFolderIsSkippedAndNeverDeleted) {
    const std::string outside = data.File("precious.dat");
    ASSERT_TRUE(FileSystem::WriteAtomic(outside, "keep me"));
    const std::string folder = cache().folder();
    Frames(70);  // the new index was created empty and read
    ASSERT_TRUE(FileSystem::WriteAtomic(folder + VellSdk::FileLRUCache::CACHE_FILE,
                                        "evil^_^" + outside + "@^@up^_^" + folder +
                                            "../precious.dat@^@ok^_^" + folder + "ok@^@^_^" + folder +
                                            "x@^@half"));
    Restart(data.path());
    EXPECT_EQ(cache().Keys(), (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(Logged("outside the cache folder"));
    // Filling the cache past its capacity evicts only what lies inside.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(Download(Serve("/g" + std::to_string(i), 1001)));
    EXPECT_TRUE(FileSystem::Exists(outside));
}

TEST_F(FileLRUCacheTest, ARecordThatWouldNotReadBackIsNeitherReadNorKept) {
    const std::string folder = cache().folder();
    Frames(70);  // the new index was created empty and read
    // The last record's path ends in the start of the record separator: written back before another
    // record, it would split into other records.
    ASSERT_TRUE(FileSystem::WriteAtomic(folder + VellSdk::FileLRUCache::CACHE_FILE,
                                        "ok^_^" + folder + "ok@^@cut^_^" + folder + "cut@^"));
    Restart(data.path());
    EXPECT_EQ(cache().Keys(), (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(Logged("would not read back"));
    // Nor does the cache take such a record from a download or a local read.
    struct Case {
        std::string key, value;
    };
    for (const Case& c : {Case{"a^_", folder + "a"}, Case{"b", folder + "b@^"}, Case{"c", folder + "c^_^d"},
                          Case{"d@^@e", folder + "d"}}) {
        SCOPED_TRACE(c.key + " " + c.value);
        cache().Put(c.key, c.value);
        EXPECT_EQ(cache().Keys(), (std::vector<std::string>{"ok"}));
    }
    cache().Put("fine", folder + "fine");
    Frames(70);
    Restart(data.path());
    EXPECT_EQ(cache().Keys(), (std::vector<std::string>{"fine", "ok"}));
}

}  // namespace
