// Intelligent picture packets and analyser frames: the packet's state, the
// picture-flag mask and group data handed to every event, the shared part
// of each event and which events become records.
#include <functional>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/DeviceSdk.h"

using namespace realpicturetest;

namespace {

// `n` copies of `item`, as the elements of a Python list.
const char* const kSnap = "'Events': [{'Code': 'SnapManual'}]";

const tagDEV_EVENT_SNAPMANUAL_INFO& snap(const Decoded& d)
{
    return d.record<tagDEV_EVENT_SNAPMANUAL_INFO>(0);
}

} // namespace

TEST(RealPicturePacket, PacketMembersGiveTheStateAndContextOfItsEvents)
{
    // "Cutout" 31 times and "Manual" fill the 32 examined; the "Event"s lie beyond.
    const std::string fortyFlags = "[" + times("'Cutout'", 31) + ", 'Manual', " + times("'Event'", 8) + "]";
    const struct {
        const char* name;
        std::string packet;
        std::function<void(const Decoded&)> check;
    } cases[] = {
        {"reply", "{'result': True, 'params': {'info': {'Events': [{'Code': 'SnapManual'}]}}}",
         [](const Decoded& d) {
             EXPECT_EQ(d.request->GetRespondTpye(), 0);
             EXPECT_EQ(d.request->m_nResult, 1);
             EXPECT_TRUE(d.nodes.empty());
         }},
        {"no flags", std::string("{'params': {'info': {") + kSnap + "}}}",
         [](const Decoded& d) {
             EXPECT_EQ(d.request->GetRespondTpye(), 1);
             EXPECT_EQ(snap(d).dwSnapFlagMask, 1u);
             EXPECT_EQ(d.request->m_nTransferMode, -1);
             EXPECT_EQ(d.request->m_nChannel, -1);
         }},
        {"event and timing", std::string("{'params': {'info': {'Flags': ['Event', 'Timing'], ") + kSnap + "}}}",
         [](const Decoded& d) { EXPECT_EQ(snap(d).dwSnapFlagMask, 0x12u); }},
        {"lower case, twice", std::string("{'params': {'info': {'Flags': ['event', 'EVENT'], ") + kSnap + "}}}",
         [](const Decoded& d) { EXPECT_EQ(snap(d).dwSnapFlagMask, 0x10u); }},
        {"unknown flag", std::string("{'params': {'info': {'Flags': ['Blurred'], ") + kSnap + "}}}",
         [](const Decoded& d) { EXPECT_EQ(snap(d).dwSnapFlagMask, 0u); }},
        {"empty flags", std::string("{'params': {'info': {'Flags': [], ") + kSnap + "}}}",
         [](const Decoded& d) { EXPECT_EQ(snap(d).dwSnapFlagMask, 0u); }},
        {"40 flags examine 32", "{'params': {'info': {'Flags': " + fortyFlags + ", " + kSnap + "}}}",
         [](const Decoded& d) { EXPECT_EQ(snap(d).dwSnapFlagMask, 0x44u); }},
        {"picture id of three", std::string("{'params': {'info': {'PicID': [4, 5, 6], 'Ack': True, ") + kSnap + "}}}",
         [](const Decoded& d) {
             EXPECT_EQ(d.request->m_nPicID[0], 0);
             EXPECT_EQ(d.request->m_nPicID[1], 0);
             EXPECT_EQ(d.request->m_bAck, 1);
         }},
        {"picture id pair, channel, repeat",
         std::string("{'params': {'info': {'PicID': [4, 5], 'Channel': 3, 'Repeat': 258, ") + kSnap + "}}}",
         [](const Decoded& d) {
             EXPECT_EQ(d.request->m_nPicID[0], 4);
             EXPECT_EQ(d.request->m_nPicID[1], 5);
             EXPECT_EQ(snap(d).nChannelID, 3);
             EXPECT_EQ(snap(d).byImageIndex, 2);
         }},
        {"transfer in capitals", std::string("{'params': {'info': {'Transfer': 'OFFLINEOVER', ") + kSnap + "}}}",
         [](const Decoded& d) { EXPECT_EQ(d.request->m_nTransferMode, 2); }},
        {"group data", "{'params': {'info': {'Tag': 'atmafterpaste', 'IndexInGroup': 258, 'PictureType': 7, "
                       "'Time': '2018-03-05 07:08:09', 'Events': [{'Code': 'FlowStat', 'Data': {}}]}}}",
         [](const Decoded& d) {
             const QX_EVENT_FILE_INFO& file = d.record<tagDEV_EVENT_FLOWSTAT_INFO>(0).stuFileInfo;
             EXPECT_EQ(file.bCount, 1); // absent: one picture in the group
             EXPECT_EQ(file.bIndex, 2);
             EXPECT_EQ(file.bFileTag, 2);
             EXPECT_EQ(file.bFileType, 7);
             EXPECT_EQ(file.stuFileTime.dwYear, 2018u);
             EXPECT_EQ(file.stuFileTime.dwSecond, 9u);
         }},
        {"200 events", "{'params': {'info': {'Events': [" + times("{'Code': 'SnapManual'}", 200) + "]}}}",
         [](const Decoded& d) { EXPECT_EQ(d.nodes.size(), 128u); }},
        {"codes compare exactly", "{'params': {'info': {'Events': [{'Code': 'snapmanual'}, {'Code': 'videoblind'}, "
                                  "{'Code': 'crosslinedetection', 'Data': {}}]}}}",
         [](const Decoded& d) { EXPECT_TRUE(d.nodes.empty()); }},
        {"without data", "{'params': {'info': {'Channel': 2, 'Time': '2020-01-02 03:04:05', 'Events': "
                         "[{'Code': 'VideoBlind'}, {'Code': 'CrossLineDetection'}, {'Code': 'FlowStat'}]}}}",
         [](const Decoded& d) {
             ASSERT_EQ(d.nodes.size(), 1u);
             EXPECT_EQ(d.nodes[0]->dwAlarmType, 0x153u);
             const auto& blind = d.record<tagDEV_EVENT_VIDEOBLIND_INFO>(0);
             EXPECT_EQ(blind.nChannelID, 2);
             EXPECT_STREQ(blind.szName, "");
             EXPECT_EQ(blind.PTS, 0.0);
             EXPECT_EQ(blind.UTC.dwYear, 0u);
             EXPECT_EQ(blind.nEventID, 0);
             EXPECT_EQ(blind.stuFileTime.dwYear, 2020u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = decode(c.packet);
        EXPECT_EQ(d.result, 1);
        c.check(d);
    }
}

TEST(RealPicturePacket, FramesTakeEventBeforeEventListAndNeedBothRequestWords)
{
    const Decoded both = decode("{'Event': [{'Code': 'SnapManual'}], 'EventList': [{'Code': 'VideoBlind'}, "
                                "{'Code': 'VideoBlind'}]}",
                                Entry::Frame);
    EXPECT_EQ(both.result, 1);
    ASSERT_EQ(both.nodes.size(), 1u);
    EXPECT_EQ(both.nodes[0]->dwAlarmType, 0x205u);
    EXPECT_EQ(snap(both).dwSnapFlagMask, 0u);

    const Decoded list = decode("{'EventList': [{'Code': 'VideoBlind'}]}", Entry::Frame);
    EXPECT_EQ(list.nodes.size(), 1u);
    for (const char* nothing : {"{}", "{'Event': {'Code': 'SnapManual'}}"}) {
        const Decoded d = decode(nothing, Entry::Frame);
        EXPECT_EQ(d.result, 1) << nothing;
        EXPECT_TRUE(d.nodes.empty()) << nothing;
    }
    for (Entry entry : {Entry::Packet, Entry::Frame}) {
        const Decoded unset = decode("{'Event': [{'Code': 'SnapManual'}], 'params': {'info': {" + std::string(kSnap) +
                                         "}}}",
                                     entry, false);
        EXPECT_EQ(unset.result, 0);
        EXPECT_TRUE(unset.nodes.empty());
    }
    CReqRealPicture request;
    request.m_nSubType = kRealPictureSubType;
    EXPECT_EQ(request.Deserialize("{\"params\": ", 0), 0);
    EXPECT_EQ(request.GetRespondTpye(), -1);
}

TEST(RealPicturePacket, SharedPartOfEachEvent)
{
    const Decoded d = notification(
        "'Channel': 5, 'Events': ["
        "{'Code': 'VideoAbnormalDetection', 'Action': 'Start', 'Data': {'Name': '" + std::string(200, 'n') +
        "', 'PTS': 12.5, 'EventID': -3, 'UTC': 1514764800, 'UTCMS': 250, 'SourceIndex': 0, "
        "'SourceDevice': 'cam', 'Count': '3'}},"
        "{'Code': 'VideoAbnormalDetection', 'Data': {'Count': True}},"
        "{'Code': 'StereoNumberStat', 'Data': {}},"
        "{'Code': 'VideoAbnormalDetection', 'Action': 'STOP', 'Data': {'Count': 4}},"
        "{'Code': 'VideoAbnormalDetection', 'Action': 'End', 'Data': {}}]");
    ASSERT_EQ(d.nodes.size(), 4u);
    const auto& first = d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(0);
    EXPECT_EQ(first.nChannelID, 5);
    EXPECT_EQ(std::string(first.szName), std::string(127, 'n'));
    EXPECT_EQ(first.PTS, 12.5);
    EXPECT_EQ(first.nEventID, -3);
    EXPECT_EQ(first.UTC.dwYear, 2018u);
    EXPECT_EQ(first.UTC.dwMonth, 1u);
    EXPECT_EQ(first.UTC.dwDay, 1u);
    EXPECT_EQ(first.UTC.dwMillisecond, 250u);
    EXPECT_EQ(first.bEventAction, 1);
    EXPECT_EQ(first.nSourceIndex, 0);
    EXPECT_STREQ(first.szSourceDevice, "cam");
    EXPECT_EQ(first.nEventCount, 0u); // a text is no count
    const auto& second = d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(1);
    EXPECT_EQ(second.bEventAction, 0);
    EXPECT_EQ(second.nSourceIndex, -1);
    EXPECT_EQ(second.nEventCount, 1u);
    EXPECT_EQ(d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(2).bEventAction, 2);
    EXPECT_EQ(d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(2).nEventCount, 4u);
    EXPECT_EQ(d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(3).bEventAction, 0);
}

TEST(RealPicturePacket, LaterPacketsAppendAfterEarlierNodes)
{
    Decoded d;
    d.request->m_nSubType = kRealPictureSubType;
    const std::string first = devsdktest::pythonJson("{'params': {'info': {" + std::string(kSnap) + "}}}");
    const std::string second = devsdktest::pythonJson("{'params': {'info': {'Events': [{'Code': 'VideoBlind'}]}}}");
    EXPECT_EQ(d.request->Deserialize(first.c_str(), 0), 1);
    EXPECT_EQ(d.request->Deserialize(second.c_str(), 0), 1);
    d.drain();
    ASSERT_EQ(d.nodes.size(), 2u);
    EXPECT_EQ(d.nodes[0]->dwAlarmType, 0x205u);
    EXPECT_EQ(d.nodes[1]->dwAlarmType, 0x153u);
}
