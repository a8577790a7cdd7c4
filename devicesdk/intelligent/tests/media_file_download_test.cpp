// The record file a traffic-car media file is downloaded as, from either
// form of its record, and the refusals before any download starts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ManagerTestSupport.h"
#include "intelligent/IntelligentDevice.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "media/record/TrafficCarFind.h"

TEST(MediaFileDownload, BothRecordFormsGiveTheSameRecordFile)
{
    tagMEDIAFILE_TRAFFICCAR_INFO_EX ex{};
    ex.dwSize = sizeof ex;
    MEDIAFILE_TRAFFICCAR_INFO& car = ex.stuInfo;
    car.nChannelID = 3;
    memset(car.szFilePath, 'f', sizeof car.szFilePath); // unterminated: 123 characters go
    car.nFileSize = 900;
    car.stuStartTime.dwYear = 2024;
    car.stuEndTime.dwHour = 5;
    car.byDriveNo = 2;
    car.nCluster = 77;
    car.byFileType = 1;
    car.byPicIndex = 6;
    for (const void* media : {static_cast<const void*>(&car), static_cast<const void*>(&ex)}) {
        const int kind = media == &car ? kMediaFileTrafficCar : kMediaFileTrafficCarEx;
        SCOPED_TRACE(kind);
        const MEDIAFILE_TRAFFICCAR_INFO* found = TrafficCarOfMediaFile(kind, media);
        ASSERT_EQ(&car, found);
        const NET_RECORDFILE_INFO file = RecordFileOfTrafficCar(*found);
        EXPECT_EQ(3u, file.ch);
        EXPECT_EQ(std::string(123, 'f'), file.filename);
        EXPECT_EQ(900u, file.size);
        EXPECT_EQ(2024u, file.starttime.dwYear);
        EXPECT_EQ(5u, file.endtime.dwHour);
        EXPECT_EQ(2u, file.driveno);
        EXPECT_EQ(77u, file.startcluster);
        EXPECT_EQ(4, file.nRecordFileType);
        EXPECT_EQ(6, file.bHint);
    }
    car.byFileType = 2;
    EXPECT_EQ(0, RecordFileOfTrafficCar(car).nRecordFileType);
}

TEST(MediaFileDownload, RefusalsBeforeAnyDownload)
{
    mgrtest::LoggedIn device;
    CIntelligentDevice module{&device.manager};
    EXPECT_EQ(static_cast<int>(0x80000017), module.StopDownload(12345)) << "no playback module";
    device.manager.ReplaceModule(ModuleSlot::SearchRecordAndPlayBack,
                                 std::make_unique<CSearchRecordAndPlayBack>(&device.manager));
    MEDIAFILE_TRAFFICCAR_INFO car{};
    const long login = reinterpret_cast<long>(device.device);
    char name[] = "out.jpg";
    EXPECT_EQ(0, module.DownloadFile(login, 3, &car, name, nullptr, 0, nullptr));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0, module.DownloadFile(login, 0, nullptr, name, nullptr, 0, nullptr));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(static_cast<int>(0x80000004), module.StopDownload(12345));
}
