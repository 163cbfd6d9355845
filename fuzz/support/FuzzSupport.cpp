/*
 * Gives a harness one scratch folder per process, plain file helpers and a check that aborts. The
 * first call of Folder makes the folder, points the persistent data path at it and registers its
 * removal at exit; the clearing and removing functions find it through that same call.
 */
#include "support/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"

namespace fuzzsupport {

namespace {

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
}

}  // namespace

const std::string& Folder() {
    // Never destroyed: the exit handler that removes the folder runs after static destructors.
    static const std::string& folder = *new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tubrail-fuzz-XXXXXX").string();
        // mkdtemp fills in the six X's in place, so `pattern` holds the real path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        engine::Application::SetPersistentDataPath(pattern);
        // Every reader logs what it refuses; millions of inputs make that noise only.
        engine::Debug::SetQuiet(std::getenv("TUBRAIL_FUZZ_VERBOSE") == nullptr);
        std::atexit(RemoveFolder);
        return pattern;
    }());
    return folder;
}

// Only the entries go: Folder makes the folder once per process, so the folder itself has to stay.
void ClearFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::error_code ec;
    // An output stream makes no folders, so without this a path in a new subfolder would not open.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzzsupport
