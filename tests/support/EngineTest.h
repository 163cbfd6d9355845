#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

/// A temporary folder removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    /// The folder's path.
    const std::string& path() const { return path_; }
    /// A path inside the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// Base fixture for anything that touches the engine: a fresh engine, a temporary persistent folder,
/// and a captured log, for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `n` frames of `dt` seconds.
    void Frames(int n, float dt = 1.0f / 60.0f);
    /// Whether a captured warning or error contains `fragment`.
    bool Logged(const std::string& fragment) const;

    TempDir data;
};

}  // namespace testsupport
