// The settings store's file: read as the game reads it at its first question, then written back and
// read again, which must give the same store (what was accepted is never lost by a save).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "support/FuzzSupport.h"

namespace {

// Loads the store from its file and saves it again, as a frame that changes one value does; the
// text written comes back.
std::string LoadAndSave() {
    engine::PlayerPrefs::Reset();
    const bool had = engine::PlayerPrefs::HasKey("~fuzz");
    const std::string kept = engine::PlayerPrefs::GetString("~fuzz");
    engine::PlayerPrefs::SetString("~fuzz", "changed");
    if (had) {
        engine::PlayerPrefs::SetString("~fuzz", kept);
    } else {
        engine::PlayerPrefs::DeleteKey("~fuzz");
    }
    engine::PlayerPrefs::Save();
    return fuzzsupport::ReadFile(engine::PlayerPrefs::FilePath());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Folder();
    fuzzsupport::ClearFolder();
    fuzzsupport::WriteFile(engine::PlayerPrefs::FilePath(), data, size);
    const std::string first = LoadAndSave();
    const std::string second = LoadAndSave();
    fuzzsupport::Require(first == second, "the settings store reads back what it wrote:\n" + first +
                                              "\n----- read back and written as -----\n" + second);
    engine::PlayerPrefs::Reset();
    return 0;
}
