/*
 * Checks the FileUtil functions that write ordered tables to a BinaryWriter and read them back
 * through a BinaryReader. A record is a four-byte count followed by that many key and value pairs,
 * with enum keys stored by name through EnumTable. Some tests write a table and read it back,
 * while others build the bytes by hand to reach input the writer would not produce. Write
 * functions return a FileError, and read functions return a result with an error and a value, so
 * ok() comes before a value is trusted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/FileUtil.h"
#include "support/EngineTest.h"

using Brantle::Common::FileError;
using Brantle::Common::FileUtil;
using engine::BinaryReader;
using engine::BinaryWriter;

namespace {

// The gap between 1 and 5 matters: the unnamed-key test casts 3 to Fruit to get a key without a
// name.
enum class Fruit { Apple = 0, Pear = 1, Plum = 5 };

}  // namespace

// The anonymous namespace closes above because a specialization must be declared in a namespace
// that encloses engine::EnumTable. It also has to come before the first use with Fruit.
template <>
struct engine::EnumTable<Fruit> {
    static constexpr std::pair<Fruit, const char*> entries[] = {
        {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}};
};

namespace {

class TableRecordTest : public testsupport::EngineTest {};

TEST_F(TableRecordTest, EnumTextTableRoundTripsInTableOrder) {
    // Plum, Apple, Pear is neither declaration order nor numeric order, so a table that sorted its
    // keys would not start with Plum.
    OrderedDictionary<Fruit, std::string> table;
    table[Fruit::Plum] = "ripe";
    table[Fruit::Apple] = "";
    table[Fruit::Pear] = "pêche, ou pas";
    BinaryWriter w;
    ASSERT_TRUE(FileUtil::WriteEnumStringDictionary(w, table).ok());

    // count, then names as 7-bit length-prefixed strings, in the table's order
    const std::vector<uint8_t>& b = w.Bytes();
    // Guards the slice below, since b.begin() + 9 would be invalid on a shorter buffer.
    ASSERT_GE(b.size(), 9u);
    // The count 3 is little-endian in four bytes, then comes the length 4 and the four letters of
    // Plum, which makes 9 bytes.
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 9),
              (std::vector<uint8_t>{3, 0, 0, 0, 4, 'P', 'l', 'u', 'm'}));

    BinaryReader r(b);
    auto read = FileUtil::ReadEnumStringDictionary<Fruit>(r);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value, table);
    EXPECT_EQ(read.value.begin()->first, Fruit::Plum);
    // Nothing may be left over: the reader has to consume exactly what the writer produced, so
    // that records can follow one another in a stream.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST_F(TableRecordTest, EnumTextTableDropsNamesTheEnumNoLongerDeclares) {
    BinaryWriter w;
    // The count covers stored pairs, not surviving entries: four pairs go in and one entry comes
    // out. The value after a dropped name still has to be consumed, or "v-Banana" would be taken
    // for the next name.
    w.WriteInt32(4);
    for (const char* name : {"Apple", "Banana", "pear", "Apple"}) {
        w.WriteString(name);
        w.WriteString(std::string("v-") + name);
    }
    BinaryReader r(w.Bytes());
    auto read = FileUtil::ReadEnumStringDictionary<Fruit>(r);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value.size(), 1u);  // "pear" is not the declared "Pear"; the later Apple replaces
    EXPECT_EQ(read.value[Fruit::Apple], "v-Apple");
}

TEST_F(TableRecordTest, EnumIntTableReadsNamesInAnyCaseAndFailsOnUnknownOnes) {
    OrderedDictionary<Fruit, int> table;
    table[Fruit::Pear] = -7;
    // The largest 32-bit value, next to a negative one, needs the full signed four bytes.
    table[Fruit::Plum] = 2147483647;
    BinaryWriter w;
    ASSERT_TRUE(FileUtil::WriteEnumToIntOfDict(w, table).ok());
    BinaryReader r(w.Bytes());
    auto read = FileUtil::ReadEnumFromIntOfDict<Fruit>(r);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value, table);

    BinaryWriter mixed;
    mixed.WriteInt32(2);
    mixed.WriteString("PLUM");
    mixed.WriteInt32(3);
    mixed.WriteString("Cherry");
    mixed.WriteInt32(4);
    BinaryReader mr(mixed.Bytes());
    auto failed = FileUtil::ReadEnumFromIntOfDict<Fruit>(mr);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error.kind, FileError::Kind::Argument);
    // The message names Cherry and not PLUM, so the upper-case name was accepted and the failure
    // came from the second pair.
    EXPECT_NE(failed.error.message.find("Cherry"), std::string::npos);
}

TEST_F(TableRecordTest, EmptyTablesAndUnnamedKeys) {
    BinaryWriter w;
    ASSERT_TRUE(FileUtil::WriteEnumToIntOfDict(w, OrderedDictionary<Fruit, int>{}).ok());
    EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0, 0, 0, 0}));
    BinaryReader r(w.Bytes());
    auto read = FileUtil::ReadEnumFromIntOfDict<Fruit>(r);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.value.empty());

    OrderedDictionary<Fruit, std::string> bad;
    bad[Fruit::Apple] = "a";
    // The cast is legal because the enum's underlying type is int, but EnumTable has no entry for
    // 3.
    bad[static_cast<Fruit>(3)] = "no name";
    BinaryWriter bw;
    const FileError e = FileUtil::WriteEnumStringDictionary(bw, bad);
    EXPECT_EQ(e.kind, FileError::Kind::IO);
    EXPECT_EQ(e.message, "Key is not enum constant");
    // Four bytes of count, 1 + 5 for "Apple" and 1 + 1 for "a" give 12. A caller that gets this
    // error therefore holds a partly written buffer.
    EXPECT_EQ(bw.Bytes().size(), 4u + 6u + 2u);  // count and the pair before it stay written
}

TEST_F(TableRecordTest, TruncatedOrDamagedRecordsFailWithoutLooping) {
    OrderedDictionary<Fruit, std::string> table;
    table[Fruit::Apple] = "long enough value";
    BinaryWriter w;
    ASSERT_TRUE(FileUtil::WriteEnumStringDictionary(w, table).ok());
    std::vector<uint8_t> cut = w.Bytes();
    // The value has 17 characters, so the cut leaves 14 of them behind a length byte that still
    // says 17. Count and name stay intact.
    cut.resize(cut.size() - 3);
    BinaryReader r(cut);
    EXPECT_EQ(FileUtil::ReadEnumStringDictionary<Fruit>(r).error.kind, FileError::Kind::EndOfStream);

    // A count of two billion over a few bytes ends at the end of the buffer.
    std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0x7F, 1, 'A', 1, 'b'};
    // After the count, the name "A" is read and two bytes remain where an integer needs four. The
    // expected kind is EndOfStream and not Argument although "A" is no Fruit, so the value is read
    // before the name is looked up.
    BinaryReader hr(huge);
    EXPECT_EQ(FileUtil::ReadEnumFromIntOfDict<Fruit>(hr).error.kind, FileError::Kind::EndOfStream);
    // As a signed 32-bit count these bytes are -1, which has to be an error and not an empty
    // table.
    std::vector<uint8_t> negative = {0xFF, 0xFF, 0xFF, 0xFF};
    BinaryReader nr(negative);
    EXPECT_FALSE(FileUtil::ReadStringStringDictionary(nr).ok());
}

TEST_F(TableRecordTest, TextTextTableRoundTripsAndLaterDuplicatesReplace) {
    OrderedDictionary<std::string, std::string> table;
    table["b"] = "2";
    table["a"] = "1";
    BinaryWriter w;
    ASSERT_TRUE(FileUtil::WriteStringStringDictionary(w, table).ok());
    BinaryReader r(w.Bytes());
    EXPECT_EQ(FileUtil::ReadStringStringDictionary(r).value, table);

    BinaryWriter d;
    // Two pairs are announced and both are read, yet the table ends with one entry because they
    // share the key "k".
    d.WriteInt32(2);
    d.WriteString("k");
    d.WriteString("first");
    d.WriteString("k");
    d.WriteString("second");
    BinaryReader dr(d.Bytes());
    auto read = FileUtil::ReadStringStringDictionary(dr);
    ASSERT_EQ(read.value.size(), 1u);
    EXPECT_EQ(read.value["k"], "second");
}

}  // namespace
