#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "play/PlayOptions.h"
#include "play/PlaySession.h"
#include "support/ResourceFolder.h"

namespace playtest {

/// Options of a session on `data`, stopped after `frames` frames.
inline PlayOptions Options(uint32_t seed, const std::string& data, int64_t frames = 6000) {
    PlayOptions options;
    options.seed = seed;
    options.data = data;
    options.frames = frames;
    return options;
}

/// What was written to a temporary file.
inline std::string Read(std::FILE* f) {
    std::rewind(f);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, f) != nullptr)
        text += buf;
    return text;
}

/// Sessions of the game as the executable plays them, quiet, each on an engine of its own.
struct PlayTest : ::testing::Test {
    void SetUp() override {
        engine::Debug::SetQuiet(true);
        engine::Debug::SetCapture(false);
    }
    void TearDown() override { engine::Engine::Reset(); }
};

/// A returning player's data folder: the first launch's run, played by the autopilot through the
/// tutorial, made once for the suite; each test plays on its own copy.
struct ReturningTest : PlayTest {
    static void SetUpTestSuite() {
        engine::Debug::SetQuiet(true);
        profile = new testsupport::TempDir();
        PlaySession first(Options(1, profile->path(), 20000), nullptr, nullptr);
        first.Play();
        PlaySession check(Options(1, profile->path()), nullptr, nullptr);
        check.Boot();
        check.RunToTopMenu();
        finishedTutorial = GameDataInfo::Instance().tutorialCompleted();
        engine::Engine::Reset();
    }
    static void TearDownTestSuite() {
        delete profile;
        profile = nullptr;
    }
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(finishedTutorial) << "the first launch's run did not finish the tutorial";
    }
    static void CopyTo(const testsupport::TempDir& to) {
        std::filesystem::copy(
            profile->path(), to.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    static inline testsupport::TempDir* profile = nullptr;
    static inline bool finishedTutorial = false;
};

}  // namespace playtest
