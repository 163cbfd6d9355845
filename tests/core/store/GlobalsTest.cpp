/*
 * Checks the conversions between tables or arrays and the flat text they are stored as. Writers
 * follow the order in which the table is walked, and the table readers skip what they cannot parse
 * and keep the rest. The strict array converters differ: one bad piece makes the whole result
 * empty. The text has no quoting or escaping, so some tables do not survive the round trip, and
 * the cases pin down which.
 */
#include "core/store/Globals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "support/EngineTest.h"

namespace {

// Declared in a different order from the one the tests insert in, so sorting by value would show
// up in the text.
enum class Sample { Alpha = 0, Beta = 1, Gamma = 2 };

}  // namespace

// Supplies the names that the enum converters write and accept. It has to stand outside the
// unnamed namespace, because a specialization must be declared in a namespace that encloses the
// template, and it must come before the first use.
template <>
struct engine::EnumTable<Sample> {
    static constexpr std::pair<Sample, const char*> entries[] = {
        {Sample::Alpha, "Alpha"}, {Sample::Beta, "Beta"}, {Sample::Gamma, "Gamma"}};
};

namespace {

using IntInt = OrderedDictionary<int, int>;
using IntBool = OrderedDictionary<int, bool>;
using TextText = OrderedDictionary<std::string, std::string>;

TEST(GlobalsTest, PairFormsWriteInTableOrder) {
    IntInt ints;
    ints[3] = 10;
    ints[7] = 0;
    ints[-2] = -5;
    // The keys appear as they were inserted, 3, 7, -2, and not sorted.
    EXPECT_EQ(Globals::ConvertIntAndIntDictToString(ints), "3,10,7,0,-2,-5");

    IntBool flags;
    flags[2] = true;
    flags[5] = false;
    EXPECT_EQ(Globals::ConvertIntBoolDictionaryToString(flags), "2,True,5,False");

    TextText texts;
    texts["a"] = "b";
    texts["c"] = "d";
    EXPECT_EQ(Globals::ConvertStringStringDictionaryToString(texts), "a,b,c,d");

    OrderedDictionary<Sample, int> tiers;
    tiers[Sample::Beta] = 3;
    tiers[Sample::Alpha] = 0;
    // Beta was inserted first and therefore leads, although Alpha has the lower value.
    EXPECT_EQ(Globals::ConvertEnumAndIntDictToString(tiers), "Beta,3,Alpha,0");

    OrderedDictionary<Sample, bool> owned;
    owned[Sample::Gamma] = true;
    EXPECT_EQ(Globals::ConvertEnumAndBoolDictToString(owned), "Gamma,True");

    // Any table of pairs will do; a std::map walks in key order.
    EXPECT_EQ(Globals::ConvertIntAndIntDictToString(std::map<int, int>{{9, 1}, {1, 9}}), "1,9,9,1");

    EXPECT_EQ(Globals::ConvertIntAndIntDictToString(IntInt{}), "");
    EXPECT_EQ(Globals::ConvertEnumAndIntArrayOfDictToString(OrderedDictionary<Sample, std::vector<int>>{}),
              "");
}

TEST(GlobalsTest, PairFormsReadPairsThatParse) {
    struct Case {
        const char* text;
        IntInt expected;
    };
    // Pieces are paired by position before they are parsed. In " 4 , -2 ,x,1,5,y" the pairs are
    // (4,-2), (x,1) and (5,y), so a bad piece costs its own pair without shifting those after it.
    // 2147483648 is one more than a 32-bit int can hold, so its pair is dropped as well.
    const Case cases[] = {
        {"", {}},
        {"3,10,7,0", {{3, 10}, {7, 0}}},
        {"3,10,7", {{3, 10}}},            // a lone last piece is ignored
        {" 4 , -2 ,x,1,5,y", {{4, -2}}},  // white space and signs allowed; pairs that do not parse dropped
        {"1,1,1,2", {{1, 2}}},            // a later pair replaces
        {"2147483648,1", {}},
        {",,", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Globals::ConvertStringToIntToIntOfDict(c.text), c.expected) << c.text;

    // Case and surrounding white space do not matter for a bool, but "yes" is not one and its pair
    // is dropped.
    EXPECT_EQ(Globals::ConvertStringToIntBoolDictionary("2,True,5,false,6, TRUE ,7,yes"),
              (IntBool{{2, true}, {5, false}, {6, true}}));
    EXPECT_EQ(Globals::ConvertStringToStringStringDictionary("a,b,c"), (TextText{{"a", "b"}}));
    // No quoting: a value holding a comma does not survive.
    TextText comma;
    // The text becomes "k,a,b", which reads back as the pair (k,a) and a lone "b".
    comma["k"] = "a,b";
    EXPECT_EQ(
        Globals::ConvertStringToStringStringDictionary(Globals::ConvertStringStringDictionaryToString(comma)),
        (TextText{{"k", "a"}}));

    using SampleInt = OrderedDictionary<Sample, int>;
    // Enum names must match in case, so "beta" does not replace Beta's 3. The unknown "Delta" and
    // the number "1" are no keys either, and "Alpha,x" is dropped before "Alpha,2" is accepted.
    EXPECT_EQ(Globals::ConvertStringToEnumToIntOfDict<Sample>("Beta,3,beta,4,Delta,1,1,7,Alpha,x,Alpha,2"),
              (SampleInt{{Sample::Beta, 3}, {Sample::Alpha, 2}}));
    using SampleBool = OrderedDictionary<Sample, bool>;
    EXPECT_EQ(Globals::ConvertStringToEnumToBoolOfDict<Sample>("Gamma,True,Alpha,maybe"),
              (SampleBool{{Sample::Gamma, true}}));
}

// Here ";" separates entries, "-" parts the key from its array and "," separates the numbers.
TEST(GlobalsTest, ArrayFormsRoundTripAndDropWhatDoesNotSplit) {
    OrderedDictionary<Sample, std::vector<int>> lists;
    lists[Sample::Alpha] = {1, 2, 3};
    lists[Sample::Gamma] = {0};
    const std::string text = Globals::ConvertEnumAndIntArrayOfDictToString(lists);
    EXPECT_EQ(text, "Alpha-1,2,3;Gamma-0");
    EXPECT_EQ(Globals::ConvertStringToEnumToIntArrayOfDict<Sample>(text), lists);

    using SampleList = OrderedDictionary<Sample, std::vector<int>>;
    struct Case {
        const char* text;
        SampleList expected;
    };
    // An entry must split at "-" into exactly a key and an array: "Alpha-1,-2" gives "Alpha", "1,"
    // and "2" and is lost. A bad number inside an array becomes 0 instead, so the later elements
    // keep their positions.
    const Case cases[] = {
        {"", {}},
        {"Alpha-1,x,3", {{Sample::Alpha, {1, 0, 3}}}},  // a number that does not parse leaves 0
        {";;Beta-4;", {{Sample::Beta, {4}}}},
        {"Alpha-", {}},      // an empty array is dropped
        {"Alpha-1,-2", {}},  // a negative number splits into three parts
        {"alpha-1", {}},
        {"Alpha-1;Alpha-2", {{Sample::Alpha, {2}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::ConvertStringToEnumToIntArrayOfDict<Sample>(c.text), c.expected) << c.text;
    }

    // The writer accepts a negative number and an empty array, but the reader drops both entries,
    // as the cases above show. Such tables can be written but not read back.
    OrderedDictionary<Sample, std::vector<int>> awkward;
    awkward[Sample::Alpha] = {1, -2};
    awkward[Sample::Beta] = {};
    EXPECT_EQ(Globals::ConvertEnumAndIntArrayOfDictToString(awkward), "Alpha-1,-2;Beta-");

    using IntList = OrderedDictionary<int, std::vector<int>>;
    // A key that does not parse removes its entire entry, unlike a bad element.
    EXPECT_EQ(Globals::ConvertStringToIntToIntArrayOfDict("4-1,2;9-0;x-1"), (IntList{{4, {1, 2}}, {9, {0}}}));
}

// For callers that need all values or none: the result is an optional that is empty as soon as one
// piece fails.
TEST(GlobalsTest, StrictArrayConvertersFailOnAnyBadPiece) {
    EXPECT_EQ(Globals::convertAllIntToString({1, -20, 0}), (std::vector<std::string>{"1", "-20", "0"}));
    EXPECT_EQ(Globals::convertAllBoolToString({true, false}), (std::vector<std::string>{"True", "False"}));
    EXPECT_EQ(Globals::convertAllStringToInt({"1", " -20 ", "0"}), (std::vector<int>{1, -20, 0}));
    EXPECT_FALSE(Globals::convertAllStringToInt({"1", "two"}).has_value());
    // An empty piece is a failure and does not count as 0.
    EXPECT_FALSE(Globals::convertAllStringToInt({""}).has_value());
    EXPECT_EQ(Globals::convertAllStringToBool({"True", "false", " TRUE "}),
              (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(Globals::convertAllStringToBool({"True", "1"}).has_value());
    // No input is a success with an empty array, which differs from the empty optional of a
    // failure.
    EXPECT_EQ(Globals::convertAllStringToInt({}), std::vector<int>{});
}

// Only the path test needs the engine fixture with its temporary folder; the conversions above
// touch no engine state.
class GlobalsPathTest : public testsupport::EngineTest {};

TEST_F(GlobalsPathTest, UserDataPathIsThePersistentFolder) {
    EXPECT_EQ(Globals::GetUserDataPath(), data.path());
    EXPECT_EQ(Globals::GetUserDataPath(), engine::Application::persistentDataPath());
}

}  // namespace
