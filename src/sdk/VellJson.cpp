/*
 * Converts between JSON text and values. Parser is a recursive reader over one text: NextToken
 * looks at what comes next, ParseByToken picks the reader for it, and all of them advance one
 * shared read position. It is lenient, with null standing for whatever cannot be read, so callers
 * must check the type of the result instead of expecting an error. The Serialize functions walk a
 * value recursively, append to one output string and write pure ASCII, escaping everything else.
 */
#include "sdk/VellJson.h"

#include <cstdint>

#include "engine/lang/NumberFormat.h"
#include "engine/lang/Parse.h"

namespace {

enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
};

// The characters that end a bare word. Structural ones belong here so that the 1 in "[1]" or the
// true in "{"a":true}" stops before the bracket.
bool IsWordBreak(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '{' || c == '}' || c == '[' || c == ']' ||
           c == ',' || c == ':' || c == '"';
}

// Picks one to four bytes by the size of the code point. U+20AC, for instance, takes the
// three-byte branch and becomes E2 82 AC. Surrogates have to be resolved by the caller, since they
// would be encoded here like any other value.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Reads a single value and ignores any text after it, so "[1] x" gives [1]. Nesting beyond the
    // limit turns the entire result into null, not just the branch that was too deep.
    VellJson::Value ParseRoot() {
        VellJson::Value value = ParseValue();
        return tooDeep_ ? VellJson::Value() : value;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }

    void EatWhitespace() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    // May return an empty word when the read position is already on a break character or at the
    // end.
    std::string_view NextWord() {
        const size_t start = pos_;
        while (!AtEnd() && !IsWordBreak(Peek()))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // The kind of what comes next; a comma and the words true, false and null are consumed, everything
    // else is left to its reader.
    Token NextToken() {
        EatWhitespace();
        if (AtEnd()) return Token::None;
        switch (Peek()) {
            case '{':
                return Token::CurlyOpen;
            case '}':
                return Token::CurlyClose;
            case '[':
                return Token::SquaredOpen;
            case ']':
                return Token::SquaredClose;
            case ',':
                ++pos_;
                return Token::Comma;
            case '"':
                return Token::String;
            case ':':
                return Token::Colon;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return Token::Number;
            default:
                break;
        }
        const size_t start = pos_;
        const std::string_view word = NextWord();
        if (word == "true") return Token::True;
        if (word == "false") return Token::False;
        if (word == "null") return Token::Null;
        // An unknown word is put back and reported like the end of the text. An object or array
        // that meets it therefore comes out as null.
        pos_ = start;
        return Token::None;
    }

    VellJson::Value ParseValue() { return ParseByToken(NextToken()); }

    // Takes the token as an argument because NextToken has already consumed true, false and null;
    // asking for it again would lose them. Any token that cannot start a value gives null.
    VellJson::Value ParseByToken(Token token) {
        switch (token) {
            case Token::String:
                return ParseString();
            case Token::Number:
                return ParseNumber();
            case Token::CurlyOpen:
                return ParseObject();
            case Token::SquaredOpen:
                return ParseArray();
            case Token::True:
                return true;
            case Token::False:
                return false;
            default:
                return nullptr;
        }
    }

    // Bounds the recursion, so deeply nested text cannot exhaust the stack. The flag is never
    // lowered again, which makes every enclosing level give up as well. A container that closes
    // properly lowers the depth, so siblings do not add up: [[],[]] reaches 2.
    bool Enter() {
        if (++depth_ > VellJson::kMaxDepth) tooDeep_ = true;
        return !tooDeep_;
    }

    // Expects the read position on the opening brace. Text that ends early, a name that is not a
    // string or a missing colon gives null for the whole object, including the members already
    // read.
    VellJson::Value ParseObject() {
        if (!Enter()) return nullptr;
        ++pos_;  // {
        VellJson::Value table = VellJson::Value::object();
        for (;;) {
            if (tooDeep_) return nullptr;
            switch (NextToken()) {
                case Token::None:
                    return nullptr;
                case Token::Comma:
                    // Commas are skipped wherever a name may stand, so leading, repeated and
                    // trailing ones are accepted, and members need none between them.
                    continue;
                case Token::CurlyClose:
                    ++pos_;
                    --depth_;
                    return table;
                case Token::String: {
                    std::string name = ParseString();
                    if (NextToken() != Token::Colon) return nullptr;
                    ++pos_;  // :
                    // A repeated name keeps its last value. With {"a":} the value reader sees the
                    // closing brace, returns null without consuming it, and the next turn closes
                    // the object with a set to null.
                    table[name] = ParseValue();
                    break;
                }
                default:
                    return nullptr;
            }
        }
    }

    // Works like ParseObject: the read position must be on the opening bracket, and [1,,2] and [1
    // 2] both give [1,2].
    VellJson::Value ParseArray() {
        if (!Enter()) return nullptr;
        ++pos_;  // [
        VellJson::Value array = VellJson::Value::array();
        for (;;) {
            if (tooDeep_) return nullptr;
            const Token token = NextToken();
            switch (token) {
                case Token::None:
                    return nullptr;
                case Token::Comma:
                    continue;
                case Token::SquaredClose:
                    ++pos_;
                    --depth_;
                    return array;
                case Token::Colon:
                case Token::CurlyClose:
                    // Nothing would ever consume it: the array cannot be read.
                    return nullptr;
                default:
                    // Hands over the token just read, so a consumed word such as true still
                    // becomes an element.
                    array.push_back(ParseByToken(token));
                    break;
            }
        }
    }

    // Four hexadecimal digits at the read position, or -1 (nothing consumed) when they are not there.
    int ReadCodeUnit() {
        // The subtraction cannot wrap, because the read position never passes the end of the text.
        if (text_.size() - pos_ < 4) return -1;
        int unit = 0;
        for (size_t i = 0; i < 4; ++i) {
            const int d = HexDigit(text_[pos_ + i]);
            if (d < 0) return -1;
            unit = unit * 16 + d;
        }
        pos_ += 4;
        return unit;
    }

    // Expects the read position on the opening quote. Text that ends before the closing quote
    // yields what was read so far, and an unknown escape such as \q adds nothing. Other bytes are
    // copied unchanged, so UTF-8 in the text is neither checked nor altered.
    std::string ParseString() {
        std::string out;
        ++pos_;  // the opening quote
        while (!AtEnd()) {
            const char c = text_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) break;
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    const int unit = ReadCodeUnit();
                    if (unit < 0) break;  // a broken escape is dropped like an unknown one
                    uint32_t cp = static_cast<uint32_t>(unit);
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        // A high surrogate pairs with a following \u low surrogate into one character.
                        const size_t mark = pos_;
                        int low = -1;
                        if (text_.size() - pos_ >= 2 && text_[pos_] == '\\' && text_[pos_ + 1] == 'u') {
                            pos_ += 2;
                            low = ReadCodeUnit();
                        }
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
                        } else {
                            pos_ = mark;
                            cp = 0xFFFD;
                        }
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        cp = 0xFFFD;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    break;
            }
        }
        return out;
    }

    // The spelling decides the type: 100 becomes a 64-bit integer, while 1.0 and 1e3 become
    // doubles. A word the parse helpers reject gives the integer 0 and does not fail the
    // surrounding value.
    VellJson::Value ParseNumber() {
        const std::string_view word = NextWord();
        if (word.find_first_of(".eE") != std::string_view::npos) {
            double d = 0.0;
            if (engine::TryParseDouble(word, d)) return d;
            return static_cast<int64_t>(0);
        }
        int64_t n = 0;
        if (!engine::TryParseInt64(word, n)) n = 0;
        return n;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int depth_ = 0;
    bool tooDeep_ = false;
};

// The next code point of UTF-8 text; a broken sequence gives U+FFFD for its first byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    uint32_t cp = 0;
    // The leading bits of the first byte give the sequence length, and the mask keeps its payload
    // bits.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The sequence would run past the end. Moving on by one byte, here and in the other failures,
    // guarantees progress and lets the next byte be tried as a new start.
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point that needs this length. It rejects overlong forms: C0 80 decodes to
    // 0, below 0x80, and so yields U+FFFD for each of its two bytes.
    const uint32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return cp;
}

void AppendUnitEscape(std::string& out, uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xF];
}

void SerializeString(std::string& out, std::string_view s) {
    out += '"';
    // The index is moved by NextCodePoint, which always consumes at least one byte.
    for (size_t i = 0; i < s.size();) {
        const uint32_t cp = NextCodePoint(s, i);
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (cp >= 32 && cp <= 126) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x10000) {
                    AppendUnitEscape(out, cp);
                } else {
                    // Splits the code point into a surrogate pair, the reverse of ParseString:
                    // 0x1F600 leaves 0xF600, which gives d83d and de00.
                    const uint32_t v = cp - 0x10000;
                    AppendUnitEscape(out, 0xD800 + (v >> 10));
                    AppendUnitEscape(out, 0xDC00 + (v & 0x3FF));
                }
                break;
        }
    }
    out += '"';
}

// Appends to the caller's string instead of returning one, so nested values need no temporary
// copies. No spaces or line breaks are added between elements.
void SerializeValue(std::string& out, const VellJson::Value& v) {
    using T = VellJson::Value::value_t;
    switch (v.type()) {
        case T::null:
        case T::discarded:
            out += "null";
            break;
        case T::boolean:
            out += v.get<bool>() ? "true" : "false";
            break;
        case T::string:
            SerializeString(out, v.get_ref<const std::string&>());
            break;
        case T::number_integer:
            out += std::to_string(v.get<int64_t>());
            break;
        // The parser here stores integers as signed, so unsigned ones come from values built
        // elsewhere. They have their own case because those above the int64 maximum would not
        // survive the signed one.
        case T::number_unsigned:
            out += std::to_string(v.get<uint64_t>());
            break;
        case T::number_float:
            out += engine::DoubleToString(v.get<double>());
            break;
        case T::array: {
            out += '[';
            bool first = true;
            for (const auto& element : v) {
                if (!first) out += ',';
                first = false;
                SerializeValue(out, element);
            }
            out += ']';
            break;
        }
        case T::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                SerializeString(out, it.key());
                out += ':';
                SerializeValue(out, it.value());
            }
            out += '}';
            break;
        }
        case T::binary:
            // JSON has no binary type, so the library's own text form of the value is written as a
            // quoted string.
            SerializeString(out, v.dump());
            break;
    }
}

}  // namespace

// Uses a new parser for each call, so no position, depth or failure flag carries over. Empty text
// gives null.
VellJson::Value VellJson::Deserialize(std::string_view json) {
    return Parser(json).ParseRoot();
}

std::string VellJson::Serialize(const Value& obj) {
    std::string out;
    SerializeValue(out, obj);
    return out;
}
