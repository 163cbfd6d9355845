#include "core/store/Globals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "support/EngineTest.h"

namespace {

enum class Role { Jake = 0, Tricky = 1, Fresh = 2 };

}  // namespace

template <>
struct engine::EnumTable<Role> {
    static constexpr std::pair<Role, const char*> entries[] = {
        {Role::Jake, "Jake"}, {Role::Tricky, "Tricky"}, {Role::Fresh, "Fresh"}};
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
    EXPECT_EQ(Globals::ConvertIntAndIntDictToString(ints), "3,10,7,0,-2,-5");

    IntBool flags;
    flags[2] = true;
    flags[5] = false;
    EXPECT_EQ(Globals::ConvertIntBoolDictionaryToString(flags), "2,True,5,False");

    TextText texts;
    texts["a"] = "b";
    texts["c"] = "d";
    EXPECT_EQ(Globals::ConvertStringStringDictionaryToString(texts), "a,b,c,d");

    OrderedDictionary<Role, int> tiers;
    tiers[Role::Tricky] = 3;
    tiers[Role::Jake] = 0;
    EXPECT_EQ(Globals::ConvertEnumAndIntDictToString(tiers), "Tricky,3,Jake,0");

    OrderedDictionary<Role, bool> owned;
    owned[Role::Fresh] = true;
    EXPECT_EQ(Globals::ConvertEnumAndBoolDictToString(owned), "Fresh,True");

    // Any table of pairs will do; a std::map walks in key order.
    EXPECT_EQ(Globals::ConvertIntAndIntDictToString(std::map<int, int>{{9, 1}, {1, 9}}), "1,9,9,1");

    EXPECT_EQ(Globals::ConvertIntAndIntDictToString(IntInt{}), "");
    EXPECT_EQ(Globals::ConvertEnumAndIntArrayOfDictToString(OrderedDictionary<Role, std::vector<int>>{}), "");
}

TEST(GlobalsTest, PairFormsReadPairsThatParse) {
    struct Case {
        const char* text;
        IntInt expected;
    };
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

    EXPECT_EQ(Globals::ConvertStringToIntBoolDictionary("2,True,5,false,6, TRUE ,7,yes"),
              (IntBool{{2, true}, {5, false}, {6, true}}));
    EXPECT_EQ(Globals::ConvertStringToStringStringDictionary("a,b,c"), (TextText{{"a", "b"}}));
    // No quoting: a value holding a comma does not survive.
    TextText comma;
    comma["k"] = "a,b";
    EXPECT_EQ(
        Globals::ConvertStringToStringStringDictionary(Globals::ConvertStringStringDictionaryToString(comma)),
        (TextText{{"k", "a"}}));

    using RoleInt = OrderedDictionary<Role, int>;
    EXPECT_EQ(Globals::ConvertStringToEnumToIntOfDict<Role>("Tricky,3,tricky,4,Ghost,1,1,7,Jake,x,Jake,2"),
              (RoleInt{{Role::Tricky, 3}, {Role::Jake, 2}}));
    using RoleBool = OrderedDictionary<Role, bool>;
    EXPECT_EQ(Globals::ConvertStringToEnumToBoolOfDict<Role>("Fresh,True,Jake,maybe"),
              (RoleBool{{Role::Fresh, true}}));
}

TEST(GlobalsTest, ArrayFormsRoundTripAndDropWhatDoesNotSplit) {
    OrderedDictionary<Role, std::vector<int>> lists;
    lists[Role::Jake] = {1, 2, 3};
    lists[Role::Fresh] = {0};
    const std::string text = Globals::ConvertEnumAndIntArrayOfDictToString(lists);
    EXPECT_EQ(text, "Jake-1,2,3;Fresh-0");
    EXPECT_EQ(Globals::ConvertStringToEnumToIntArrayOfDict<Role>(text), lists);

    using RoleList = OrderedDictionary<Role, std::vector<int>>;
    struct Case {
        const char* text;
        RoleList expected;
    };
    const Case cases[] = {
        {"", {}},
        {"Jake-1,x,3", {{Role::Jake, {1, 0, 3}}}},  // a number that does not parse leaves 0
        {";;Tricky-4;", {{Role::Tricky, {4}}}},
        {"Jake-", {}},      // an empty array is dropped
        {"Jake-1,-2", {}},  // a negative number splits into three parts
        {"jake-1", {}},
        {"Jake-1;Jake-2", {{Role::Jake, {2}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::ConvertStringToEnumToIntArrayOfDict<Role>(c.text), c.expected) << c.text;
    }

    OrderedDictionary<Role, std::vector<int>> awkward;
    awkward[Role::Jake] = {1, -2};
    awkward[Role::Tricky] = {};
    EXPECT_EQ(Globals::ConvertEnumAndIntArrayOfDictToString(awkward), "Jake-1,-2;Tricky-");

    using IntList = OrderedDictionary<int, std::vector<int>>;
    EXPECT_EQ(Globals::ConvertStringToIntToIntArrayOfDict("4-1,2;9-0;x-1"), (IntList{{4, {1, 2}}, {9, {0}}}));
}

TEST(GlobalsTest, StrictArrayConvertersFailOnAnyBadPiece) {
    EXPECT_EQ(Globals::convertAllIntToString({1, -20, 0}), (std::vector<std::string>{"1", "-20", "0"}));
    EXPECT_EQ(Globals::convertAllBoolToString({true, false}), (std::vector<std::string>{"True", "False"}));
    EXPECT_EQ(Globals::convertAllStringToInt({"1", " -20 ", "0"}), (std::vector<int>{1, -20, 0}));
    EXPECT_FALSE(Globals::convertAllStringToInt({"1", "two"}).has_value());
    EXPECT_FALSE(Globals::convertAllStringToInt({""}).has_value());
    EXPECT_EQ(Globals::convertAllStringToBool({"True", "false", " TRUE "}),
              (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(Globals::convertAllStringToBool({"True", "1"}).has_value());
    EXPECT_EQ(Globals::convertAllStringToInt({}), std::vector<int>{});
}

class GlobalsPathTest : public testsupport::EngineTest {};

TEST_F(GlobalsPathTest, UserDataPathIsThePersistentFolder) {
    EXPECT_EQ(Globals::GetUserDataPath(), data.path());
    EXPECT_EQ(Globals::GetUserDataPath(), engine::Application::persistentDataPath());
}

}  // namespace
