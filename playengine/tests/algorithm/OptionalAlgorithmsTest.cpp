// Adapters over the optional picture-algorithm libraries, against stand-in
// libraries that log each call with the values they received.
#include <gtest/gtest.h>

#include <cstring>

#include "../FreshProcess.h"
#include "AlgorithmTestSupport.h"
#include "algorithm/OptionalAlgorithms.h"
#include "algorithm/VideoAlgorithm.h"

namespace {

using algotest::ClearFakeLog;
using algotest::FakeLog;
using qxplay::ALGORITHM_SIZE;
using qxplay::CVideoAlgorithmProc;

TEST(DehazeAdapter, DefaultSizeParametersInOrderAndRestartOnSizeChange)
{
    CVideoAlgorithmProc host;
    // The log belongs to the library and outlives any one host, so calls from earlier tests have
    // to be dropped first.
    ClearFakeLog("libqxdehaze.so");
    // Zeros ask for the default, which Start writes back into the caller's record.
    ALGORITHM_SIZE size = {0, 0, 0};
    ASSERT_EQ(host.Start(0, &size, nullptr), 0);
    EXPECT_EQ(size.width, 352);
    EXPECT_EQ(size.height, 288);
    // A filled slot refuses another start, and the refusal leaves no line in the log below.
    EXPECT_EQ(host.Start(0, &size, nullptr), -1);  // already started
    int values[4] = {200, 1, 0, 1};
    EXPECT_EQ(host.SetParams(0, 0, values, nullptr), 0);
    // Only the stride differs, 400 instead of 352, and this algorithm is created from width and
    // height alone.
    EXPECT_EQ(host.Reset(352, 288, 400), 0);  // same size: nothing
    EXPECT_EQ(host.Reset(640, 360, 640), 0);
    EXPECT_EQ(host.Stop(0), 0);
    // The second DehSetParameter comes from Reset: the new handle starts without settings, so the
    // stored four values are sent again.
    EXPECT_EQ(FakeLog("libqxdehaze.so"),
              "DehCreateHandle 352 288\n"
              "DehSetParameter 200 1 0 1\n"
              "DehDeleteHandle\n"
              "DehCreateHandle 640 360\n"
              "DehSetParameter 200 1 0 1\n"
              "DehDeleteHandle\n");
    EXPECT_EQ(host.SetParams(0, 0, values, nullptr), -1);  // the slot is gone
}

TEST(EdgeEnhanceAdapter, LevelIsClampedToZeroToSix)
{
    struct Case {
        int level, stored;
    } cases[] = {{9, 6}, {-3, 0}, {4, 4}};
    for (const Case& c : cases) {
        // A new host for each case, because a second Start on a filled slot would answer -1.
        CVideoAlgorithmProc host;
        int level = c.level, mode = 2;
        ASSERT_EQ(host.Start(1, &level, &mode), 0);
        algotest::Picture in(32, 16, 32, 50), out(32, 16, 32, 0);
        // Cleared after Start, so the log holds the Process call alone.
        ClearFakeLog("libqxedge.so");
        ASSERT_EQ(host.Process(1, &in.pic, &out.pic), 0);
        EXPECT_EQ(FakeLog("libqxedge.so"), "ISP_EdgeEnhance " + std::to_string(c.stored) + " 2\n");
        // The library adds the level it receives to the luma: level 9 is cut to 6 and gives 56,
        // level -3 becomes 0 and leaves 50.
        EXPECT_EQ(out.pic.pY[0], 50 + c.stored);
    }
}

// Only the first data byte is set; the log prints it after the type, which identifies the entry
// that ran.
qxplay::IVSEPARAMS Function(int type, uint8_t value)
{
    qxplay::IVSEPARAMS p{};
    p.type = type;
    p.data[0] = value;
    return p;
}

TEST(IvseAdapter, FunctionsRunInTypeOrderOnACopyAndSurviveASizeChange)
{
    CVideoAlgorithmProc host;
    ClearFakeLog("libqxivse.so");
    ALGORITHM_SIZE size = {64, 48, 80};
    ASSERT_EQ(host.Start(2, &size, nullptr), 0);
    // Three strides, three widths and three heights, each in Y, U, V order; the chroma values are
    // half the luma ones.
    EXPECT_EQ(FakeLog("libqxivse.so"), "IVSE_Init 80 40 40 64 32 32 48 24 24\n");

    algotest::Picture in(64, 48, 80, 100), out(64, 48, 80, 0);
    // No function enabled: the output is a plain copy.
    ASSERT_EQ(host.Process(2, &in.pic, &out.pic), 0);
    EXPECT_EQ(out.bytes, in.bytes);

    int on = 1, off = 0;
    // Type 3 is enabled before type 1 and then again with 9. The run has to follow the type, not
    // the order of enabling, and the second 3 replaces the 7 instead of adding an entry.
    qxplay::IVSEPARAMS three = Function(3, 7), one = Function(1, 2), threeAgain = Function(3, 9);
    EXPECT_EQ(host.SetParams(2, 0, &three, &on), 0);
    EXPECT_EQ(host.SetParams(2, 0, &one, &on), 0);
    EXPECT_EQ(host.SetParams(2, 0, &threeAgain, &on), 0);
    qxplay::IVSEPARAMS never = Function(5, 0);
    // Switching off a function that was never on is refused; type 1, which is on, can be switched
    // off at the end.
    EXPECT_EQ(host.SetParams(2, 0, &never, &off), -1);

    ClearFakeLog("libqxivse.so");
    ASSERT_EQ(host.Process(2, &in.pic, &out.pic), 0);
    EXPECT_EQ(FakeLog("libqxivse.so"), "IVSE_Process 1 2\nIVSE_Process 3 9\n");
    // Each function adds its value to what the one before left: 100 + 2 + 9.
    EXPECT_EQ(out.pic.pY[0], 111);
    EXPECT_EQ(in.pic.pY[0], 100);  // the input is untouched

    ClearFakeLog("libqxivse.so");
    EXPECT_EQ(host.Reset(128, 96, 128), 0);
    algotest::Picture bigIn(128, 96, 128, 100), bigOut(128, 96, 128, 0);
    ASSERT_EQ(host.Process(2, &bigIn.pic, &bigOut.pic), 0);
    EXPECT_EQ(FakeLog("libqxivse.so"),
              "IVSE_Release\nIVSE_Init 128 64 64 128 64 64 96 48 48\nIVSE_Process 1 2\nIVSE_Process 3 9\n");
    EXPECT_EQ(host.SetParams(2, 0, &one, &off), 0);
    EXPECT_EQ(host.Stop(2), 0);
}

TEST(StableAdapter, DefaultSizeAndRestartWithTheNewStride)
{
    CVideoAlgorithmProc host;
    ClearFakeLog("libqxeis.so");
    // One missing dimension is enough: the height of 100 is dropped too, and the log shows 352 x
    // 288 with stride 352.
    ALGORITHM_SIZE size = {0, 100, 0};
    ASSERT_EQ(host.Start(3, &size, nullptr), 0);
    // The stride of 336 is wider than the picture and has to reach the new handle, where it is the
    // third value logged.
    EXPECT_EQ(host.Reset(320, 240, 336), 0);
    // Null pictures are refused before the library is called, so the log has no line for this.
    EXPECT_EQ(host.Process(3, nullptr, nullptr), -1);
    EXPECT_EQ(host.Stop(3), 0);
    EXPECT_EQ(FakeLog("libqxeis.so"),
              "EIS_CreateHandle 352 288 352 0\nEIS_DeleteHandle\nEIS_CreateHandle 320 240 336 0\nEIS_DeleteHandle\n");
}

// Runs in a process of its own, started for it alone: once an earlier test
// of the same process has bound a library, the binding stays for the
// process, and a fork would inherit it.
TEST(OptionalLibrariesOwnProcess, DISABLED_AbsentLibraryFailsEachStartAndIsLookedForAgain)
{
    // Only this name is kept, because only slot 0 is started again with its library present.
    const char* realName = qxplay::CDeHazeProc::s_libraryName;
    qxplay::CDeHazeProc::s_libraryName = "libqxdehaze_absent.so";
    qxplay::CStableProc::s_libraryName = "libqxeis_absent.so";
    qxplay::CIVSEProc::s_libraryName = "libqxivse_absent.so";
    qxplay::CEdgeEnhanceProc::s_libraryName = "libqxedge_absent.so";
    CVideoAlgorithmProc host;
    algotest::Picture in(32, 16, 32, 50);
    // The second round shows that a failed load is neither taken for a loaded library nor leaves
    // the slot filled.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ALGORITHM_SIZE size = {32, 16, 32};
        int level = 3, mode = 0;
        // These three slots take an ALGORITHM_SIZE; slot 1 takes a level and a mode and is started
        // separately below.
        for (char slot : {char(0), char(2), char(3)}) {
            EXPECT_EQ(host.Start(slot, &size, nullptr), -1) << "slot " << int(slot) << ", attempt " << attempt;
            EXPECT_EQ(host.IsStart(slot), 0) << "slot " << int(slot) << ", attempt " << attempt;
        }
        EXPECT_EQ(host.Start(1, &level, &mode), -1) << "attempt " << attempt;
        EXPECT_EQ(host.IsStart(1), 0) << "attempt " << attempt;
    }
    // The graph's chain skips them: the picture is left as decoded.
    EXPECT_EQ(in.pic.pY[0], 50);
    qxplay::CDeHazeProc::s_libraryName = realName;
    ALGORITHM_SIZE size = {32, 16, 32};
    EXPECT_EQ(host.Start(0, &size, nullptr), 0);  // tried again, now found
    EXPECT_EQ(host.Stop(0), 0);
    freshprocess::FreshProcessDone();
}

TEST(OptionalLibraries, AbsentLibraryFailsEachStartAndIsLookedForAgain)
{
    // A DISABLED_ test is skipped in an ordinary run, so it is started by its full name here; the
    // string has to change with the test's name.
    EXPECT_TRUE(freshprocess::RunInFreshProcess(
        "OptionalLibrariesOwnProcess.DISABLED_AbsentLibraryFailsEachStartAndIsLookedForAgain"));
}

}  // namespace
