// The file cache's index ("filedirmeta"), read as the cache reads it when it is made (a file read
// over the frames that follow); what it indexed, written as the cache writes it and read again, must
// index the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "sdk/FileLRUCache.h"
#include "sdk/VellSdk.h"
#include "support/FuzzSupport.h"

namespace {

using Cache = VellSdk::FileLRUCache;

// Makes a cache over an index of `text` and lets it read the index; its index text comes back.
// "{cache}" in the text stands for the cache folder, which differs from run to run.
std::string ReadIndex(std::string text) {
    fuzzsupport::ClearFolder();
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
    for (size_t at = text.find("{cache}"); at != std::string::npos; at = text.find("{cache}", at))
        text.replace(at, 7, Cache::defFilePath());
    fuzzsupport::WriteFile(Cache::defFilePath() + Cache::CACHE_FILE,
                           reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::string indexed;
    {
        Cache cache(10);
        // The index is read as a local file request, polled once a frame.
        for (int frame = 0; frame < 30 && indexed.empty(); ++frame) {
            engine::Engine::Run(1, 1.0f / 60.0f);
            indexed = cache.IndexText();
        }
    }
    engine::Engine::Reset();
    return indexed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Folder();
    const std::string first = ReadIndex(std::string(reinterpret_cast<const char*>(data), size));
    const std::string second = ReadIndex(first);
    fuzzsupport::Require(first == second,
                         "the index reads back as it was written:\n" + first + "\n-----\n" + second);
    return 0;
}
