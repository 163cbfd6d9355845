#include "core/text/StringUtility.h"

#include "engine/core/Debug.h"
#include "engine/lang/Parse.h"

namespace {

std::string Trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

int StringUtility::NonEscapedIndexOf(std::string_view text, int startIndex, char ch) {
    if (startIndex < 0 || startIndex > static_cast<int>(text.size())) return -1;
    size_t at = text.find(ch, static_cast<size_t>(startIndex));
    if (at == std::string_view::npos) return -1;
    if (at > 0 && text[at - 1] == '\\') return -1;
    return static_cast<int>(at);
}

int StringUtility::GetNextKeyValuePair(std::string_view text, int startIndex, std::optional<std::string>& key,
                                       std::optional<std::string>& value) {
    key.reset();
    value.reset();
    const int open = NonEscapedIndexOf(text, startIndex, '[');
    if (open < 0) return -1;
    const int close = NonEscapedIndexOf(text, open + 1, ']');
    if (close < 0) return -1;
    int next = NonEscapedIndexOf(text, close + 1, '[');
    if (next < 0) next = static_cast<int>(text.size());
    key = Trim(text.substr(static_cast<size_t>(open + 1), static_cast<size_t>(close - open - 1)));
    value = Trim(text.substr(static_cast<size_t>(close + 1), static_cast<size_t>(next - close - 1)));
    return next;
}

std::string StringUtility::ToHexString(const std::vector<uint8_t>& bytes, bool lowerCase) {
    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

std::string StringUtility::Color32ToString(const engine::Color32& clr) {
    return std::to_string(clr.a) + "," + std::to_string(clr.b) + "," + std::to_string(clr.g) + "," +
           std::to_string(clr.r);
}

std::optional<engine::Color32> StringUtility::StringToColor32(std::string_view str) {
    engine::Color32 zero{0, 0, 0, 0};
    if (str.empty()) return zero;
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        size_t comma = str.find(',', from);
        parts.push_back(
            str.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    if (parts.size() != 4) return zero;
    uint8_t channel[4];
    for (size_t i = 0; i < 4; ++i) {
        int number = 0;
        if (!engine::TryParseInt(parts[i], number) || number < 0 || number > 255) {
            engine::Debug::LogError("StringToColor32: not a colour: " + std::string(str));
            return std::nullopt;
        }
        channel[i] = static_cast<uint8_t>(number);
    }
    return engine::Color32{channel[3], channel[2], channel[1], channel[0]};
}
