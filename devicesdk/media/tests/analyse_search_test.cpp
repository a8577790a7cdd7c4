// The analysis, police-terminal and synopsis kinds of the media file search:
// their filters as the device reads them and the records of their batches.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SearchTestSupport.h"

using devsdktest::jqTrue;

namespace {

std::string serialized(CReqSearch& search)
{
    search.SetRequestInfo(9, 1303, 77);
    int len = 0;
    std::unique_ptr<char[]> text(search.Serialize(len));
    return text ? std::string(text.get(), static_cast<size_t>(len)) : std::string();
}

template <class Filter>
Filter analysisFilter()
{
    Filter in{};
    in.dwSize = sizeof in;
    in.nChannelID = 1;
    in.stuStartTime = {2026, 12, 17, 8, 0, 0};
    in.stuEndTime = {2026, 12, 17, 9, 0, 0};
    return in;
}

} // namespace

TEST(AnalyseSearch, EventAndObjectFiltersAsTheDeviceReadsThem)
{
    auto event = analysisFilter<__MEDIAFILE_IVS_EVENT_PARAM>();
    event.nMediaType = 2;
    event.nVideoStream = 2;
    event.nEventCount = 2;
    event.nEventList[0] = 1, event.nEventList[1] = 0x17;
    event.nFlagCount = 2;
    event.emFlagList[0] = 12, event.emFlagList[1] = 99;
    event.nIVSRule = 0x02;
    event.emAction = 7;
    CReqSearch search;
    search.m_nRequestType = kIvsEventQueryCode;
    search.m_pIVSEvent = &event;
    EXPECT_TRUE(jqTrue(serialized(search),
                       R"(.method == "mediaFileFind.findFile" and .params.condition == {"Channel": 1, )"
                       R"("StartTime": "2026-12-17 08:00:00", "EndTime": "2026-12-17 09:00:00", "Types": ["kav"], )"
                       R"("Flags": ["BlackPlate", "Timing"], "VideoStream": "Extra1", "Events": ["*", "TrafficJunction"], )"
                       R"("DB": {"IVS": {"Rule": "CrossLineDetection", "Action": ""}}})"));
    event.emAction = 0;
    event.nIVSRule = 0x7777;
    event.nFlagCount = 0;
    event.nEventCount = 0;
    EXPECT_TRUE(jqTrue(serialized(search), R"(.params.condition | .DB.IVS == {"Rule": "All"} and .Flags == ["*"] and )"
                                           R"((has("Events") | not))"));
    event.dwSize = 0;
    EXPECT_EQ("", serialized(search));
    search.m_pIVSEvent = nullptr;
    EXPECT_EQ("", serialized(search));

    auto object = analysisFilter<__MEDIAFILE_ANALYSE_OBJECT_PARAM>();
    CReqSearch objects;
    objects.m_nRequestType = kAnalyseObjectQueryCode;
    objects.m_pAnalyseObject = &object;
    for (const auto& c : {std::make_pair(12, "Entity"), std::make_pair(1, "Human"), std::make_pair(13, ""),
                          std::make_pair(-1, "")}) {
        object.emObjectType = c.first;
        EXPECT_TRUE(jqTrue(serialized(objects), R"(.params.condition.DB.AnalyseObject.Type == ")" + std::string(c.second) + "\""))
            << c.first;
    }
}

TEST(AnalyseSearch, EventAndObjectRecords)
{
    const std::string batch =
        R"({"result":true,"params":{"found":2,"infos":[{"Channel":3,"StartTime":"2026-12-17 08:01:02",)"
        R"("EndTime":"2026-12-17 08:09:00","Type":"KAV","CutLength":10,"Length":20,"Disk":2,"Cluster":7,)"
        R"("FilePath":"/ivs.dav","PicIndex":5,"VideoStream":"extra2","Events":["CrossLineDetection"],)"
        R"("Summary":{"IVS":{"Rule":"CrossLineDetection","Action":"Cross"},"AnalyseObject":{"Type":"human"}}},)"
        R"({"EndTime":"2026-12-17 10:00:00","Summary":{"IVS":{"Action":"cross"},"AnalyseObject":{"Type":"Human"}}}]}})";
    CReqSearch events;
    events.m_nRequestType = kIvsEventQueryCode;
    ASSERT_TRUE(events.Deserialize(batch.c_str(), static_cast<int>(batch.size()), 0));
    ASSERT_EQ(2, events.m_nFoundCount);
    const auto* e = static_cast<const __MEDIAFILE_IVS_EVENT_INFO*>(events.m_pFileInfo);
    EXPECT_EQ(sizeof e[0], e[0].dwSize);
    EXPECT_EQ(3, e[0].nChannelID);
    EXPECT_EQ(9u, e[0].stuEndTime.dwMinute);
    EXPECT_EQ(2, e[0].nFileType);
    EXPECT_EQ(10u, e[0].nFileSize);
    EXPECT_EQ(5, e[0].nPicIndex);
    EXPECT_EQ(3, e[0].nVideoStream);
    ASSERT_EQ(1, e[0].nEventCount);
    EXPECT_EQ(2, e[0].nEventList[0]);
    EXPECT_EQ(2, e[0].nIVSRule);
    EXPECT_EQ(2, e[0].emAction);
    EXPECT_EQ(10u, e[1].stuEndTime.dwHour);
    EXPECT_EQ(0u, e[1].stuStartTime.dwHour);
    EXPECT_EQ(0, e[1].emAction);
    events.DeletFileInfo();

    CReqSearch objects;
    objects.m_nRequestType = kAnalyseObjectQueryCode;
    ASSERT_TRUE(objects.Deserialize(batch.c_str(), static_cast<int>(batch.size()), 0));
    const auto* o = static_cast<const __MEDIAFILE_ANALYSE_OBJECT_INFO*>(objects.m_pFileInfo);
    EXPECT_EQ(0, o[0].emObjectType);
    EXPECT_EQ(1, o[1].emObjectType);
    objects.DeletFileInfo();
}

TEST(AnalyseSearch, SynopsisBatchesKeepSixteenTasks)
{
    std::string tasks;
    for (int i = 0; i < 20; ++i)
        tasks += std::string(i ? "," : "") + R"({"Key":"videoSynopsisTask","Value":{"RecNo":)" + std::to_string(i) +
                 R"(,"CurrentState":"Done","VideoSynopsisAnalyseRule":{"OutputType":["SynopsisVideo","videosummary"]}}})";
    const std::string batch = R"({"result":true,"params":{"infos":[{"Channel":2,"FilePath":"/s.dav","Length":9,)"
                              R"("SummaryNew":[{"Key":"Other","Value":{}},)" + tasks +
                              R"(],"Synopsis":{"MaxTime":30,"MinTime":3,"SnapPicPath":"/s.jpg"}},null]}})";
    CReqSearch search;
    search.m_nRequestType = kSynopsisFileQueryCode;
    ASSERT_TRUE(search.Deserialize(batch.c_str(), static_cast<int>(batch.size()), 0));
    ASSERT_EQ(2, search.m_nFoundCount);
    const auto* r = static_cast<const SynopsisFileRecord*>(search.m_pFileInfo);
    EXPECT_EQ(16, r[0].nTaskNum);
    EXPECT_EQ(15u, r[0].stuTasks[15].nRecNo);
    EXPECT_EQ(3u, r[0].stuTasks[0].dwOutputType);
    EXPECT_STREQ("Done", r[0].stuTasks[0].szCurrentState);
    EXPECT_EQ(30u, r[0].nMaxTime);
    EXPECT_STREQ("/s.jpg", r[0].szSnapPicPath);
    EXPECT_EQ(0u, r[1].dwSize);
    search.DeletFileInfo();

    const std::string shortBatch = R"({"params":{"infos":[{"FilePath":"/a.dav","Length":4,"Duration":60}]}})";
    CReqSearch shortSearch;
    shortSearch.m_nRequestType = kShortSynopsisFileQueryCode;
    ASSERT_TRUE(shortSearch.Deserialize(shortBatch.c_str(), static_cast<int>(shortBatch.size()), 0));
    const auto& s = *static_cast<const ShortSynopsisFileRecord*>(shortSearch.m_pFileInfo);
    EXPECT_EQ(8u, s.dwSize);
    EXPECT_EQ(60u, s.nDuration);
    shortSearch.DeletFileInfo();
}

TEST(AnalyseSearch, PoliceRecordFilesOverTheStandInDevice)
{
    searchtest::FinderDevice d;
    ASSERT_NE(nullptr, d.device);
    {
        devsdktest::FakeMediaFileFinder& finder = *d.finder;
        CFileOPerate& files = d.files();
        __MEDIAFILE_MPT_RECORD_FILE_PARAM in{};
        in.dwSize = sizeof in;
        in.nChannelID = 1;
        in.nVideoStream = 1;
        in.nCrimeType = 3;
        const long find = files.FindFile(d.login(), 9, &in, nullptr, 5000);
        ASSERT_NE(0, find);
        EXPECT_TRUE(jqTrue(finder.requestsOf("mediaFileFind.findFile").at(0),
                           R"(.params.condition | .VideoStream == "Main" and (has("Types") | not) and )"
                           R"(.DB.Police == {"Policeman": "", "CrimeType": 3, "CrimeTag": 0, "SN": ""})"));

        finder.serveNextBatch(R"({"params":{"found":10,"infos":[{"Channel":1,"Type":"kav","Partition":258,"Disk":513,)"
                              R"("FilePath":"/p1.dav","Length":77,"VideoStream":"Main",)"
                              R"("Summary":{"Police":{"CrimeType":3,"CrimeTag":4,"Comment":"stop"}}},{"Channel":1}]}})");
        std::vector<__MEDIAFILE_MPT_RECORD_FILE_INFO> out(10);
        out[0].dwSize = sizeof out[0];
        int returned = 0;
        ASSERT_EQ(0, files.FindNextFile(find, 10, out.data(), static_cast<int>(out.size() * sizeof out[0]), &returned,
                                        5000, 0));
        ASSERT_EQ(2, returned);
        EXPECT_EQ(2, out[0].nFileType);
        EXPECT_EQ(1, out[0].nVideoStream);
        EXPECT_EQ(2, out[0].nPartition);
        EXPECT_EQ(1, out[0].nDriveNo);
        EXPECT_EQ(77u, out[0].nFileSize);
        EXPECT_EQ(4, out[0].nCrimeTag);
        EXPECT_STREQ("stop", out[0].szComment);
        EXPECT_EQ(0, out[1].nCrimeType);
        EXPECT_EQ(0, files.FindClose(find));
    }
}
