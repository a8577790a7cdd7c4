// The engine's system helpers, calendar conversion, directory creation and
// block store.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "SFPlatform.h"

using namespace qxplay;

// Checks the static helpers against the operating system's own answers or against fixed values,
// and drives the block store through its states from before creation to the cap. The calendar
// tests run in a fixture, because the time zone they depend on belongs to the whole process and
// has to be put back. The directory test works in a fresh folder under /tmp and removes it at the
// end. Null, zero, oversized and out-of-range arguments are tried beside the ordinary ones, since
// callers tell failure only by the return value.
TEST(SFSystem, DuplicateStringAddsTheTerminator)
{
    struct Case {
        const char* text;
        unsigned int length;
        const char* expected;  // null: no copy
    };
    const Case cases[] = {
        {"abc", 3, "abc"},
        {"abcdef", 3, "abc"},  // a prefix is terminated where it was cut
        {"abc", 0, nullptr},
        {nullptr, 3, nullptr},
    };
    for (const Case& c : cases) {
        // The caller owns the copy, and this pointer type frees it with delete[].
        std::unique_ptr<unsigned char[]> copy(
            CSFSystem::DuplicateString(reinterpret_cast<const unsigned char*>(c.text), c.length));
        if (c.expected == nullptr) {
            EXPECT_EQ(copy, nullptr) << (c.text ? c.text : "(null)");
            continue;
        }
        ASSERT_NE(copy, nullptr) << c.text;
        EXPECT_STREQ(reinterpret_cast<const char*>(copy.get()), c.expected);
    }
}

// Counted over the processors this process may run on, so a run pinned
// with taskset sees its own share.
TEST(SFSystem, ProcessorCountIsCappedByTheMaximum)
{
    cpu_set_t set;
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    const int usable = CPU_COUNT(&set);
    ASSERT_GT(usable, 0);
    // The result is the smaller of the two numbers: with 8 usable processors, a maximum of 1 gives
    // 1, 8 gives 8 and 9 still gives 8.
    EXPECT_EQ(CSFSystem::GetCPUCount(1), 1);
    EXPECT_EQ(CSFSystem::GetCPUCount(usable), usable);
    EXPECT_EQ(CSFSystem::GetCPUCount(usable + 1), usable);
}

TEST(SFSystem, OnlyLibrariesEndingInSoAreLoaded)
{
    for (const char* path : {"libz.dylib", "libz.dll", "so", "", "/no/such/library.so"})
        EXPECT_EQ(CSFSystem::SFLoadLibrary(path), nullptr) << path;
    EXPECT_EQ(CSFSystem::SFLoadLibrary(nullptr), nullptr);
    // The ending is right here, so it is the 2003-character name itself that has to fail.
    EXPECT_EQ(CLoadDependLibrary::Load(std::string(2000, 'x').append(".so").c_str()), nullptr);
}

TEST(SFSystem, FileTimeIsHundredNanosecondsSince1970)
{
    // The system clock is read on both sides of the call, so the result must fall between the two
    // readings.
    timeval before;
    gettimeofday(&before, nullptr);
    __SF_FILE_TIME t{};
    CSFSystem::GetFILETIME(&t);
    timeval after;
    gettimeofday(&after, nullptr);
    // Widened before the shift, because shifting a 32-bit value by 32 bits is undefined.
    const uint64_t units = (uint64_t(t.nHighDateTime) << 32) | t.nLowDateTime;
    EXPECT_EQ(units % 10000, 0u);  // counted from whole milliseconds
    const uint64_t ms = units / 10000;
    // Both bounds are cut to whole milliseconds like the result; a start of 5.0019 s counts as
    // 5001 ms, which a result from the same millisecond still meets.
    EXPECT_GE(ms, uint64_t(before.tv_sec) * 1000 + before.tv_usec / 1000);
    EXPECT_LE(ms, uint64_t(after.tv_sec) * 1000 + after.tv_usec / 1000);
    CSFSystem::GetFILETIME(nullptr);  // ignored
}

TEST(SFSystem, FillAndCopyReturnTheBuffer)
{
    char buffer[8];
    EXPECT_EQ(CSFSystem::SFmemset(buffer, 'x', sizeof buffer), buffer);
    char copy[8];
    EXPECT_EQ(CSFSystem::SFmemcpy(copy, buffer, sizeof copy), copy);
    // The buffers hold no terminator, so exactly eight bytes are compared instead of a string.
    EXPECT_EQ(std::memcmp(copy, "xxxxxxxx", 8), 0);
}

// The calendar conversions follow the local time zone; the expected values
// are those of `TZ=UTC date -d ... +%s`.
class CalendarInUtc : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        m_hadTz = old != nullptr;
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (old) m_oldTz = old;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz) setenv("TZ", m_oldTz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Tells an unset TZ from an empty one, which are restored differently.
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(CalendarInUtc, MakeTimeAndBack)
{
    // 18321 days of 86400 s make 1582934400, and 12:34:56 adds 45296.
    EXPECT_EQ(CDateTime::MakeTime(2020, 2, 29, 12, 34, 56), 1582979696u);
    CDateTime date(2020, 2, 29, 12, 34, 56);
    EXPECT_EQ(date.ToSecond(), 1582979696u);
    CDateTime back(1582979696u);
    EXPECT_EQ(back.GetYear(), 2020);
    EXPECT_EQ(back.GetMonth(), 2);
    EXPECT_EQ(back.GetDay(), 29);
    EXPECT_EQ(back.GetHour(), 12);
    EXPECT_EQ(back.GetMinute(), 34);
    EXPECT_EQ(back.GetSecond(), 56);
    const __DATETIME_INFO info = CDateTime::ToDataTimeInfo(1582979696u);
    EXPECT_EQ(info.nYear, 2020u);
    EXPECT_EQ(info.nSecond, 56u);
    EXPECT_EQ(info.nMilliSecond, 0u);
    // Every year after 2037 counts as 2037.
    EXPECT_EQ(CDateTime::MakeTime(2040, 1, 1, 0, 0, 0), 2114380800u);
    EXPECT_EQ(CDateTime::MakeTime(2040, 1, 1, 0, 0, 0), CDateTime::MakeTime(2037, 1, 1, 0, 0, 0));
    // Before 1970 the plain form answers 0.
    EXPECT_EQ(CDateTime::MakeTime(1960, 1, 1, 0, 0, 0), 0u);
}

TEST(DirectoryHelper, CreatesEveryDirectoryBeforeTheLastSeparator)
{
    // A writable array, since mkdtemp replaces the six X characters in place.
    char base[] = "/tmp/qxplay-dirs-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    const std::string root = base;
    EXPECT_EQ(CDirectoryHelper::CreateAllDirectory((root + "/a/b/c.jpg").c_str()), 1);
    struct stat st;
    EXPECT_EQ(stat((root + "/a").c_str(), &st), 0);
    EXPECT_EQ(stat((root + "/a/b").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(stat((root + "/a/b/c.jpg").c_str(), &st), 0);
    // A backslash also ends a directory name but stays in the path, so this makes "x" and, beside
    // it, a directory named "x\y".
    EXPECT_EQ(CDirectoryHelper::CreateAllDirectory((root + "/x\\y/").c_str()), 1);
    EXPECT_EQ(stat((root + "/x").c_str(), &st), 0);
    EXPECT_EQ(stat((root + "/x\\y").c_str(), &st), 0);
    EXPECT_EQ(CDirectoryHelper::CreateAllDirectory(nullptr), 0);
    // A path too long for the working buffer creates nothing.
    const std::string longPath = root + "/long/" + std::string(1100, 'z') + "/f";
    // The answer is 1 although nothing is made, so only stat shows the outcome.
    EXPECT_EQ(CDirectoryHelper::CreateAllDirectory(longPath.c_str()), 1);
    EXPECT_NE(stat((root + "/long").c_str(), &st), 0);
    // Deepest first, because rmdir removes only empty directories; the empty suffix removes the
    // root itself.
    for (const char* sub : {"/a/b", "/a", "/x\\y", "/x", ""}) rmdir((root + sub).c_str());
}

TEST(BlockVirtualMemory, BlocksAreReusedWhileTheSizeStays)
{
    CBlockVirtualMemory blocks;
    EXPECT_EQ(blocks.Alloc(64), -1);  // nothing in service yet
    ASSERT_EQ(blocks.Create(2), 1);
    EXPECT_EQ(blocks.GetFreeCount(), 2);
    // Alloc answers the index of the block it took, and the lowest free one comes first.
    EXPECT_EQ(blocks.Alloc(4096), 0);
    EXPECT_EQ(blocks.Alloc(4096), 1);
    EXPECT_EQ(blocks.Alloc(4096), -1);
    EXPECT_EQ(blocks.GetFreeCount(), 0);
    auto* first = static_cast<unsigned char*>(blocks.GetAddress(0));
    ASSERT_NE(first, nullptr);
    first[0] = 1;
    first[4095] = 2;  // the whole size is usable (ASan checks the bound)
    EXPECT_EQ(blocks.Release(0, first), 1);
    EXPECT_EQ(blocks.Release(0, nullptr), -1);
    EXPECT_EQ(blocks.Free(0), 1);
    EXPECT_EQ(blocks.Free(0), 1);  // a second free does not count twice
    EXPECT_EQ(blocks.GetFreeCount(), 1);
    EXPECT_EQ(blocks.GetAddress(0), nullptr);  // not in use
    EXPECT_EQ(blocks.Alloc(4096), 0);
    EXPECT_EQ(blocks.GetAddress(0), first);  // same size: same memory
    EXPECT_EQ(blocks.Free(0), 1);
    EXPECT_EQ(blocks.Alloc(100000), 0);      // another size: made anew
    auto* big = static_cast<unsigned char*>(blocks.GetAddress(0));
    ASSERT_NE(big, nullptr);
    big[99999] = 3;
    // With two blocks only 0 and 1 are valid: these are one below, one past the end and one past
    // the cap.
    for (int bad : {-1, 2, 512}) {
        EXPECT_EQ(blocks.Free(bad), -1) << bad;
        EXPECT_EQ(blocks.GetAddress(bad), nullptr) << bad;
    }
    EXPECT_EQ(blocks.Destroy(), 1);
    // Creating again works after Destroy, even though block 0 was still taken then.
    EXPECT_EQ(blocks.Create(600), 1);  // capped at 512
    int taken = 0;
    while (blocks.Alloc(16) >= 0) ++taken;
    EXPECT_EQ(taken, 512);
}
