// The JSON reader of the SDK bridge's native texts and of the game server's replies. A text it
// wrote reads back to the same value: written again, it is the same text. (The first writing may
// merge keys that differed only in bytes that are no text, since both are written as U+FFFD.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/VellJson.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string first = VellJson::Serialize(VellJson::Deserialize(text));
    const std::string second = VellJson::Serialize(VellJson::Deserialize(first));
    const std::string third = VellJson::Serialize(VellJson::Deserialize(second));
    fuzzsupport::Require(second == third,
                         "a written value reads back the same:\n" + second + "\n-----\n" + third);
    return 0;
}
