// The localisation files, loaded as the game loads a language's strings: the bracketed text form
// ("Text/<language>_locale") and the CSV form ("CSV/<language>_locale"), both from the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/LanguageKey.h"
#include "core/text/Strings.h"
#include "engine/io/Resources.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = fuzzsupport::Folder() + "/Resources";
    fuzzsupport::WriteFile(root + "/Text/fuzz_locale.txt", data, size);
    fuzzsupport::WriteFile(root + "/CSV/fuzz_locale.csv", data, size);
    engine::Resources::SetRoot(root);
    for (Strings::DocumentFormat format : {Strings::DocumentFormat::TXT, Strings::DocumentFormat::CSV}) {
        Strings::Reset();
        Strings::SetDocumentFormat(format);
        if (Strings::SetLanguage("fuzz")) Strings::Get(static_cast<LanguageKey>(1));
    }
    Strings::Reset();
    return 0;
}
