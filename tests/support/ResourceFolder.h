#pragma once

#include <string>
#include <string_view>

#include "support/EngineTest.h"

namespace testsupport {

/// A temporary Resources folder that the engine reads from while the object lives: tests write the
/// data files they need ("Prefabs/Coin.json") and load them by resource path.
class ResourceFolder {
public:
    /// What the folder holds at first.
    enum class Start {
        Empty,          ///< nothing
        CopyOfCurrent,  ///< a copy of the Resources folder in use (to replace one of the game's files)
    };
    /// Makes the folder and points Resources at it.
    explicit ResourceFolder(Start start = Start::Empty);
    /// Points Resources back at the folder it used before.
    ~ResourceFolder();
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    /// Writes `text` to the file at `relativePath` (folders are made) and drops the resource index.
    void Write(std::string_view relativePath, std::string_view text);
    /// The folder's path.
    const std::string& path() const { return dir_.path(); }

private:
    TempDir dir_;
    std::string previousRoot_;
};

}  // namespace testsupport
