// Event and alarm name tables and the small word tables.

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "Utils/NameTables.h"

namespace {

CosIndependent& tables()
{
    return *CosIndependent::GetCosIndependentInstance();
}

// The buffer starts as "unchanged", so a code for which EventCodeToStr writes nothing can be told
// from one that gets a word; 0x31D7 below relies on this.
std::string eventName(unsigned code)
{
    char out[64] = "unchanged";
    tables().EventCodeToStr(code, out, sizeof out);
    return out;
}

// The size handed to the table is separate from the real 64-byte buffer, so a caller can claim
// less room to see the word cut. It must not exceed 64.
std::string alarmName(unsigned code, int size = 64)
{
    char out[64] = {};
    tables().AlarmCodeToStr(code, out, size);
    return out;
}

TEST(DevSdkNames, EventWordsAreExactAndSharedCodesNameTheirFirstWord)
{
    EXPECT_EQ(tables().EventStrToCode("VideoMotion"), 0x218F);
    // Matching is case-sensitive, and a word that is not found gives 0.
    EXPECT_EQ(tables().EventStrToCode("videomotion"), 0);
    EXPECT_EQ(tables().EventStrToCode("DefenceArmModeChange"), 0x31D2);
    EXPECT_EQ(tables().EventStrToCode("GPS"), 0x2143);
    EXPECT_EQ(tables().EventStrToCode("GPSStatus"), 0x2143);
    EXPECT_EQ(eventName(0x2143), "GPS");
    EXPECT_EQ(eventName(0x2178), "AudioAbnormalDetection");
    // This pair works one way: the word gives 0x31D7, but looking that code up leaves the caller's
    // buffer as it was.
    EXPECT_EQ(tables().EventStrToCode("TrafficPictureAnalyse"), 0x31D7);
    EXPECT_EQ(eventName(0x31D7), "unchanged");
    EXPECT_EQ(eventName(0x3232), "Upgrade");
    EXPECT_EQ(eventName(0x2119), "CoilFault");
}

TEST(DevSdkNames, AlarmWordsAndCodes)
{
    EXPECT_EQ(alarmName(0x10E), "TrafficYellowPlateInLane");
    char out[64];
    // The last argument 1 picks the other word for 0x10E. Both words lead back to the same code.
    tables().AlarmCodeToStr(0x10E, out, sizeof out, 1);
    EXPECT_STREQ(out, "TrafficYellowInRoute");
    EXPECT_EQ(tables().AlarmStrToCode("TrafficYellowInRoute"), 0x10Eu);
    EXPECT_EQ(tables().AlarmStrToCode("TrafficYellowPlateInLane"), 0x10Eu);
    EXPECT_EQ(alarmName(0x1FF), "Traffic*");
    EXPECT_EQ(tables().AlarmStrToCode("Traffic*"), 0u);
    EXPECT_EQ(alarmName(0x7777), "All");
    // A size of 5 holds four characters and the terminator, so "CrossLineDetection" becomes
    // "Cros".
    EXPECT_EQ(alarmName(0x002, 5), "Cros");
    EXPECT_EQ(alarmName(0x210), "TrafficDriverYawn");
    EXPECT_EQ(AlarmTypeToInt(nullptr), 0u);
    EXPECT_EQ(AlarmTypeToInt("CrossLineDetection"), 0x002u);
}

TEST(DevSdkNames, InstanceIsBuiltOnceForConcurrentFirstUsers)
{
    std::vector<CosIndependent*> seen(8);
    std::vector<std::thread> threads;
    // Threads write to separate elements of a vector that is not resized meanwhile, so no lock is
    // needed; the joins come before the comparison.
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = CosIndependent::GetCosIndependentInstance(); });
    for (auto& thread : threads) thread.join();
    for (CosIndependent* instance : seen) EXPECT_EQ(instance, seen[0]);
}

TEST(DevSdkNames, SmallTables)
{
    EXPECT_EQ(GetAlarmTypeSize(0x111), 132u);
    EXPECT_EQ(GetAlarmTypeSize(0x001), 0u);
    EXPECT_EQ(GetAlarmTypeSize(0x015), 347232u);
    EXPECT_EQ(TranslateAlarmType(8), 0xFFFFFFFFu);
    EXPECT_EQ(TranslateAlarmType(202), 0x2187u);
    EXPECT_EQ(TranslateAlarmType(3), 0x2103u);
    int code = 0;
    StrToSenseType("ambientlight", code);
    EXPECT_EQ(code, 43);
    // A miss overwrites the output with -1, so the 43 from the lookup before does not linger.
    StrToSenseType("unknown", code);
    EXPECT_EQ(code, -1);
    StrToSenseUnit("m/s", code);
    EXPECT_EQ(code, 2);
    // Extra letters after "readwrite" still match, while "ReadOnlyX" and null give 0.
    EXPECT_EQ(StoragePointTypeToInt("readwriteXYZ"), 0x1001);
    EXPECT_EQ(StoragePointTypeToInt("NASFTP-1"), 0x1006);
    EXPECT_EQ(StoragePointTypeToInt("readonly"), 0x1002);
    EXPECT_EQ(StoragePointTypeToInt("ReadOnlyX"), 0);
    EXPECT_EQ(StoragePointTypeToInt(nullptr), 0);
    EXPECT_EQ(TranslateIPCType("onvif"), 22);
    EXPECT_EQ(TranslateIPCType("NoSuchMaker"), 0);
    char maker[16] = "unchanged";
    // No size is passed, so the buffer must have room for the name. Code 55 writes nothing, 84
    // writes "RVi".
    TranslateIPCTypeTostr(55, maker);
    EXPECT_STREQ(maker, "unchanged");
    TranslateIPCTypeTostr(84, maker);
    EXPECT_STREQ(maker, "RVi");
}

} // namespace
