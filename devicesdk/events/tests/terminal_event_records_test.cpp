// The storage, vehicle-terminal, access-control, snapshot, electronic-tag,
// driver, ID-card and people-count records read from events python3 wrote.
#include <functional>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/DeviceEventsSdk.h"

using namespace realpicturetest;

namespace {

const tagDEV_EVENT_ACCESSCONTROL_INFO& access(const Decoded& d)
{
    return d.record<tagDEV_EVENT_ACCESSCONTROL_INFO>(0);
}

const tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO& citizen(const Decoded& d)
{
    return d.record<tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO>(0);
}

} // namespace

TEST(TerminalEventRecords, AccessControlMapsItsWordsAndNumbers)
{
    const struct {
        std::string data;
        std::function<void(const tagDEV_EVENT_ACCESSCONTROL_INFO&)> check;
    } cases[] = {
        {"{'Method': 8}", [](const auto& r) { EXPECT_EQ(r.emOpenMethod, 10); }},
        {"{'Method': 10}", [](const auto& r) { EXPECT_EQ(r.emOpenMethod, 0); }},
        {"{}",
         [](const auto& r) {
             EXPECT_EQ(r.emOpenMethod, 0);
             EXPECT_EQ(r.emCardType, -1);
             EXPECT_EQ(r.bStatus, 1);
             EXPECT_EQ(r.nNumbers, 0);
         }},
        {"{'CardType': 7}", [](const auto& r) { EXPECT_EQ(r.emCardType, -1); }},
        {"{'CardType': 255}", [](const auto& r) { EXPECT_EQ(r.emCardType, 255); }},
        {"{'Status': 0}", [](const auto& r) { EXPECT_EQ(r.bStatus, 0); }},
        {"{'SnapURL': 'ftp://a/b.jpg'}", [](const auto& r) { EXPECT_EQ(r.nNumbers, 1); }},
        {"{'SnapURL': 'ftp://a/b.jpg', 'Numbers': 3}", [](const auto& r) { EXPECT_EQ(r.nNumbers, 3); }},
        {"{'Type': 'EXIT', 'Name': 'door', 'CardNo': '" + std::string(40, '7') + "', 'UserID': 'u1', 'RecNo': 9}",
         [](const auto& r) {
             EXPECT_EQ(r.emEventType, 2);
             EXPECT_STREQ(r.szName, "door");
             EXPECT_EQ(std::string(r.szCardNo), std::string(31, '7'));
             EXPECT_STREQ(r.szUserID, "u1");
             EXPECT_EQ(r.nPunchingRecNo, 9);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        c.check(access(oneEvent("AccessControl", c.data)));
    }
}

TEST(TerminalEventRecords, CitizenComparisonDatesAndPictures)
{
    const Decoded endless = oneEvent("CitizenPictureCompare",
                                     "{'End': 'Endless', 'Birth': '1990-04-05', 'Sex': 9, 'Similarity': 300, "
                                     "'ImageInfo': [{'Offset': 10, 'Length': 20, 'Width': 640, 'Height': 480}]}");
    EXPECT_EQ(citizen(endless).bLongTimeValidFlag, 1);
    EXPECT_EQ(citizen(endless).stuValidityEnd.dwYear, 0u);
    EXPECT_EQ(citizen(endless).stuBirth.dwYear, 1990u);
    EXPECT_EQ(citizen(endless).stuBirth.dwDay, 5u);
    EXPECT_EQ(citizen(endless).stuBirth.dwHour, 0u);
    EXPECT_EQ(citizen(endless).emSex, 3);
    EXPECT_EQ(citizen(endless).nSimilarity, 300 & 0xFF);
    EXPECT_EQ(citizen(endless).stuImageInfo[0].dwOffSet, 0u); // one picture fills neither

    const Decoded dated = oneEvent("CitizenPictureCompare",
                                   "{'End': '2030-01-01', 'Sex': '1', 'Name': 'gate', 'ImageInfo': "
                                   "[{'Offset': 10, 'Length': 20}, {'Width': 640, 'Height': 480}]}");
    EXPECT_EQ(citizen(dated).bLongTimeValidFlag, 0);
    EXPECT_EQ(citizen(dated).stuValidityEnd.dwYear, 2030u);
    EXPECT_EQ(citizen(dated).stuValidityEnd.dwMonth, 1u);
    EXPECT_EQ(citizen(dated).stuValidityEnd.dwDay, 1u);
    EXPECT_EQ(citizen(dated).emSex, 0); // a text is no sex
    EXPECT_STREQ(citizen(dated).szName, "gate");
    EXPECT_EQ(citizen(dated).stuImageInfo[0].dwFileLenth, 20u);
    EXPECT_EQ(citizen(dated).stuImageInfo[1].wHeight, 480);
}

TEST(TerminalEventRecords, PeopleListsStopAtSixtyFour)
{
    std::string seventy, ten;
    for (int i = 0; i < 70; ++i) seventy += (i ? ", " : "") + std::string("{'Center': [") + std::to_string(i) + ", 2]}";
    for (int i = 0; i < 10; ++i) ten += (i ? ", " : "") + std::string("{'BoudingBox': [1, 2, 3, 4], 'Stature': 170}");
    const Decoded stand = oneEvent("ManStandDetection", "{'ManList': [" + seventy + "], 'Class': 'ZoTrack'}");
    const auto& standing = stand.record<tagDEV_EVENT_MANSTANDDETECTION_INFO>(0);
    EXPECT_EQ(standing.nManListCount, 64);
    EXPECT_EQ(standing.stuManList[63].stuCenter.nx, 63);
    EXPECT_EQ(standing.stuIntelliCommInfo.emClassType, 26);

    const Decoded count = oneEvent("ManNumDetection", "{'ManList': [" + ten + "]}");
    const auto& counted = count.record<tagDEV_EVENT_MANNUMDETECTION_INFO>(0);
    EXPECT_EQ(counted.nManListCount, 10);
    EXPECT_EQ(counted.stuManList[9].stuBoudingBox.nBottom, 4);
    EXPECT_EQ(counted.stuManList[9].nStature, 170);
    EXPECT_EQ(oneEvent("ManNumDetection", "{}").record<tagDEV_EVENT_MANNUMDETECTION_INFO>(0).nManListCount, 0);
}

TEST(TerminalEventRecords, HeadVariantsAndNames)
{
    const Decoded link = oneEvent("LinkSD", "{'PTS': 12345.9, 'Name': 'sd', 'PresetID': 4, 'StartTime': "
                                            "'2021-02-03 04:05:06', 'SrcInfo': {'SrcEvent': 'x', 'SrcChannel': 2}}");
    const auto& linked = link.record<tagDEV_EVENT_LINKSD_INFO>(0);
    EXPECT_EQ(linked.PTS, 12345);
    EXPECT_STREQ(linked.szName, "sd");
    EXPECT_EQ(linked.nPresetID, 4);
    EXPECT_EQ(linked.stuStartTime.dwSecond, 6u);
    ASSERT_NE(linked.pstuSrcInfo, nullptr);
    EXPECT_EQ(linked.pstuSrcInfo->nSrcChannel, 2);
    EXPECT_EQ(oneEvent("LinkSD", "{'PTS': 1e12}").record<tagDEV_EVENT_LINKSD_INFO>(0).PTS, 0);

    const Decoded tag = oneEvent("TrafficEleTagInfo", "{'Name': '" + std::string(150, 't') +
                                                          "', 'RFIDEleTagInfo': {'CardID': 'c1'}}",
                                 "'Flags': []");
    EXPECT_EQ(std::string(tag.record<tagDEV_EVENT_TRAFFICELETAG_INFO>(0).szName), std::string(126, 't'));
    EXPECT_STREQ(tag.record<tagDEV_EVENT_TRAFFICELETAG_INFO>(0).stuEleTagInfo.szCardID, "c1");

    const Decoded oil = oneEvent("Oil4GFlowRate", "{'FlowRate': 77, 'PTS': 2.5}");
    EXPECT_EQ(oil.record<tagDEV_EVENT_OIL4GFLOWRATE_INFO>(0).nFlowRate, 77u);
    EXPECT_EQ(oil.record<tagDEV_EVENT_OIL4GFLOWRATE_INFO>(0).PTS, 2.5);

    const Decoded yawn = oneEvent("TrafficDriverYawn", "{'GPS': {'Longitude': 1}}");
    EXPECT_EQ(yawn.nodes.at(0)->dwAlarmType, 0x210u);
    EXPECT_EQ(yawn.nodes.at(0)->dwAlarmInfoSize, sizeof(tagDEV_EVENT_TRAFFICDRIVERYAWN_INFO));
}
