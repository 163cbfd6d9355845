/*
 * Checks how ByteReader splits text into CSV records, key and value lines, and plain lines. Each
 * read moves the reader on, and the end of the text shows as a null pointer from ReadCSV and as
 * nullopt from ReadLine. The CSV cases also run through CSVReader, because both readers must agree
 * on the cell rules.
 */
#include "core/text/ByteReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/CSVReader.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// Each record is copied out, since ReadCSV hands back a pointer to one list that the next call
// refills.
Records ReadAll(std::string_view text) {
    ByteReader reader(text);
    Records out;
    while (const std::vector<std::string>* cells = reader.ReadCSV())
        out.push_back(*cells);
    return out;
}

TEST(ByteReaderTest, ReadsCsvRecordsByTheCellRules) {
    struct Case {
        const char* name;
        std::string text;
        Records expected;
    };
    // In the texts, "\\n" is a backslash followed by the letter n, while "\n" is a real line
    // break. Both must come out as a break inside a cell, but an unquoted real one ends the
    // record.
    const std::vector<Case> cases = {
        {"plain cells", "a,b,c", {{"a", "b", "c"}}},
        {"comma and doubled quote in a quoted cell", "k,\"x, \"\"y\"\"\",z", {{"k", "x, \"y\"", "z"}}},
        {"LF inside a quoted cell", "k,\"one\ntwo\"\nnext,v", {{"k", "one\ntwo"}, {"next", "v"}}},
        {"CR LF inside a quoted cell is one break",
         "k,\"one\r\ntwo\"\r\nnext,v\r\n",
         {{"k", "one\ntwo"}, {"next", "v"}}},
        {"lone CR ends a line", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        {"empty lines and control bytes are skipped", "\n\n\ta,b\n\n\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"backslash-n is a line break anywhere",
         "k,one\\ntwo,\"three\\nfour\"",
         {{"k", "one\ntwo", "three\nfour"}}},
        {"a trailing comma opens no cell", "hello,Hi,", {{"hello", "Hi"}}},
        {"empty middle cells stay", "a,,c", {{"a", "", "c"}}},
        {"utf-8 and a byte-order mark", "\xEF\xBB\xBFkey,\xC3\xA9t\xC3\xA9", {{"key", "\xC3\xA9t\xC3\xA9"}}},
        {"unterminated quote runs to the end", "k,\"open, still", {{"k", "open, still"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.text), c.expected) << c.name;
        // The enum-keyed tables' reader follows the same rules.
        CSVReader csv(std::vector<uint8_t>(c.text.begin(), c.text.end()));
        Records viaCsv;
        while (const std::vector<std::string>* cells = csv.ReadLine())
            viaCsv.push_back(*cells);
        if (c.text.starts_with("\xEF\xBB\xBF")) continue;  // only the localisation reader drops the mark
        EXPECT_EQ(viaCsv, c.expected) << c.name << " (CSVReader)";
    }
}

TEST(ByteReaderTest, SharesOneCellListBetweenRecords) {
    ByteReader reader(std::string_view("a,b\nc"));
    const std::vector<std::string>* first = reader.ReadCSV();
    const std::vector<std::string>* second = reader.ReadCSV();
    // Both pointers are equal, so after the second call first also shows the record "c" and "a,b"
    // is gone. A caller that needs an earlier record must copy it before reading on.
    EXPECT_EQ(first, second);
    EXPECT_EQ(*second, std::vector<std::string>{"c"});
    EXPECT_EQ(reader.ReadCSV(), nullptr);
    EXPECT_FALSE(reader.canRead());
}

TEST(ByteReaderTest, ReadsKeyValueLines) {
    ByteReader reader(
        std::string_view("// comment = no\n hello = Hi there \nnoequals\nempty=\n=novalue\n"
                         "multi=one\\ntwo\nsplit=a=b\nhello=Again\n"));
    const auto dict = reader.ReadDictionary();
    // Eight lines leave three keys. The comment is dropped although it holds an equals sign, as
    // are the lines without an equals sign, without a value and without a key.
    EXPECT_EQ(dict.size(), 3u);
    // The first hello line has spaces around its key. It still counts as the same key, so the
    // later line replaces it.
    EXPECT_EQ(dict.at("hello"), "Again");
    EXPECT_EQ(dict.at("multi"), "one\ntwo");
    // The first equals sign splits the line, and later ones belong to the value.
    EXPECT_EQ(dict.at("split"), "a=b");
}

TEST(ByteReaderTest, ReadsLines) {
    ByteReader reader(std::string_view("one\r\n\r\ntwo"));
    // With false, empty lines are returned. The CR ends this line and leaves its LF to be read as
    // an empty one.
    EXPECT_EQ(reader.ReadLine(false), "one");
    EXPECT_EQ(reader.ReadLine(false), "");  // the LF of the pair
    // The default skips empty lines, so the second CR LF pair is passed over on the way to "two".
    EXPECT_EQ(reader.ReadLine(), "two");
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

}  // namespace
