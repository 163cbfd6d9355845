// Race recordings (the opponents' files in the "Races" folder): read and checked as a race search
// reads them; what reads is written as the game writes a recording and must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "run/Record.h"
#include "run/SingleRaceHandleData.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = [] {
        fuzzsupport::Folder();
        return Characters::LoadFile() && CharacterThemes::LoadFile();
    }();
    fuzzsupport::Require(loaded, "the character catalogues load");
    const std::string path = fuzzsupport::Folder() + "/Races/race_0001234";
    fuzzsupport::WriteFile(path, data, size);
    SingleRaceHandleData first;
    if (!Record::ReadRecording(path, first)) return 0;
    const std::string written = first.ToJson();
    fuzzsupport::WriteFile(path, reinterpret_cast<const uint8_t*>(written.data()), written.size());
    SingleRaceHandleData second;
    fuzzsupport::Require(Record::ReadRecording(path, second), "a written recording reads:\n" + written);
    fuzzsupport::Require(second.ToJson() == written, "a recording reads back as it was written:\n" + written +
                                                         "\n-----\n" + second.ToJson());
    return 0;
}
