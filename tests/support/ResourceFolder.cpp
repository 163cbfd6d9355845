/*
 * Redirects the engine's resource root to a temporary folder and restores the earlier root at the
 * end, so nested objects must end in reverse order of creation.
 */
#include "support/ResourceFolder.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"

namespace testsupport {

ResourceFolder::ResourceFolder(Start start) : previousRoot_(engine::Resources::Root()) {
    if (start == Start::CopyOfCurrent) {
        std::error_code ec;
        std::filesystem::copy(previousRoot_, dir_.path(), std::filesystem::copy_options::recursive, ec);
    }
    engine::Resources::SetRoot(dir_.path());
}

ResourceFolder::~ResourceFolder() {
    engine::Resources::SetRoot(previousRoot_);
}

void ResourceFolder::Write(std::string_view relativePath, std::string_view text) {
    // `relativePath` must not be absolute: `operator/` would then drop the temporary folder from
    // the result.
    const std::filesystem::path file = std::filesystem::path(dir_.path()) / std::string(relativePath);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::Reset();
}

}  // namespace testsupport
