// The earliest recording of each channel through the exported query: the
// device's recording range from its disk answer bounds one record search
// per channel, against the stand-in recorder.
#include <cstring>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "FakeDeviceRecords.h"
#include "media/record/RecordTypes.h"

namespace {

uint32_t packed(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<uint32_t>(year - 2000) << 26 | month << 22 | day << 17 | hour << 12 | minute << 6 | second;
}

// One disk recording from `start` to `end`, behind the 144-byte head.
std::string diskAnswer(uint32_t start, uint32_t end)
{
    std::string answer(144 + 48, '\0');
    answer[0] = 1;
    memcpy(&answer[144 + 12], &start, 4);
    memcpy(&answer[144 + 16], &end, 4);
    return answer;
}

} // namespace

TEST(FurthestRecordTime, EarliestRecordingOfEachChannelInsideTheDisksRange)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    std::vector<devsdktest::FakeRecording> recordings = devsdktest::minuteRecordings(3);
    devsdktest::FakeRecording later = recordings[0];
    later.channel = 2;
    later.start = "2026-12-17 08:05:10";
    later.end = "2026-12-17 08:06:00";
    recordings.push_back(later);
    devsdktest::FakeRecorder recorder(fake, recordings);
    recorder.answerSystemInfo(2, diskAnswer(packed(2026, 12, 17, 7, 30, 0), packed(2026, 12, 17, 9, 0, 0)));

    NET_FURTHEST_RECORD_TIME furthest{};
    ASSERT_TRUE(CLIENT_QueryFurthestRecordTime(login, 0, nullptr, &furthest, 5000)) << apitest::hex(CLIENT_GetLastError());
    ASSERT_EQ(4, furthest.nChnCount);
    const NET_TIME& first = furthest.stuFurthestTime[0];
    EXPECT_EQ((std::vector<uint32_t>{2026, 12, 17, 8, 0, 0}),
              (std::vector<uint32_t>{first.dwYear, first.dwMonth, first.dwDay, first.dwHour, first.dwMinute, first.dwSecond}));
    EXPECT_EQ(5u, furthest.stuFurthestTime[2].dwMinute);
    EXPECT_EQ(10u, furthest.stuFurthestTime[2].dwSecond);
    EXPECT_EQ(0u, furthest.stuFurthestTime[1].dwYear) << "a channel without recordings";
    // Every search starts where the disks' recordings start.
    const std::vector<std::string> starts = recorder.queryStarts();
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ("2026-12-17 07:30:00", starts.front());
}
