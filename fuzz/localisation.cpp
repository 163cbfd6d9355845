// The localisation CSV, loaded as the game loads a language's strings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/Strings.h"
#include "engine/io/Resources.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = [] {
        const std::string folder = fuzzsupport::Folder() + "/Resources";
        engine::Resources::SetRoot(folder);
        return folder;
    }();
    Strings::Reset();
    fuzzsupport::WriteFile(
        root + "/" + Strings::LOCALE_FILES_FOLDER + "/fuzz" + Strings::LOCALE_FILES_MANDATORY_ENDING + ".csv",
        data, size);
    engine::Resources::SetRoot(root);
    Strings::LoadCsv("fuzz");
    Strings::Reset();
    return 0;
}
