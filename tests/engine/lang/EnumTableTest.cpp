/*
 * Checks the conversion between enum values and text, driven by a table of names that is
 * specialized for each enum. Parsing accepts an exact name or a number that fits the underlying
 * type, and writing falls back to the number when the value has no name.
 */
#include "engine/lang/EnumTable.h"

#include <gtest/gtest.h>

#include "engine/lang/DateTime.h"

// Declared outside the engine namespace, as a game enum would be.
enum class Lane { Left = -1, Middle = 0, Right = 1, Far = 10 };
enum class Small : uint8_t { None = 0, Max = 255 };
enum class Unnamed { A };

// The specialization has to precede the first use of the table for this enum, here the
// static_asserts below.
template <>
struct engine::EnumTable<Lane> {
    static constexpr std::pair<Lane, const char*> entries[] = {
        {Lane::Left, "Left"}, {Lane::Middle, "Middle"}, {Lane::Right, "Right"}, {Lane::Far, "Far"}};
};

template <>
struct engine::EnumTable<Small> {
    static constexpr std::pair<Small, const char*> entries[] = {{Small::None, "None"}, {Small::Max, "Max"}};
};

using namespace engine;

namespace {

static_assert(EnumNames<Lane>);
static_assert(EnumNames<DayOfWeek>);
static_assert(!EnumNames<Unnamed>);
static_assert(!EnumNames<int>);

TEST(EnumTableTest, ParsesNamesAndNumbers) {
    struct Case {
        const char* text;
        bool ok;
        Lane value;
    };
    // Names are case-sensitive, outer spaces are skipped, and a number such as 7 is accepted
    // without a name.
    const Case cases[] = {
        {"Right", true, Lane::Right},
        {" Far ", true, Lane::Far},
        {"10", true, Lane::Far},
        {"-1", true, Lane::Left},
        {" +1 ", true, Lane::Right},
        {"7", true, static_cast<Lane>(7)},
        {"right", false, Lane::Middle},
        {"Unknown", false, Lane::Middle},
        {"", false, Lane::Middle},
        {"1x", false, Lane::Middle},
        {"Right Far", false, Lane::Middle},
        {"99999999999", false, Lane::Middle},
    };
    for (const Case& c : cases) {
        // Starts at Far, so Middle after a failure shows that the output was reset to zero.
        Lane value = Lane::Far;
        EXPECT_EQ(TryParseEnum(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(EnumTableTest, NumbersMustFitTheUnderlyingType) {
    Small value = Small::None;
    EXPECT_TRUE(TryParseEnum("255", value));
    EXPECT_EQ(value, Small::Max);
    // A uint8_t holds 0 to 255; both neighbors must fail instead of wrapping.
    EXPECT_FALSE(TryParseEnum("256", value));
    EXPECT_FALSE(TryParseEnum("-1", value));
    EXPECT_TRUE(TryParseEnum("Max", value));
}

TEST(EnumTableTest, NamesOrNumbersAsText) {
    EXPECT_EQ(EnumToString(Lane::Far), "Far");
    EXPECT_EQ(EnumToString(Lane::Left), "Left");
    EXPECT_EQ(EnumToString(static_cast<Lane>(7)), "7");
    EXPECT_EQ(EnumToString(static_cast<Lane>(-3)), "-3");
    // Must print as digits, not as the character with code 200.
    EXPECT_EQ(EnumToString(static_cast<Small>(200)), "200");
    EXPECT_EQ(EnumToString(DateTimeKind::Utc), "Utc");
    DayOfWeek day = DayOfWeek::Sunday;
    EXPECT_TRUE(TryParseEnum("Friday", day));
    EXPECT_EQ(day, DayOfWeek::Friday);
}

}  // namespace
