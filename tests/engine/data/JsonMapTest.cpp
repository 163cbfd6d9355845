#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/data/JsonMap.h"
#include "engine/lang/EnumTable.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Unlock { Coins = 0, Keys = 1, Video = 5 };

}  // namespace

template <>
struct engine::EnumTable<Unlock> {
    static constexpr std::pair<Unlock, const char*> entries[] = {
        {Unlock::Coins, "coins"}, {Unlock::Keys, "keys"}, {Unlock::Video, "video"}};
};

namespace {

struct Price {
    std::string price;
    float price_amount = 0.0f;
    void MapJson(JsonMap::Reader& json) {
        json("price", price);
        json("price_amount", price_amount);
    }
};

struct Sale {
    std::string role = "none";
    int price = -1;
    Unlock type = Unlock::Coins;
    double off = 1.0;
    bool active = false;
    int64_t stamp = 0;
    uint8_t small = 7;
    std::vector<int> counts;
    Price bill;
    std::map<std::string, Price> prices;
    JsonMap::Json extra;
    void MapJson(JsonMap::Reader& json) {
        json("role", role);
        json("price", price);
        json("type", type);
        json("off", off);
        json("active", active);
        json("stamp", stamp);
        json("small", small);
        json("counts", counts);
        json("bill", bill);
        json("prices", prices);
        json("extra", extra);
    }
};

struct JsonMapTest : testsupport::EngineTest {};

TEST_F(JsonMapTest, ReadsDeclaredFieldsByName) {
    Sale sale;
    ASSERT_TRUE(JsonMap::ReadText(R"({"price":175,"role":"football","type":"video","off":0.65,"active":true,
        "stamp":1700000000123,"small":200,"counts":[1,2,3],"bill":{"price":"$0.99","price_amount":0.99},
        "prices":{"16":{"price":"$4.99"},"1":{"price":"$1.99","price_amount":2}},"extra":{"k":[1]},"unknown":1})",
                                  sale));
    EXPECT_EQ(sale.role, "football");
    EXPECT_EQ(sale.price, 175);
    EXPECT_EQ(sale.type, Unlock::Video);
    EXPECT_DOUBLE_EQ(sale.off, 0.65);
    EXPECT_TRUE(sale.active);
    EXPECT_EQ(sale.stamp, 1700000000123);
    EXPECT_EQ(sale.small, 200);
    EXPECT_EQ(sale.counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sale.bill.price, "$0.99");
    EXPECT_FLOAT_EQ(sale.bill.price_amount, 0.99f);
    ASSERT_EQ(sale.prices.size(), 2u);
    EXPECT_FLOAT_EQ(sale.prices["1"].price_amount, 2.0f);
    EXPECT_EQ(sale.extra.dump(), R"({"k":[1]})");
    EXPECT_FALSE(Logged("JSON"));
}

TEST_F(JsonMapTest, MissingMembersKeepDefaultsQuietly) {
    Sale sale;
    ASSERT_TRUE(JsonMap::ReadText("{}", sale));
    EXPECT_EQ(sale.role, "none");
    EXPECT_EQ(sale.price, -1);
    EXPECT_DOUBLE_EQ(sale.off, 1.0);
    EXPECT_TRUE(sale.counts.empty());
    EXPECT_FALSE(Logged("JSON"));
}

TEST_F(JsonMapTest, WrongTypesKeepDefaultsAndLog) {
    struct Case {
        const char* json;
        const char* member;
    };
    const Case cases[] = {
        {R"({"price":"175"})", "price"},        // a number in a string is not a number
        {R"({"price":2.5})", "price"},          // not an integer
        {R"({"price":3000000000})", "price"},   // beyond int
        {R"({"small":256})", "small"},          // beyond uint8_t
        {R"({"small":-1})", "small"},           // negative into unsigned
        {R"({"role":12})", "role"},             // number into text
        {R"({"active":1})", "active"},          // number into bool
        {R"({"off":"0.5"})", "off"},            // text into double
        {R"({"type":"gems"})", "type"},         // unknown enum name
        {R"({"counts":[1,"2",3]})", "counts"},  // one bad element spoils the list
        {R"({"bill":[1]})", "bill"},            // array into record
        {R"({"prices":{"1":7}})", "prices"},    // an entry that is no record spoils the map
    };
    for (const Case& c : cases) {
        Sale sale;
        ASSERT_TRUE(JsonMap::ReadText(c.json, sale)) << c.json;
        EXPECT_EQ(sale.price, -1) << c.json;
        EXPECT_EQ(sale.small, 7) << c.json;
        EXPECT_EQ(sale.role, "none") << c.json;
        EXPECT_FALSE(sale.active) << c.json;
        EXPECT_DOUBLE_EQ(sale.off, 1.0) << c.json;
        EXPECT_EQ(sale.type, Unlock::Coins) << c.json;
        EXPECT_TRUE(sale.counts.empty()) << c.json;
        EXPECT_TRUE(sale.bill.price.empty()) << c.json;
        EXPECT_TRUE(sale.prices.empty()) << c.json;
        EXPECT_TRUE(Logged(std::string("JSON text.") + c.member)) << c.json;
    }
}

TEST_F(JsonMapTest, ABadMemberOfANestedRecordKeepsOnlyThatMembersDefault) {
    Sale sale;
    ASSERT_TRUE(JsonMap::ReadText(R"({"bill":{"price":5,"price_amount":1.5},"price":9})", sale));
    EXPECT_TRUE(sale.bill.price.empty());
    EXPECT_FLOAT_EQ(sale.bill.price_amount, 1.5f);
    EXPECT_EQ(sale.price, 9);
    EXPECT_TRUE(Logged("JSON text.bill.price: expected a string, found number"));
}

TEST_F(JsonMapTest, LooseButExactNumbersAreAccepted) {
    Sale sale;
    ASSERT_TRUE(JsonMap::ReadText(R"({"price":3.0,"off":2,"type":1,"small":0})", sale));
    EXPECT_EQ(sale.price, 3);
    EXPECT_DOUBLE_EQ(sale.off, 2.0);
    EXPECT_EQ(sale.type, Unlock::Keys);
    EXPECT_EQ(sale.small, 0);
}

TEST_F(JsonMapTest, JsonInsideJsonStringsDecodes) {
    // Remote configuration and server replies carry records as texts inside other JSON.
    Sale sale;
    const std::string text =
        R"({"bill":"{\"price\":\"$2.99\"}","counts":"[4,5]","prices":"{\"3\":{\"price\":\"x\"}}"})";
    ASSERT_TRUE(JsonMap::ReadText(text, sale));
    EXPECT_EQ(sale.bill.price, "$2.99");
    EXPECT_EQ(sale.counts, (std::vector<int>{4, 5}));
    EXPECT_EQ(sale.prices["3"].price, "x");

    Sale broken;
    ASSERT_TRUE(JsonMap::ReadText(R"({"bill":"{not json"})", broken));
    EXPECT_TRUE(broken.bill.price.empty());
    EXPECT_TRUE(Logged("JSON text.bill: the string does not hold JSON"));
}

TEST_F(JsonMapTest, ReadOfSingleMembersAndBadText) {
    const auto doc = JsonMap::Parse(R"({"Saveme":{"show":1,"interval":2},"n":5})");
    ASSERT_TRUE(doc.has_value());
    int n = 0, show = -1;
    EXPECT_TRUE(JsonMap::Read(*doc, "n", n));
    EXPECT_EQ(n, 5);
    EXPECT_FALSE(JsonMap::Read(*doc, "absent", n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(JsonMap::Read((*doc)["Saveme"], "show", show));
    EXPECT_EQ(show, 1);
    EXPECT_FALSE(JsonMap::Read(JsonMap::Json::array({1, 2}), "n", n));  // not an object: nothing read

    Sale sale;
    EXPECT_FALSE(JsonMap::ReadText("{\"price\":", sale, "remote value 'role_sale'"));
    EXPECT_TRUE(Logged("remote value 'role_sale' is not valid JSON"));
    EXPECT_FALSE(JsonMap::ReadText("[1,2]", sale));
    EXPECT_EQ(sale.price, -1);
}

TEST_F(JsonMapTest, ObjectsKeepMemberOrderAndDumpNeverThrows) {
    const auto doc = JsonMap::Parse(R"({"z":1,"a":2,"m":3})");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(JsonMap::Dump(*doc), R"({"z":1,"a":2,"m":3})");
    JsonMap::Json bad = std::string("\xff\xfe ok");
    EXPECT_NO_THROW(JsonMap::Dump(bad));
    EXPECT_NE(JsonMap::Dump(bad).find("ok"), std::string::npos);
}

}  // namespace
