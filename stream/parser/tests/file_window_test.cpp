// The read window behind the file readers: every read, wherever it falls,
// gives the file's own bytes.
#include "FileObjects.h"
#include "FileReadWindow.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Velkor::StreamParser;

namespace {

std::string WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes, bool append = false)
{
    const std::string path = "/tmp/strovin_window_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<unsigned char> Pattern(size_t n, unsigned seed)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<unsigned char>((i * 131 + seed * 7 + (i >> 9)) & 0xFF);
    return v;
}

} // namespace

TEST(FileReadWindow, ReadsGiveTheFileBytesWhereverTheyFall)
{
    const std::vector<unsigned char> bytes = Pattern(300000, 1);
    const std::string path = WriteBytes("reads.bin", bytes);
    CFileReadWindow window(4096);
    window.Attach(CFileFactory::createFileManipObj(path.c_str(), OPEN_READ));
    ASSERT_EQ(window.FileSize(), 300000);

    struct Read {
        long long offset, length, expected;
    };
    const Read reads[] = {
        {0, 100, 100},             // first fill
        {100, 3000, 3000},         // inside
        {3000, 2000, 2000},        // across the end of the buffer
        {2900, 150, 150},          // a step back after walking on
        {1000, 50, 50},            // backwards, near
        {250000, 10, 10},          // far jump
        {249990, 20, 20},          // just before it
        {8000, 9000, 9000},        // larger than the buffer: straight read
        {299990, 100, 10},         // cut by the end of the file
        {300000, 5, 0},            // at the end
        {400000, 5, 0},            // past it
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.offset);
        std::vector<unsigned char> out(static_cast<size_t>(r.length), 0xEE);
        ASSERT_EQ(window.ReadAt(r.offset, out.data(), r.length), r.expected);
        for (long long i = 0; i < r.expected; ++i)
            ASSERT_EQ(out[static_cast<size_t>(i)], bytes[static_cast<size_t>(r.offset + i)]) << i;
        const unsigned char* view = window.View(r.offset, r.length);
        if (r.length <= 4096 && r.expected == r.length) {
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(std::vector<unsigned char>(view, view + r.length),
                      std::vector<unsigned char>(bytes.begin() + r.offset, bytes.begin() + r.offset + r.length));
        } else {
            EXPECT_EQ(view, nullptr);
        }
    }
    std::vector<unsigned char> out(8);
    EXPECT_EQ(window.ReadAt(-1, out.data(), 8), 0);
    EXPECT_EQ(window.ReadAt(0, nullptr, 8), 0);
    std::remove(path.c_str());
}

// A file still being written: bytes added after the window measured it are
// read as well.
TEST(FileReadWindow, FileGrownAfterAttachIsReadToItsNewEnd)
{
    const std::vector<unsigned char> first = Pattern(5000, 2);
    const std::vector<unsigned char> more = Pattern(3000, 3);
    const std::string path = WriteBytes("grow.bin", first);
    CFileReadWindow window(4096);
    window.Attach(CFileFactory::createFileManipObj(path.c_str(), OPEN_READ));
    std::vector<unsigned char> out(3000);
    ASSERT_EQ(window.ReadAt(4000, out.data(), 3000), 1000);
    WriteBytes("grow.bin", more, true);
    out.resize(3500);
    ASSERT_EQ(window.ReadAt(4500, out.data(), 3500), 3500);
    EXPECT_TRUE(std::equal(first.begin() + 4500, first.end(), out.begin()));
    EXPECT_TRUE(std::equal(more.begin(), more.end(), out.begin() + 500));
    std::remove(path.c_str());
}

// Two tracks read in another order than they are stored, as an index in
// decode-time order reads B-frame video whose sound the writer stored a few
// pictures later: the reads of one lag those of the other by more than a
// refill keeps at least. Each byte is read from the file about once, and
// every read gives the file's bytes, also a step back to just before the
// buffer.
TEST(FileReadWindow, ReadsThatLagBehindOthersAreServedFromWhatTheBufferKeeps)
{
    const long long piece = 20000;
    const long long lag = 3 * 2 * piece; // three pieces of each track
    const std::vector<unsigned char> bytes = Pattern(static_cast<size_t>(400 * piece), 5);
    const std::string path = WriteBytes("lag.bin", bytes);
    CFileReadWindow window(256 * 1024);
    window.Attach(CFileFactory::createFileManipObj(path.c_str(), OPEN_READ));
    const long long before = MediaTest::BytesReadByThisProcess();
    std::vector<unsigned char> out(static_cast<size_t>(piece));
    const auto expectRead = [&](long long offset) {
        ASSERT_EQ(window.ReadAt(offset, out.data(), piece), piece) << offset;
        ASSERT_TRUE(std::equal(out.begin(), out.end(), bytes.begin() + offset)) << offset;
    };
    // Pieces alternate between the tracks in the file; the second track's
    // are read three of its pieces ahead of the first's.
    for (long long first = 0; first + lag + piece < static_cast<long long>(bytes.size()); first += 2 * piece) {
        expectRead(first);
        expectRead(first + lag + piece);
    }
    const long long read = MediaTest::BytesReadByThisProcess() - before;
    EXPECT_LT(read, static_cast<long long>(bytes.size()) * 11 / 10) << read;
    // Back to just before the buffer, reaching into what it holds.
    const unsigned char* view = window.View(100 * piece, piece);
    ASSERT_NE(view, nullptr);
    expectRead(100 * piece - piece / 2);
    std::remove(path.c_str());
}

// A frame handed out from the window with a few bytes patched: the patch is
// seen through the view it was made in, and never by a later read, whether
// that read stays in the buffer, moves it on (keeping patched bytes behind
// it) or refills it.
TEST(FileReadWindow, PatchesAreSeenUntilTheNextReadAndNeverAfter)
{
    const std::vector<unsigned char> bytes = Pattern(40000, 4);
    const std::string path = WriteBytes("patch.bin", bytes);
    CFileReadWindow window(4096);
    window.Attach(CFileFactory::createFileManipObj(path.c_str(), OPEN_READ));
    const unsigned char mark[8] = {0, 0, 0, 1, 0xAA, 0xBB, 0xCC, 0xDD};
    const auto expectFileBytes = [&](long long offset, long long length) {
        std::vector<unsigned char> out(static_cast<size_t>(length));
        ASSERT_EQ(window.ReadAt(offset, out.data(), length), length);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), bytes.begin() + offset)) << offset;
    };
    struct Step {
        long long viewAt, patchAt, readAt, readLength;
    };
    const Step steps[] = {
        {1000, 1010, 1000, 64},   // the same bytes again, from the buffer
        {1000, 1100, 4000, 2000}, // a step on that keeps the patch behind it
        {5000, 5000, 30000, 100}, // a far jump
        {30000, 30050, 29990, 80},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.patchAt);
        const unsigned char* view = window.View(s.viewAt, 200);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(window.Patch(s.patchAt, mark, 8));
        ASSERT_TRUE(window.Patch(s.patchAt + 4, mark, 4)); // overlapping
        EXPECT_EQ(0, std::memcmp(view + (s.patchAt - s.viewAt), mark, 4));
        EXPECT_EQ(0, std::memcmp(view + (s.patchAt - s.viewAt) + 4, mark, 4));
        expectFileBytes(s.readAt, s.readLength);
        expectFileBytes(s.patchAt, 8);
    }
    // Bytes the buffer does not hold, or more than a patch takes, are refused.
    window.View(0, 100);
    EXPECT_FALSE(window.Patch(20000, mark, 4));
    EXPECT_FALSE(window.Patch(0, mark, CFileReadWindow::kMaxPatch + 1));
    const unsigned char* view = window.View(0, 100);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(std::equal(view, view + 100, bytes.begin()));
    std::remove(path.c_str());
}
