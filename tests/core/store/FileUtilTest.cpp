/*
 * Exercises saving, loading and listing of redundant, checksummed copies through real files in a
 * temporary folder. A save writes one or more copies to numbered slots such as "playerdata.3", and
 * a load returns the newest copy whose digest matches. Write times decide which copy is newest, so
 * the fixture helpers set them by hand and then damage chosen copies to force the fallback.
 * Several tests build files byte by byte, which ties them to the layout of digest length, digest,
 * data length and data.
 */
#include "core/store/FileUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/store/CheckEncoding.h"
#include "engine/core/Clock.h"
#include "engine/io/FileSystem.h"
#include "support/EngineTest.h"
#include "support/LargestAllocation.h"

using Brantle::Common::FileError;
using Brantle::Common::FileUtil;
using Bytes = std::vector<uint8_t>;

namespace {

// The short names describe one slot set: Path() is the plain file and Slot(n) the numbered copy
// beside it. SaveProfile and LoadProfile must use the same secret, otherwise the digest does not
// match and the load fails.
class FileUtilTest : public testsupport::EngineTest {
protected:
    std::string Path() const { return data.File("playerdata"); }
    std::string Slot(int n) const { return Path() + "." + std::to_string(n); }

    // The profile's call: redundancy 1, 5 slots, no alternate path.
    FileError SaveProfile(const Bytes& bytes, std::string_view secret = "s3cret") {
        // Redundancy 1 means one extra copy, so each call writes two of the five slots.
        return FileUtil::Save(Path(), bytes, secret, 0, static_cast<int>(bytes.size()), 1, 5);
    }
    Brantle::Common::FileResult<Bytes> LoadProfile(std::string_view secret = "s3cret") {
        return FileUtil::Load(Path(), secret, "", true);
    }
    // Gives the files distinct ages, oldest first, one minute apart, ending an hour ago.
    void Age(const std::vector<std::string>& oldestFirst) {
        // The base lies in the past because copies dated in the future are moved back before a
        // save, which would upset the ages set here.
        const engine::DateTime base = engine::Clock::UtcNow().AddHours(-1);
        // A signed count keeps i - n negative. With five files the times run from base minus 5
        // minutes for the first to base minus 1 for the last.
        const int n = static_cast<int>(oldestFirst.size());
        for (int i = 0; i < n; ++i)
            FileUtil::SetLastWriteTimeUtc(oldestFirst[static_cast<size_t>(i)], base.AddMinutes(i - n));
    }
    // Produces a tie on write time, so that only the slot numbers can decide the order.
    void SameAge(const std::vector<std::string>& files) {
        const engine::DateTime t = engine::Clock::UtcNow().AddHours(-1);
        for (const std::string& f : files)
            FileUtil::SetLastWriteTimeUtc(f, t);
    }
    // A file that cannot be read comes back as an empty vector, so a comparison with expected
    // bytes fails instead of the test crashing.
    static Bytes ReadFile(const std::string& path) {
        return engine::FileSystem::ReadBytes(path).value_or(Bytes{});
    }
    // Goes around FileUtil on purpose, so a test can place bytes that Save would never produce.
    // Writing also renews the file's time, so tests that depend on ages set them afterwards.
    static void WriteFile(const std::string& path, const Bytes& b) {
        engine::FileSystem::WriteInPlace(path, std::string(b.begin(), b.end()));
    }
    // Flips one byte of the data part of a copy (the last byte of the file).
    static void FlipLastByte(const std::string& path) {
        // The file must exist and hold at least one byte, since back() on an empty vector is
        // undefined.
        Bytes b = ReadFile(path);
        // XOR with a nonzero value is sure to change the byte, whatever it was. A second call on
        // the same file would restore it.
        b.back() ^= 0x5A;
        WriteFile(path, b);
    }
    // Reads exactly one copy, without the fallback that Load applies. A copy that does not verify
    // yields {0xEE}, which matches none of the expected contents.
    Bytes DataOf(int slot, std::string_view secret = "s3cret") const {
        const std::string s(secret);
        return FileUtil::TryLoadFile(Slot(slot), Bytes(s.begin(), s.end())).value_or(Bytes{0xEE});
    }
};

TEST_F(FileUtilTest, SavesRotateThroughTheSlotsTwoCopiesAtATime) {
    // The two copies of a save carry the same time, as on a file clock coarser than one save; the
    // rotation must still follow the order they were written in.
    struct Case {
        uint8_t marker;
        int first;
        int second;
    };
    // Each save starts one past the slot where the previous one ended, modulo 5: after 2 and 3
    // come 4 and 0, then 1 and 2. Five saves write ten copies, so each slot is used twice and the
    // next save would start at 0 again.
    const Case cases[] = {{1, 0, 1}, {2, 2, 3}, {3, 4, 0}, {4, 1, 2}, {5, 3, 4}};
    // With no file there is no slot to follow, and -1 leads the first save to slot 0.
    EXPECT_EQ(FileUtil::GetMostRecentSlot(Path(), false), -1);
    const engine::DateTime base = engine::Clock::UtcNow().AddHours(-1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        ASSERT_TRUE(SaveProfile({c.marker, 9, 9}).ok());
        // Both copies get the same minute, and later saves get later ones. The largest marker is
        // 5, so the times stay well before now.
        FileUtil::SetLastWriteTimeUtc(Slot(c.first), base.AddMinutes(c.marker));
        FileUtil::SetLastWriteTimeUtc(Slot(c.second), base.AddMinutes(c.marker));
        EXPECT_EQ(DataOf(c.first), (Bytes{c.marker, 9, 9}));
        EXPECT_EQ(DataOf(c.second), (Bytes{c.marker, 9, 9}));
        // The third save is the telling one: slots 4 and 0 tie on time, and 0 must win because it
        // was written last.
        EXPECT_EQ(FileUtil::GetMostRecentSlot(Path(), false), c.second);
        EXPECT_EQ(LoadProfile().value, (Bytes{c.marker, 9, 9}));
    }
}

// Each case lays out existing files with known ages, saves once, and checks which two slots
// received the new bytes. A slot number outside the range restarts the rotation: after slot 7 of 5
// the save goes to 0, where (7 + 1) % 5 would give 3. In the case with ".2!" and ".3!", slot 1 is
// the newest that verifies, so the damaged 2 and 3 are overwritten.
TEST_F(FileUtilTest, NextSaveStartsAfterTheNewestCopy) {
    struct Case {
        const char* name;
        std::vector<std::string> oldestFirst;  // existing files (suffixes of "playerdata")
        int first;
        int second;
    };
    // A copy marked "!" does not verify: the rotation follows the newest copy that does, so a save
    // never lands on it.
    const Case cases[] = {
        {"newest is slot 3", {".2", ".3"}, 4, 0},
        {"newest is slot 4 of 5", {".3", ".4"}, 0, 1},
        {"newest is slot 7 of 5", {".1", ".7"}, 0, 1},
        {"only the plain file", {""}, 0, 1},
        {"plain file newer than the slots", {".2", ""}, 0, 1},
        {"another name with a slot number", {".0", "_old.2"}, 3, 4},
        {"the newest copies do not verify", {".1", ".2!", ".3!"}, 2, 3},
        {"no copy verifies", {".3!"}, 0, 1},
    };
    // The bytes {0} stored with an empty secret.
    Bytes good = {0x14, 0, 0, 0};
    // Without a secret the digest covers the data alone, so it can be computed here independently
    // of Save.
    const Bytes digest = CheckEncoding::ComputeSHA1(Bytes{0});
    good.insert(good.end(), digest.begin(), digest.end());
    // The first four bytes are the data length 1, low byte first, and the last 0 is the data
    // itself. The whole file has 4 + 20 + 4 + 1 = 29 bytes.
    good.insert(good.end(), {1, 0, 0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const std::string path = dir.File("playerdata");
        std::vector<std::string> files;
        // The suffix is taken by value because the "!" mark is cut off before it becomes part of a
        // file name.
        for (std::string suffix : c.oldestFirst) {
            const bool damaged = !suffix.empty() && suffix.back() == '!';
            if (damaged) suffix.pop_back();
            files.push_back(path + suffix);
            // A single zero byte is too short even for the four-byte digest length, so such a copy
            // cannot verify.
            WriteFile(files.back(), damaged ? Bytes{0} : good);
        }
        // The ages are set after all files are written, since each write would otherwise leave its
        // own time behind.
        const engine::DateTime base = engine::Clock::UtcNow().AddHours(-1);
        for (size_t i = 0; i < files.size(); ++i)
            FileUtil::SetLastWriteTimeUtc(files[i], base.AddMinutes(double(i)));
        // The secret must be empty as in the hand-built files, or none of them would verify and
        // the rotation would start at 0. Length -1 takes everything from the offset to the end.
        ASSERT_TRUE(FileUtil::Save(path, Bytes{42}, "", 0, -1, 1, 5).ok());
        const std::string first = path + "." + std::to_string(c.first);
        const std::string second = path + "." + std::to_string(c.second);
        EXPECT_EQ(FileUtil::TryLoadFile(first, {}), Bytes{42});
        EXPECT_EQ(FileUtil::TryLoadFile(second, {}), Bytes{42});
    }
}

TEST_F(FileUtilTest, CopiesWithEqualTimesRankByRotation) {
    struct Case {
        const char* name;
        std::vector<std::string> suffixes;
        std::string newest;
    };
    // Picking the highest number would give ".4" in both wrap cases. The expected order continues
    // past the wrap instead: 3, 4, 0, 1 ends at ".1". On a tie a numbered slot ranks above the
    // plain file.
    const Case cases[] = {
        {"one save", {".0", ".1"}, ".1"},
        {"one save across the wrap", {".4", ".0"}, ".0"},
        {"two saves", {".0", ".1", ".2", ".3"}, ".3"},
        {"two saves across the wrap", {".3", ".4", ".0", ".1"}, ".1"},
        {"plain file and a slot", {"", ".0"}, ".0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const std::string path = dir.File("playerdata");
        std::vector<std::string> files;
        for (const std::string& s : c.suffixes) {
            files.push_back(path + s);
            // The content does not verify, which shows that the listing ranks by time and name
            // without checking what is inside.
            WriteFile(files.back(), {0});
        }
        const engine::DateTime t = engine::Clock::UtcNow().AddHours(-1);
        for (const std::string& f : files)
            FileUtil::SetLastWriteTimeUtc(f, t);
        // The list runs from newest to oldest, so the front is the copy a load would try first.
        const std::vector<std::string> ordered = FileUtil::GetFilesForPath(path, false);
        ASSERT_EQ(ordered.size(), files.size());
        EXPECT_EQ(ordered.front(), path + c.newest);
    }
}

TEST_F(FileUtilTest, LoadFallsBackToTheNextNewestCopyThatVerifies) {
    ASSERT_TRUE(SaveProfile({1}).ok());  // slots 0, 1
    ASSERT_TRUE(SaveProfile({2}).ok());  // slots 2, 3
    ASSERT_TRUE(SaveProfile({3}).ok());  // slots 4, 0
    // The third save wrapped round and replaced the copy of {1} in slot 0. Now slot 1 holds {1},
    // slots 2 and 3 hold {2}, and slots 4 and 0 hold {3}.
    Age({Slot(1), Slot(2), Slot(3), Slot(4), Slot(0)});

    // The rewrite gives slot 0 a fresh time, so it stays the newest and the load has to reject it
    // before reaching slot 4.
    FlipLastByte(Slot(0));  // the newest copy
    EXPECT_EQ(LoadProfile().value, Bytes{3});
    EXPECT_TRUE(Logged("does not verify"));

    FlipLastByte(Slot(4));  // both copies of the last save
    EXPECT_EQ(LoadProfile().value, Bytes{2});

    // Cut short (as a crash mid-write leaves it) rather than flipped.
    Bytes cut = ReadFile(Slot(3));
    // The file for {2} has 29 bytes. With 28 left, the length field still promises one byte of
    // data but none follows.
    cut.resize(cut.size() - 1);
    WriteFile(Slot(3), cut);
    // Rewriting slot 3 renewed its time, so the ages are put back in the order the saves were
    // made.
    Age({Slot(1), Slot(2), Slot(3), Slot(4), Slot(0)});
    EXPECT_EQ(LoadProfile().value, Bytes{2});  // from slot 2
}

TEST_F(FileUtilTest, EveryCopyDamagedIsReportedApartFromNoFile) {
    auto missing = LoadProfile();
    EXPECT_EQ(missing.error.kind, FileError::Kind::FileNotFound);

    ASSERT_TRUE(SaveProfile({1, 2}).ok());
    ASSERT_TRUE(SaveProfile({3, 4}).ok());
    // Two saves of two copies fill slots 0 to 3, and slot 4 does not exist yet, so this damages
    // all there is.
    for (int s = 0; s < 4; ++s)
        FlipLastByte(Slot(s));
    // The error kind lets a caller tell a first start, where no file exists, from a save that was
    // lost.
    auto corrupt = LoadProfile();
    EXPECT_FALSE(corrupt.ok());
    EXPECT_EQ(corrupt.error.kind, FileError::Kind::IO);
    EXPECT_EQ(corrupt.error.message, "File is corrupt along with all redundant files");

    // A wrong secret is the same as damage: nothing written by anything else loads.
    testsupport::TempDir other;
    ASSERT_TRUE(FileUtil::Save(other.File("p"), Bytes{7}, "right", 0, -1, 1, 5).ok());
    EXPECT_EQ(FileUtil::Load(other.File("p"), "wrong", "", true).error.kind, FileError::Kind::IO);
    EXPECT_EQ(FileUtil::Load(other.File("p"), "right", "", true).value, Bytes{7});
}

TEST_F(FileUtilTest, ThreeBytesWithAnEmptySecretMakeA31ByteFile) {
    ASSERT_TRUE(FileUtil::Save(Path(), Bytes{1, 2, 3}, "", 0, -1, 0, 0).ok());  // the plain file
    // Both length fields are 32-bit integers with the low byte first. The sizes add up to 4 + 20 +
    // 4 + 3 = 31.
    const Bytes expected = {0x14, 0x00, 0x00, 0x00,                             // digest length 20
                            0x70, 0x37, 0x80, 0x71, 0x98, 0xc2, 0x2a, 0x7d, 0x2b, 0x08,
                            0x07, 0x37, 0x1d, 0x76, 0x37, 0x79, 0xa8, 0x4f, 0xdf, 0xcf,  // SHA-1 of 01 02 03
                            0x03, 0x00, 0x00, 0x00,                                      // data length
                            0x01, 0x02, 0x03};
    EXPECT_EQ(ReadFile(Path()), expected);
    EXPECT_EQ(FileUtil::Load(Path(), "", "", true).value, (Bytes{1, 2, 3}));
    // The digest occupies bytes 4 to 23, right after its length field.
    EXPECT_EQ(CheckEncoding::ComputeSHA1(Bytes{1, 2, 3}), Bytes(expected.begin() + 4, expected.begin() + 24));
}

TEST_F(FileUtilTest, ArgumentsAreCheckedAndTheRangeIsStored) {
    const Bytes ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Offset 3 with length -1 stores the remaining seven bytes, and the three skipped ones are not
    // in the file.
    ASSERT_TRUE(FileUtil::Save(Path(), ten, "k", 3, -1, 0, 0).ok());
    EXPECT_EQ(FileUtil::Load(Path(), "k").value, (Bytes{3, 4, 5, 6, 7, 8, 9}));

    struct Case {
        std::string path;
        int offset;
        int length;
        FileError::Kind kind;
        const char* param;
    };
    // The range must end within the ten bytes: 8 + 3 = 11 is one too many. An offset of 11 with
    // length -1 is reported against "length", because only a negative offset is blamed on
    // "offset".
    const Case cases[] = {
        {"", 0, -1, FileError::Kind::ArgumentNull, "path"},
        {Path(), -1, 2, FileError::Kind::ArgumentOutOfRange, "offset"},
        {Path(), 0, -2, FileError::Kind::ArgumentOutOfRange, "length"},
        {Path(), 8, 3, FileError::Kind::ArgumentOutOfRange, "length"},
        {Path(), 11, -1, FileError::Kind::ArgumentOutOfRange, "length"},
    };
    for (const Case& c : cases) {
        const FileError e = FileUtil::Save(c.path, ten, "k", c.offset, c.length, 1, 5);
        EXPECT_EQ(e.kind, c.kind) << c.param;
        EXPECT_EQ(e.paramName, c.param);
    }
    EXPECT_EQ(FileUtil::Load("", "k").error.paramName, "path");
}

TEST_F(FileUtilTest, AllWritesFailingIsReported) {
    // A folder where the copy should go cannot be written as a file.
    engine::FileSystem::CreateDirectories(Path());
    // Redundancy 0 and no slots leave the plain path as the only target, so one failed write means
    // that all failed.
    const FileError e = FileUtil::Save(Path(), Bytes{1}, "", 0, -1, 0, 0);
    EXPECT_EQ(e.kind, FileError::Kind::IO);
    EXPECT_EQ(e.message, "All attempts to write failed");
}

TEST_F(FileUtilTest, DamagedLengthsAreBoundedByTheFileSize) {
    // Lengths near 2^31 in a tiny file must not be allocated; the copy simply does not verify.
    if (!testsupport::LargestAllocation::available()) GTEST_SKIP() << "needs AddressSanitizer's hooks";
    // The first four bytes read as 0x7FFFFFFF, which is positive even as a signed number, so a
    // check for negative lengths alone would let it through.
    const Bytes hugeDigest = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    Bytes hugeData = {0x14, 0, 0, 0};
    // Adds twenty zero bytes after the length field as a digest of the right size, so that reading
    // gets as far as the data length.
    hugeData.resize(24, 0);
    hugeData.insert(hugeData.end(), {0xFF, 0xFF, 0xFF, 0x7F, 9, 9});
    for (const Bytes& file : {hugeDigest, hugeData}) {
        WriteFile(Slot(0), file);
        testsupport::LargestAllocation heap;
        EXPECT_FALSE(FileUtil::TryLoadFile(Slot(0), {}).has_value());
        // The limit of 64 KiB leaves room for ordinary small buffers, yet is far below the 2^31 -
        // 1 bytes that the length field claims.
        EXPECT_LT(heap.bytes(), 64u * 1024u) << "a length field asked for " << heap.bytes() << " bytes";
    }

    // As a signed 32-bit number this length is -2, so it has to be rejected as negative rather
    // than as too large.
    WriteFile(Slot(0), {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(FileUtil::TryLoadFile(Slot(0), {}).has_value());
    // Two bytes end in the middle of the first length field.
    WriteFile(Slot(0), {0x01, 0x00});
    EXPECT_FALSE(FileUtil::TryLoadFile(Slot(0), {}).has_value());
    EXPECT_FALSE(FileUtil::TryLoadFile(Slot(4), {}).has_value());  // missing

    // Bytes after the data are ignored.
    ASSERT_TRUE(FileUtil::Save(Path(), Bytes{5, 6}, "", 0, -1, 0, 1).ok());
    // Redundancy 0 with one slot puts the single copy in slot 0. It has 30 bytes, and the one
    // added here lies beyond the stored data length.
    Bytes extended = ReadFile(Slot(0));
    extended.push_back(0xAB);
    WriteFile(Slot(0), extended);
    EXPECT_EQ(FileUtil::TryLoadFile(Slot(0), {}), (Bytes{5, 6}));
}

// The correction shifts all copies by the same amount, which keeps their order and the gaps
// between them.
TEST_F(FileUtilTest, CopiesDatedInTheFutureAreMovedBackBeforeASave) {
    const engine::DateTime now = engine::Clock::UtcNow();
    // A fixed clock allows the moved times to be compared exactly.
    engine::Clock::SetFixedUtc(now);
    ASSERT_TRUE(SaveProfile({1}).ok());  // 0, 1
    FileUtil::SetLastWriteTimeUtc(Slot(0), now.AddHours(2));
    FileUtil::SetLastWriteTimeUtc(Slot(1), now.AddHours(3));

    // The newest copy goes from 3 hours ahead to 1 minute ago, a shift of 3 hours 1 minute. The
    // same shift takes slot 0 from 2 hours ahead to 1 hour 1 minute ago.
    EXPECT_EQ(FileUtil::GetMostRecentSlot(Path(), true), 1);
    EXPECT_EQ(FileUtil::GetLastWriteTimeUtc(Slot(1)), now.AddMinutes(-1));
    EXPECT_EQ(FileUtil::GetLastWriteTimeUtc(Slot(0)), now.AddHours(-1).AddMinutes(-1));

    // Left a day ahead, slot 1 would outrank the save that follows, and a load would return the
    // old data.
    FileUtil::SetLastWriteTimeUtc(Slot(1), now.AddDays(1));
    ASSERT_TRUE(SaveProfile({2}).ok());  // 2, 3: newer than the moved copies
    EXPECT_EQ(FileUtil::GetMostRecentSlot(Path(), false), 3);
    EXPECT_EQ(LoadProfile().value, Bytes{2});
}

TEST_F(FileUtilTest, AlternatePathAndPlainFiles) {
    const std::string alt = data.File("backup");
    // The last two numbers are the redundancy and slot count of the alternate path, so each path
    // gets one copy in slot 0.
    ASSERT_TRUE(FileUtil::Save(Path(), Bytes{1}, "", 0, -1, 0, 1, alt, 0, 1).ok());
    EXPECT_EQ(FileUtil::TryLoadFile(Slot(0), {}), Bytes{1});
    EXPECT_EQ(FileUtil::TryLoadFile(alt + ".0", {}), Bytes{1});

    // Only slots count first; the plain files are the last resort.
    FlipLastByte(Slot(0));
    FlipLastByte(alt + ".0");
    // Both slot files exist but neither verifies, so the result is IO and not FileNotFound.
    EXPECT_EQ(FileUtil::Load(Path(), "", alt, true).error.kind, FileError::Kind::IO);
    ASSERT_TRUE(FileUtil::Save(alt, Bytes{8}, "", 0, -1, 0, 0).ok());  // plain "backup"
    EXPECT_EQ(FileUtil::Load(Path(), "", alt, true).value, Bytes{8});
}

TEST_F(FileUtilTest, SlotNumbersAndFileListing) {
    // The slot is the number after the last dot of the file name. A suffix that is not a number
    // gives -1, and a dot in a folder name does not count.
    EXPECT_EQ(FileUtil::GetSlotForPath("/a/playerdata.3"), 3);
    EXPECT_EQ(FileUtil::GetSlotForPath("playerdata.12"), 12);
    EXPECT_EQ(FileUtil::GetSlotForPath("playerdata"), -1);
    EXPECT_EQ(FileUtil::GetSlotForPath("playerdata.tmp"), -1);
    EXPECT_EQ(FileUtil::GetSlotForPath("/dir.5/playerdata"), -1);

    WriteFile(Path(), {0});
    WriteFile(Slot(1), {0});
    WriteFile(data.File("playerdata.bak"), {0});  // no slot number: not a copy
    WriteFile(data.File("PLAYERDATA"), {0});      // a different file on this file system
    WriteFile(data.File("otherdata.1"), {0});
    Age({Path(), Slot(1)});
    // Newest first, so slot 1 precedes the plain file. Passing true leaves only the files that
    // carry a slot number.
    EXPECT_EQ(FileUtil::GetFilesForPath(Path(), false), (std::vector<std::string>{Slot(1), Path()}));
    EXPECT_EQ(FileUtil::GetFilesForPath(Path(), true), (std::vector<std::string>{Slot(1)}));
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(FileUtil::GetFilesForPath(data.File("missing/playerdata"), false).empty());
}

TEST_F(FileUtilTest, PlainFileHelpers) {
    const std::string f = data.File("shot.png");
    ASSERT_TRUE(FileUtil::WriteAllBytes(f, Bytes{1, 2, 3, 4}).ok());
    EXPECT_EQ(FileUtil::ReadAllBytes(f).value, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(FileUtil::ReadAllBytes(data.File("none")).error.kind, FileError::Kind::FileNotFound);

    // ReadFully has to fill the whole buffer: three bytes for a buffer of five is an error, not a
    // short read.
    std::istringstream shortStream(std::string("abc"));
    Bytes buffer(5);
    EXPECT_EQ(FileUtil::ReadFully(shortStream, buffer).kind, FileError::Kind::EndOfStream);
    std::istringstream fullStream(std::string("abcde"));
    EXPECT_TRUE(FileUtil::ReadFully(fullStream, buffer).ok());
    EXPECT_EQ(buffer[4], 'e');

    // The time has no fraction of a second, so it survives on a file system that stores whole
    // seconds.
    const engine::DateTime when(2024, 3, 7, 18, 5, 9, engine::DateTimeKind::Utc);
    ASSERT_TRUE(FileUtil::SetLastWriteTimeUtc(f, when));
    EXPECT_EQ(FileUtil::GetLastWriteTimeUtc(f), when);
    // A missing file reports the earliest possible time, so by age it ranks behind real files.
    EXPECT_EQ(FileUtil::GetLastWriteTimeUtc(data.File("none")), engine::DateTime::MinValue());

    // An absent array equals only another absent one; an empty array is a different value.
    EXPECT_TRUE(FileUtil::ArraysAreEqual(std::nullopt, std::nullopt));
    EXPECT_FALSE(FileUtil::ArraysAreEqual(Bytes{}, std::nullopt));
    EXPECT_TRUE(FileUtil::ArraysAreEqual(Bytes{1, 2}, Bytes{1, 2}));
    EXPECT_FALSE(FileUtil::ArraysAreEqual(Bytes{1, 2}, Bytes{1, 2, 3}));
}

}  // namespace
