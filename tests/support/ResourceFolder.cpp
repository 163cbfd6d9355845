#include "support/ResourceFolder.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"

namespace testsupport {

ResourceFolder::ResourceFolder() : previousRoot_(engine::Resources::Root()) {
    engine::Resources::SetRoot(dir_.path());
}

ResourceFolder::~ResourceFolder() {
    engine::Resources::SetRoot(previousRoot_);
}

void ResourceFolder::Write(std::string_view relativePath, std::string_view text) {
    const std::filesystem::path file = std::filesystem::path(dir_.path()) / std::string(relativePath);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::Reset();
}

}  // namespace testsupport
