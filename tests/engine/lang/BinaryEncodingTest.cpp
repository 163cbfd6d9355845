#include "engine/lang/BinaryEncoding.h"

#include <gtest/gtest.h>

#include <climits>

#include "LogCapture.h"
#include "engine/lang/BinaryReader.h"
#include "engine/lang/BinaryWriter.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

class BinaryEncodingTest : public LogCapture {};

TEST_F(BinaryEncodingTest, SevenBitRoundTrips) {
    struct Case {
        int value;
        size_t length;
    };
    const Case cases[] = {
        {0, 1},       {1, 1},
        {127, 1},     {128, 2},
        {300, 2},     {16383, 2},
        {16384, 3},   {(1 << 21) - 1, 3},
        {1 << 21, 4}, {(1 << 28) - 1, 4},
        {1 << 28, 5}, {INT_MAX, 5},
        {-1, 5},      {INT_MIN, 5},
    };
    for (const Case& c : cases) {
        Bytes bytes;
        Write7BitEncodedInt(bytes, c.value);
        EXPECT_EQ(bytes.size(), c.length) << c.value;
        bytes.push_back(0xEE);  // a following byte must stay unread
        size_t position = 0;
        int back = 0;
        ASSERT_TRUE(Read7BitEncodedInt(bytes, position, back)) << c.value;
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(position, c.length);
    }
}

TEST_F(BinaryEncodingTest, SevenBitKnownBytes) {
    struct Case {
        int value;
        Bytes bytes;
    };
    const Case cases[] = {
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {INT_MIN, {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const Case& c : cases) {
        Bytes bytes;
        Write7BitEncodedInt(bytes, c.value);
        EXPECT_EQ(bytes, c.bytes) << c.value;
    }
    // A redundant zero group is still a valid number, as the original reads it.
    size_t position = 0;
    int value = -1;
    EXPECT_TRUE(Read7BitEncodedInt(Bytes{0x80, 0x00}, position, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(position, 2u);
}

TEST_F(BinaryEncodingTest, SevenBitMalformedInput) {
    const Bytes cases[] = {
        {},
        {0x80},
        {0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF, 0xFF},
        {0x80, 0x80, 0x80, 0x80, 0x80},
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
        {0xFF, 0xFF, 0xFF, 0xFF, 0x10},
    };
    for (const Bytes& bytes : cases) {
        size_t position = 0;
        int value = 0;
        EXPECT_FALSE(Read7BitEncodedInt(bytes, position, value)) << bytes.size();
        EXPECT_EQ(position, 0u);
    }
    Bytes one{0x01};
    size_t past = 5;
    int value = 0;
    EXPECT_FALSE(Read7BitEncodedInt(one, past, value));
    EXPECT_EQ(past, 5u);
}

TEST_F(BinaryEncodingTest, StringsRoundTripAndStayInBounds) {
    for (std::string text : {std::string(), std::string("hello"), std::string("h\xC3\xA9llo \xE2\x9C\x93"),
                             std::string(200, 'x'), std::string("a\0b", 3)}) {
        Bytes bytes;
        WriteString(bytes, text);
        size_t position = 0;
        std::string back = "junk";
        ASSERT_TRUE(ReadString(bytes, position, back));
        EXPECT_EQ(back, text);
        EXPECT_EQ(position, bytes.size());
    }
    Bytes bytes;
    WriteString(bytes, std::string(200, 'x'));
    EXPECT_EQ(bytes.size(), 202u);
    EXPECT_EQ(bytes[0], 0xC8);
    EXPECT_EQ(bytes[1], 0x01);

    const Bytes bad[] = {
        {0x05, 'a', 'b'},                     // length past the end
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'},  // negative length
        {0x80},                               // truncated length
        {0xFF, 0xFF, 0xFF, 0xFF, 0x07},       // INT_MAX bytes promised, none there
    };
    for (const Bytes& b : bad) {
        size_t position = 0;
        std::string text;
        EXPECT_FALSE(ReadString(b, position, text));
        EXPECT_EQ(position, 0u);
    }
}

TEST_F(BinaryEncodingTest, WriterAndReaderAgree) {
    BinaryWriter writer;
    writer.WriteBool(true);
    writer.WriteInt32(0x01020304);
    writer.WriteInt32(-2);
    writer.WriteInt64(-0x0102030405060708);
    writer.WriteFloat(1.0f);
    writer.WriteDouble(-2.5);
    writer.Write7BitEncodedInt(300);
    writer.WriteString("name");
    const Bytes& bytes = writer.Bytes();
    ASSERT_EQ(bytes.size(), 1u + 4 + 4 + 8 + 4 + 8 + 2 + 5);
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 5), (Bytes{0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(Bytes(bytes.begin() + 17, bytes.begin() + 21), (Bytes{0x00, 0x00, 0x80, 0x3F}));

    Bytes owned = writer.TakeBytes();
    EXPECT_TRUE(writer.Bytes().empty());
    BinaryReader reader(owned);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadInt64(), -0x0102030405060708);
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), -2.5);
    EXPECT_EQ(reader.Read7BitEncodedInt(), 300);
    EXPECT_EQ(reader.ReadString(), "name");
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_FALSE(reader.Failed());
    EXPECT_FALSE(Warned());
}

TEST_F(BinaryEncodingTest, ReaderFailureIsStickyAndLoggedOnce) {
    Bytes bytes{0x01, 0x02};
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadInt32(), 0);
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.Position(), 0u);
    // The two bytes are still there, but a failed stream reads nothing more.
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.Read7BitEncodedInt(), 0);
    EXPECT_EQ(reader.Position(), 0u);
    EXPECT_EQ(Debug::Captured().size(), 1u);

    Bytes badString{0x09, 'a'};
    BinaryReader strings(badString);
    EXPECT_EQ(strings.ReadString(), "");
    EXPECT_TRUE(strings.Failed());
    BinaryReader empty(std::span<const uint8_t>{});
    EXPECT_EQ(empty.ReadDouble(), 0.0);
    EXPECT_TRUE(empty.Failed());
}

}  // namespace
