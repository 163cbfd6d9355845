/*
 * Gives each engine test its own folder and a freshly reset engine. SetUp resets the engine,
 * points its persistent data at the folder and starts capturing the log; TearDown resets it again
 * while the folder still exists, since `data` is destroyed only with the fixture.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Application.h"

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tubrail-test-XXXXXX").string();
    // mkdtemp fills in the X's inside `pattern` itself; on failure path_ stays empty and the
    // destructor removes nothing.
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void EngineTest::SetUp() {
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(data.path());
    engine::Debug::SetQuiet(std::getenv("TUBRAIL_TEST_VERBOSE") == nullptr);
    engine::Debug::SetCapture(true);
    engine::Debug::ClearCaptured();
}

void EngineTest::TearDown() {
    engine::Engine::Reset();
    engine::Debug::ClearCaptured();
}

void EngineTest::Frames(int n, float dt) {
    engine::Engine::Run(n, dt);
}

bool EngineTest::Logged(const std::string& fragment) const {
    return engine::Debug::CapturedContains(fragment, engine::LogType::Warning);
}

}  // namespace testsupport
