#pragma once

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

namespace cataloguetest {

/// A fixture whose Resources folder is a temporary one, for catalogue files written by the test.
class TempResourcesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(resources.path());
    }
    void TearDown() override {
        engine::Resources::SetRoot(std::string());
        EngineTest::TearDown();
    }
    /// Writes a resource file under the temporary folder ("Text/Characters/data.json").
    void WriteResource(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(resources.File(relative), text));
        engine::Resources::Reset();
    }

    testsupport::TempDir resources;
};

}  // namespace cataloguetest
