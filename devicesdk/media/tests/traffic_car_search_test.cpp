// Traffic vehicle picture searches: the vehicle filter as the device reads
// it, the vehicle records of a result batch, and a search over the
// stand-in device.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SearchTestSupport.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

using devsdktest::jqTrue;

namespace {

const int kAllEvents = 1;
const int kJunction = 23;
const int kGate = 24;

MEDIA_QUERY_TRAFFICCAR_PARAM anyCar()
{
    MEDIA_QUERY_TRAFFICCAR_PARAM in{};
    in.nChannelID = 2;
    in.stuStartTime = {2026, 12, 17, 8, 0, 0};
    in.stuEndTime = {2026, 12, 17, 9, 0, 0};
    in.nEventType = kAllEvents;
    in.nGroupID = -1;
    in.nLane = -1;
    in.nDirection = -1;
    in.byFileFlag = 6;
    return in;
}

std::string conditionText(const MEDIA_QUERY_TRAFFICCAR_PARAM& in, int kind = kTrafficCarQueryCode)
{
    tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX ex{sizeof ex, in};
    CReqSearch search;
    search.m_nRequestType = kind;
    search.SetRequestInfo(9, 5 * 256 + 23, 77);
    search.m_pTrafficCarParam = &in;
    search.m_pTrafficCarParamEx = &ex;
    int len = 0;
    std::unique_ptr<char[]> text(search.Serialize(len));
    return text ? std::string(text.get(), static_cast<size_t>(len)) : std::string();
}

struct ConditionCase {
    const char* name;
    void (*change)(MEDIA_QUERY_TRAFFICCAR_PARAM&);
    const char* filter; // on .params.condition
};

const ConditionCase kConditions[] = {
    {"plain filter", [](MEDIA_QUERY_TRAFFICCAR_PARAM&) {},
     R"(. == {"Channel": 2, "StartTime": "2026-12-17 08:00:00", "EndTime": "2026-12-17 09:00:00",)"
     R"( "RandomAccess": false, "DB": {"TrafficCar": null}})"},
    {"flag bits", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.byFileFlag = 255, in.dwFileFlagBits = 0x21; },
     R"(.Flags == ["Timing", "BlackPlate"])"},
    {"all flag bits", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.byFileFlag = 255, in.dwFileFlagBits = ~0u; },
     R"(.Flags == ["*"])"},
    {"flag index 0", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.byFileFlag = 0; }, R"(.Flags == ["*"])"},
    {"flag index 5", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.byFileFlag = 5; }, R"(.Flags == ["Mosaic"])"},
    {"flag index 6", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.byFileFlag = 6; }, R"(has("Flags") | not)"},
    {"junction rules", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.nEventType = kJunction, in.dwBreakingRule = 0x11; },
     R"(.DB.TrafficCar.Breaking == ["||", "RunRedLight", "Overline"] and .Events == ["TrafficJunction"] and )"
     R"(.DB.TrafficCar.Events == ["||", "TrafficJunction"] and .DB.TrafficCar.Event == ["||", "TrafficJunction"])"},
    {"gate rules", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.nEventType = kGate, in.dwBreakingRule = 0x14; },
     R"(.DB.TrafficCar.Breaking == ["||", "Overspeed", "RunRedLight"])"},
    {"rules of another event", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.dwBreakingRule = 0x1f; },
     R"(.DB.TrafficCar.Breaking == ["||"] and (has("Events") | not))"},
    {"zero start year", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.stuStartTime.dwYear = 0; },
     R"((has("StartTime") or has("EndTime")) | not)"},
    {"start after end", [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) { in.stuStartTime.dwHour = 10; },
     R"((has("StartTime") or has("EndTime")) | not)"},
    {"listed events replace the single one",
     [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) {
         static const int listed[] = {kGate, kAllEvents, 0x19};
         in.nEventType = kJunction, in.pEventTypes = listed, in.nEventTypeNum = 3;
     },
     R"(.Events == ["TrafficGate", "TrafficSnapshot"] and )"
     R"(.DB.TrafficCar.Events == ["||", "TrafficGate", "TrafficSnapshot"] and .DB.TrafficCar.Event == .DB.TrafficCar.Events)"},
    {"vehicle filters",
     [](MEDIA_QUERY_TRAFFICCAR_PARAM& in) {
         snprintf(in.szPlateNumber, sizeof in.szPlateNumber, "A12345");
         snprintf(in.szPlateType, sizeof in.szPlateType, "Normal");
         snprintf(in.szPlateColor, sizeof in.szPlateColor, "Blue");
         snprintf(in.szVehicleColor, sizeof in.szVehicleColor, "Red");
         snprintf(in.szVehicleSize, sizeof in.szVehicleSize, "Light-duty");
         in.bSpeedLimit = 1, in.nSpeedLowerLimit = 20, in.nSpeedUpperLimit = 80;
         in.nGroupID = 0, in.nLane = 3, in.nDirection = 1, in.byRandomAccess = 1, in.nMediaType = 1;
         in.szDirs = "/a;/b", in.pszDeviceAddress = "gate 4", in.pszMachineAddress = "north", in.pszVehicleSign = "bus";
         in.wVehicleSubBrand = 12, in.wVehicleYearModel = 2019;
     },
     R"(.Types == ["jpg"] and .Dirs == ["/a", "/b"] and .RandomAccess == true and .DB.TrafficCar == {)"
     R"("PlateNumber": ["==", "A12345"], "PlateType": ["==", "Normal"], "PlateColor": ["==", "Blue"], )"
     R"("VehicleColor": ["==", "Red"], "VehicleSize": ["==", "Light-duty"], "Speed": ["<>", 20, 80], )"
     R"("GroupID": ["==", 0], "Lane": ["==", 3], "Direction": ["==", 1], "DeviceAddress": "gate 4", )"
     R"("MachineAddress": "north", "VehicleSign": "bus", "SubBrand": 12, "BrandYear": 2019})"},
};

} // namespace

TEST(TrafficCarSearch, ConditionsReadByJqAsTheDeviceWould)
{
    for (const ConditionCase& c : kConditions) {
        MEDIA_QUERY_TRAFFICCAR_PARAM in = anyCar();
        c.change(in);
        for (int kind : {kTrafficCarQueryCode, kTrafficCarExQueryCode}) {
            const std::string text = conditionText(in, kind);
            EXPECT_TRUE(jqTrue(text, R"(.method == "mediaFileFind.findFile" and .object == 77 and .session == 9 and )"
                                     R"(.id == 1303 and (.params.condition | )" + std::string(c.filter) + ")"))
                << c.name << ": " << text;
        }
    }
}

TEST(TrafficCarSearch, WithoutAFilterOnlyTheEnvelopeIsSent)
{
    CReqSearch search;
    search.m_nRequestType = kTrafficCarExQueryCode;
    search.SetRequestInfo(9, 1303, 0);
    int len = 0;
    std::unique_ptr<char[]> text(search.Serialize(len));
    ASSERT_TRUE(text);
    EXPECT_TRUE(jqTrue(text.get(), R"(. == {"id": 1303, "method": "mediaFileFind.findFile", "session": 9})"));
}

namespace {

// The calendar time `date` gives for a seconds count in UTC.
NET_TIME dateUtc(long seconds)
{
    NET_TIME t{};
    const std::string text = searchtest::firstLine("date -u -d @" + std::to_string(seconds) + " '+%Y %m %d %H %M %S'");
    if (sscanf(text.c_str(), "%u %u %u %u %u %u", &t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute,
               &t.dwSecond) != 6)
        t = {};
    return t;
}

void expectTime(const NET_TIME& want, const NET_TIME& got, const char* what)
{
    EXPECT_EQ(std::vector<uint32_t>({want.dwYear, want.dwMonth, want.dwDay, want.dwHour, want.dwMinute, want.dwSecond}),
              std::vector<uint32_t>({got.dwYear, got.dwMonth, got.dwDay, got.dwHour, got.dwMinute, got.dwSecond}))
        << what;
}

const char* const kTwoCars =
    R"({"result":true,"params":{"found":2,"infos":[)"
    R"({"Channel":3,"StartTime":"2026-12-17 08:01:02","EndTime":"2026-12-17 08:01:03","Type":"JPG","Repeat":2,)"
    R"("PicIndex":7,"FilePath":"/mnt/sd/car1.jpg","Length":4096,"Flags":["cutout"],"WorkDirSN":4,"Disk":1,)"
    R"("Cluster":99,"Summary":{"TrafficCar":{"PlateNumber":"A12345","PlateType":"Normal","PlateColor":"Blue",)"
    R"("VehicleColor":"Red","Speed":72,"Events":["TrafficGate","TrafficJunction"],)"
    R"("Breaking":["overspeed","Retrograde","RunRedLight"],"VehicleSize":"Light-duty","ChannelName":"gate",)"
    R"("MachineName":"cam","GroupID":4294967295,"CountInGroup":3,"IndexInGroup":2,"LowerSpeedLimit":20,)"
    R"("UpperSpeedLimit":80,"Lane":5,"Direction":2,"MachineAddress":"north","UTC":1798092063,)"
    R"("DeviceAddress":"gate 4","VehicleSign":"bus","CustomParkNo":"P7","BrandYear":2019,"SubBrand":12,)"
    R"("EleTagInfoUTC":1798092000}}},)"
    R"({"Type":"kav","PicIndex":7,"PictureType":9,"Summary":{"TrafficCar":{"Event":"TrafficGate"}}}]}})";

} // namespace

TEST(TrafficCarSearch, BatchRecordsCarryEveryVehicleField)
{
    searchtest::FarZone zone("Asia/Kathmandu");
    CReqSearch search;
    search.m_nRequestType = kTrafficCarExQueryCode;
    ASSERT_TRUE(search.Deserialize(kTwoCars, static_cast<int>(strlen(kTwoCars)), 0));
    EXPECT_EQ(1, search.GetRespondTpye());
    EXPECT_EQ(2, search.m_nFoundCount);
    ASSERT_NE(nullptr, search.m_pFileInfo);
    ASSERT_EQ(static_cast<int>(2 * sizeof(tagMEDIAFILE_TRAFFICCAR_INFO_EX)), search.m_nFileInfoLen);
    const auto* records = static_cast<const tagMEDIAFILE_TRAFFICCAR_INFO_EX*>(search.m_pFileInfo);
    const tagMEDIAFILE_TRAFFICCAR_INFO_EX& ex = records[0];
    const MEDIAFILE_TRAFFICCAR_INFO& r = ex.stuInfo;
    EXPECT_EQ(sizeof ex, ex.dwSize);
    EXPECT_EQ(3, r.nChannelID);
    expectTime({2026, 12, 17, 8, 1, 2}, r.stuStartTime, "start");
    EXPECT_EQ(1, r.byFileType);
    EXPECT_EQ(2, r.byPicIndex);
    EXPECT_STREQ("/mnt/sd/car1.jpg", r.szFilePath);
    EXPECT_EQ(4096u, r.nFileSize);
    EXPECT_EQ(2, r.byPictureType);
    EXPECT_EQ(4, r.nWorkDirSN);
    EXPECT_EQ(1, r.byDriveNo);
    EXPECT_EQ(99u, r.nCluster);
    EXPECT_STREQ("A12345", r.szPlateNumber);
    EXPECT_STREQ("Red", r.szVehicleColor);
    EXPECT_EQ(72, r.nSpeed);
    ASSERT_EQ(2, r.nEventsNum);
    EXPECT_EQ(kGate, r.nEvents[0]);
    EXPECT_EQ(kJunction, r.nEvents[1]);
    EXPECT_EQ(5u, r.dwBreakingRule);
    EXPECT_STREQ("gate", r.szChannelName);
    EXPECT_EQ(-1, r.nGroupID);
    EXPECT_EQ(3, r.byCountInGroup);
    EXPECT_EQ(20, r.nSpeedLowerLimit);
    EXPECT_EQ(80, r.nSpeedUpperLimit);
    EXPECT_EQ(5, r.byLane);
    EXPECT_EQ(2, r.nDirection);
    EXPECT_STREQ("north", r.szMachineAddress);
    expectTime(dateUtc(1798092063), r.stuUTC, "UTC");
    EXPECT_STREQ("gate 4", ex.szDeviceAddress);
    EXPECT_STREQ("P7", ex.szCustomParkNo);
    EXPECT_EQ(2019, ex.wVehicleYearModel);
    EXPECT_EQ(12, ex.wVehicleSubBrand);
    expectTime(dateUtc(1798092000), ex.stuEleTagInfoUTC, "electronic tag");

    const tagMEDIAFILE_TRAFFICCAR_INFO_EX& second = records[1];
    EXPECT_EQ(2, second.stuInfo.byFileType);
    EXPECT_EQ(7, second.stuInfo.byPicIndex);
    EXPECT_EQ(9, second.stuInfo.byPictureType);
    EXPECT_EQ(8, second.stuInfo.nDirection);
    ASSERT_EQ(1, second.stuInfo.nEventsNum);
    EXPECT_EQ(kGate, second.stuInfo.nEvents[0]);
    expectTime(dateUtc(0), second.stuEleTagInfoUTC, "absent electronic tag");
    search.DeletFileInfo();
}

TEST(TrafficCarSearch, BatchesThatDoNotAddUpGiveNoRecords)
{
    const char* const batches[] = {
        R"({"result":true,"params":{"found":3,"infos":[{"Summary":{"TrafficCar":{}}},{"Summary":{"TrafficCar":{}}}]}})",
        R"({"result":true,"params":{"found":1,"infos":[{"Summary":{"Face":{}}}]}})",
        R"({"result":true,"params":{"found":-1,"infos":[]}})",
    };
    for (const char* batch : batches) {
        CReqSearch search;
        search.m_nRequestType = kTrafficCarQueryCode;
        EXPECT_TRUE(search.Deserialize(batch, static_cast<int>(strlen(batch)), 0)) << batch;
        EXPECT_EQ(1, search.GetRespondTpye());
        EXPECT_EQ(nullptr, search.m_pFileInfo) << batch;
    }
    const std::string plain = R"({"result":false,"params":{"this":12}})";
    CReqSearch search;
    search.m_nRequestType = kTrafficCarQueryCode;
    EXPECT_TRUE(search.Deserialize(plain.c_str(), static_cast<int>(plain.size()), 0));
    EXPECT_EQ(0, search.GetRespondTpye());
    EXPECT_EQ(0, search.m_bResult);
    EXPECT_EQ(12, search.m_nThisObject);
    EXPECT_FALSE(search.Deserialize("{not json", 9, 0));
}

TEST(TrafficCarSearch, StandInDeviceServesVehicleBatches)
{
    searchtest::FinderDevice d;
    ASSERT_NE(nullptr, d.device);
    MEDIA_QUERY_TRAFFICCAR_PARAM in = anyCar();
    in.nEventType = kGate;
    in.dwBreakingRule = 0x14;
    const long find = d.files().FindFile(d.login(), 0, &in, nullptr, 5000);
    ASSERT_NE(0, find);
    const std::vector<std::string> sent = d.finder->requestsOf("mediaFileFind.findFile");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqTrue(sent[0], R"(.id % 256 == 23 and .object == 77 and )"
                                R"(.params.condition.DB.TrafficCar.Breaking == ["||", "Overspeed", "RunRedLight"])"));

    std::vector<MEDIAFILE_TRAFFICCAR_INFO> out(4);
    const int size = static_cast<int>(out.size() * sizeof out[0]);
    int returned = -1;
    d.finder->serveNextBatch(R"({"result":true,"params":{"found":3,"infos":[{"Summary":{"TrafficCar":{}}},)"
                             R"({"Summary":{"TrafficCar":{}}}]}})");
    EXPECT_EQ(0, d.files().FindNextFile(find, 4, out.data(), size, &returned, 5000, 0));
    EXPECT_EQ(0, returned);

    d.finder->serveNextBatch(kTwoCars);
    EXPECT_EQ(0, d.files().FindNextFile(find, 4, out.data(), size, &returned, 5000, 0));
    ASSERT_EQ(2, returned);
    EXPECT_STREQ("A12345", out[0].szPlateNumber);
    EXPECT_EQ(8, out[1].nDirection);

    // An array too small for the whole batch is refused, not overrun.
    d.finder->serveNextBatch(kTwoCars);
    EXPECT_EQ(static_cast<int>(0x80000016), d.files().FindNextFile(find, 1, out.data(), sizeof out[0], &returned, 5000, 0));
    EXPECT_EQ(0, d.files().FindClose(find));
}

TEST(TrafficCarSearch, ExtendedRecordsReachAShorterCallerLayout)
{
    searchtest::FinderDevice d;
    ASSERT_NE(nullptr, d.device);
    tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX in{sizeof in, anyCar()};
    const long find = d.files().FindFile(d.login(), 5, &in, nullptr, 5000);
    ASSERT_NE(0, find);
    EXPECT_TRUE(jqTrue(d.finder->requestsOf("mediaFileFind.findFile").at(0), R"(.params.condition.Channel == 2)"));

    // The caller's layout ends after the device address.
    const uint32_t stride = offsetof(tagMEDIAFILE_TRAFFICCAR_INFO_EX, szVehicleSign);
    std::vector<unsigned char> out(2 * stride + 8, 0xAB);
    memcpy(out.data(), &stride, sizeof stride);
    int returned = 0;
    d.finder->serveNextBatch(kTwoCars);
    ASSERT_EQ(0, d.files().FindNextFile(find, 2, out.data(), static_cast<int>(out.size()), &returned, 5000, 0));
    ASSERT_EQ(2, returned);
    tagMEDIAFILE_TRAFFICCAR_INFO_EX first{};
    memcpy(&first, out.data(), stride);
    EXPECT_EQ(stride, first.dwSize);
    EXPECT_STREQ("A12345", first.stuInfo.szPlateNumber);
    EXPECT_STREQ("gate 4", first.szDeviceAddress);
    EXPECT_EQ(0xAB, out[2 * stride]);
    EXPECT_EQ(0, d.files().FindClose(find));
}

TEST(TrafficCarSearch, RefusedSearchIsAFailure)
{
    const std::string refusal = R"({"result":false})";
    st_QueryPic_Info context{};
    context.nQueryCode = kTrafficCarQueryCode;
    afk_json_channel_param param{};
    CFileOPerate::QueryMediaFileFunc(reinterpret_cast<afk_channel_s*>(&param), refusal.c_str(),
                                     static_cast<unsigned int>(refusal.size()), &param, &context);
    EXPECT_EQ(static_cast<int>(0x80000015), context.nResult);
}
