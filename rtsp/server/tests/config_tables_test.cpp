// The device's configuration tables as the server's records.
#include "StreamApp/ConfigTables.h"

#include "JsonText.h"

#include <gtest/gtest.h>
#include <json/json.h>

using namespace Velkor::StreamApp;

// A conversion hands back a record even when members are missing, so callers read defaults instead
// of testing for null.
TEST(ConfigTables, PlainRecordsReadTheirMembersAndDefaultMissingOnes)
{
    auto rtsp = rtspConfigFromTable(parse(R"({"Enable":true,"Port":8554,"RTP":{"StartPort":30000,"EndPort":30100}})"));
    EXPECT_TRUE(rtsp->enable);
    EXPECT_EQ(rtsp->port, 8554);
    EXPECT_EQ(rtsp->rtpStartPort, 30000);
    EXPECT_EQ(rtsp->rtpEndPort, 30100);
    EXPECT_EQ(rtsp->maxConnections, 0);
    // Values of the wrong kind read as missing rather than throwing.
    auto odd = rtspConfigFromTable(parse(R"({"Enable":"yes","Port":"554","RTP":[1]})"));
    // The port is given as a string here and is not converted: the result is the default 0, not
    // 554. The JSON library throws when a value of the wrong kind is read directly, so kinds have
    // to be checked first.
    EXPECT_EQ(odd->port, 0);
    // An array where an object is expected at the top level still gives a record with defaults.
    EXPECT_EQ(rtspConfigFromTable(parse("[]"))->port, 0);
    EXPECT_EQ(qosConfigFromTable(parse(R"({"LiveVideo":46})"))->liveVideo, 46);
    EXPECT_TRUE(userGlobalConfigFromTable(parse(R"({"OnvifLoginCheck":true})"))->onvifLoginCheck);
    EXPECT_EQ(ntpConfigFromTable(parse(R"({"TimeZone":13})"))->timeZone, 13);
}

// The table offers three different ports, so the one that lands in the record shows which member
// was read: RtspPort for General, HttpPort for Onvif and for an unknown protocol, Port for Private
// and Velkor3.
TEST(ConfigTables, RemoteDevicesTakeThePortOfTheirProtocol)
{
    const struct {
        const char* protocol;
        int port;
        bool urls;
    } cases[] = {{"General", 554, true}, {"Onvif", 80, false}, {"Private", 37777, false}, {"Velkor3", 37777, false},
                 {"Unknown", 80, false}};
    for (const auto& c : cases) {
        Json::Value table = parse(R"({"dev1":{"UserName":"u","Password":"p","Address":"10.0.0.2","HttpPort":80,
            "RtspPort":554,"Port":37777,"VideoInputs":[{"ServiceType":"TCP","MainStreamUrl":"rtsp://m",
            "ExtraStreamUrl":"rtsp://x"}]}})");
        // Only the protocol changes between rounds; the rest of the device stays the same.
        table["dev1"]["ProtocolType"] = c.protocol;
        auto record = remoteDevicesFromTable(table);
        ASSERT_EQ(record->devices.size(), 1u);
        const auto& device = record->devices[0];
        EXPECT_EQ(device.port, c.port) << c.protocol;
        // The stream URLs are in the table for each case, but only General carries them into the
        // record.
        EXPECT_EQ(device.mainStreamUrl, c.urls ? "rtsp://m" : "") << c.protocol;
        EXPECT_EQ(device.serviceType, "TCP");
        EXPECT_EQ(device.password, "p");
    }
    auto bare = remoteDevicesFromTable(parse(R"({"b":{},"a":{"ProtocolType":"General"}})"));
    ASSERT_EQ(bare->devices.size(), 2u);
    // The JSON library keeps object members sorted by key, so "a" comes first although the text
    // names "b" first. Code that indexes devices must not count on the order of the text.
    EXPECT_EQ(bare->devices[0].deviceId, "a");
    EXPECT_EQ(bare->devices[0].serviceType, "AUTO");
}

TEST(ConfigTables, ChannelListsAndAdaptiveEncoding)
{
    auto channels = remoteChannelsFromTable(parse(R"([{"Enable":true,"Device":"dev1","Channel":3},{}])"));
    // The empty entry still takes its place, so a record's index matches its position in the
    // table.
    ASSERT_EQ(channels->channels.size(), 2u);
    EXPECT_TRUE(channels->channels[0].enable);
    EXPECT_EQ(channels->channels[0].deviceId, "dev1");
    EXPECT_EQ(channels->channels[0].channel, 3);
    EXPECT_TRUE(remoteChannelsFromTable(parse("{}"))->channels.empty());

    auto naa = netAutoAdaptorFromTable(parse(R"([{"ExtraFormat":[{"AdaptEnable":true},{},{"AdaptEnable":true}]},{}])"));
    EXPECT_EQ(naa->channelNum(), 2u);
    // Flags lie flat, three to a channel: extra stream e of channel c is at c * 3 + e. The third
    // extra stream of channel 0 is at 2, and channel 1, which has no ExtraFormat, fills 3 to 5
    // with false.
    EXPECT_EQ(naa->adaptEnable, (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(netAutoAdaptorFromTable(parse(R"({"a":1})"))->channelNum(), 0u);
}

// Streams sit in fixed slots: 0 is the main format, 1 to 3 the extra ones, 4 the snapshot and 5
// the talk audio. The table switches on different members in each format, so a value written to
// the wrong slot shows up.
TEST(ConfigTables, EncodeSlotsExtraStreamsSnapshotAndTalk)
{
    const Json::Value table = parse(R"([{
        "MainFormat":[{"AudioEnable":true,"VideoEnable":true,"Video":{"SVCTLayer":2},"Audio":{"Channels":[2,-1,3]}}],
        "ExtraFormat":[{"VideoEnable":true},{"AudioEnable":true,"VideoEnable":false},{"VideoEnable":true}],
        "SnapFormat":[{"VideoEnable":true}]}])");
    CEncodeConfig record;
    ASSERT_TRUE(encodeConfigFromTable(table, 0, talkOn, record));
    EXPECT_TRUE(record.svcEnable);
    EXPECT_EQ(record.extraStreamNum, 3);
    EXPECT_TRUE(record.streams[0].audioEnable && record.streams[0].videoEnable);
    // The count covers the whole list, the -1 entry included.
    EXPECT_EQ(record.audioChannels[0].channelCount, 3);
    EXPECT_EQ(record.audioChannels[0].channelList[0], 0);
    EXPECT_EQ(record.audioChannels[0].channelList[1], -1);
    EXPECT_TRUE(record.streams[2].audioEnable);
    // Audio is enabled here without a channel list, which gives one channel, number 0.
    EXPECT_EQ(record.audioChannels[2].channelCount, 1);
    EXPECT_EQ(record.audioChannels[2].channelList[0], 0);
    EXPECT_FALSE(record.streams[2].videoEnable);
    EXPECT_TRUE(record.streams[4].videoEnable);
    EXPECT_FALSE(record.streams[4].audioEnable);
    // Nothing in the table describes slot 5; it follows the talkOn argument alone, as the talkOff
    // call on the same table shows.
    EXPECT_TRUE(record.streams[5].audioEnable);
    EXPECT_FALSE(record.streams[5].videoEnable);
    EXPECT_EQ(record.audioChannels[5].channelCount, 1);

    ASSERT_TRUE(encodeConfigFromTable(table, 0, talkOff, record));
    EXPECT_FALSE(record.streams[5].audioEnable);
    Json::Value six = table;
    // Three more extra formats make six, and the conversion reports failure; the table's own three
    // were accepted.
    for (int i = 0; i < 3; ++i) {
        six[0]["ExtraFormat"].append(Json::Value(Json::objectValue));
    }
    EXPECT_FALSE(encodeConfigFromTable(six, 0, talkOff, record));
    // A long channel list is counted but only five are stored.
    Json::Value many = parse(R"([{"MainFormat":[{"AudioEnable":true,"Audio":{"Channels":[1,2,3,4,5,6,7]}}]}])");
    ASSERT_TRUE(encodeConfigFromTable(many, 0, talkOff, record));
    // The count can exceed what is stored, so a loop over channelList must stop at five entries,
    // not at channelCount.
    EXPECT_EQ(record.audioChannels[0].channelCount, 7);
    EXPECT_EQ(record.audioChannels[0].channelList[4], 5);
    // A stream the table does not describe has the count -1, which is distinct from a list of
    // length zero.
    EXPECT_EQ(record.audioChannels[1].channelCount, -1);
}

TEST(ConfigTables, MulticastListsMergeIntoTheStoredRecord)
{
    CMulticastConfig record;
    mergeMulticastTable(parse(R"({"RTP":[{"Enable":true,"Channel":1,"StreamType":"Main","IPType":"IPV4",
        "LocalAddr":"0.0.0.0","MulticastAddr":"224.1.2.4","Port":40000}],
        "TS":[{"Port":20000,"TTL":0},{"Port":20016}],"UDP":[{"Port":30000,"TTL":5}]})"),
                        false, record);
    ASSERT_EQ(record.m_rtp_multicast.size(), 1u);
    EXPECT_EQ(record.m_rtp_multicast[0].port, 40000);
    // The RTP entry names no audio port: audio takes the video's address and its port plus 2.
    EXPECT_EQ(record.m_rtp_multicast_audio[0].port, 40002);
    EXPECT_EQ(record.m_rtp_multicast_audio[0].multicastAddr, "224.1.2.4");
    EXPECT_EQ(record.m_rtp_multicast[0].localAddr, "0.0.0.0");
    // A missing TTL stays 0 for RTP, while the TS list turns both a 0 and a missing one into 64.
    EXPECT_EQ(record.m_rtp_multicast[0].ttl, 0);
    ASSERT_EQ(record.m_ts_multicast.size(), 2u);
    EXPECT_EQ(record.m_ts_multicast[0].ttl, 64);
    EXPECT_EQ(record.m_ts_multicast[1].ttl, 64);
    EXPECT_EQ(record.m_udp_multicast[0].ttl, 5);

    // Empty lists keep what was stored; with the MultiRTPAV flag the RTP list is not read.
    mergeMulticastTable(parse(R"({"RTP":[{"Port":1},{"Port":2}],"UDP":[]})"), true, record);
    EXPECT_EQ(record.m_rtp_multicast.size(), 1u);
    EXPECT_EQ(record.m_udp_multicast.size(), 1u);

    // An entry that names no stream yields nothing to merge: the call returns false and the stored
    // list keeps its one element.
    EXPECT_FALSE(mergeMultiRtpAvTable(parse(R"([{"TTL":3}])"), record));
    EXPECT_EQ(record.m_rtp_multicast.size(), 1u);
    ASSERT_TRUE(mergeMultiRtpAvTable(parse(R"([{"TTL":3,"Extra1":{"Video":{"Enable":true,"MulticastAddr":"224.1.1.1",
        "Port":41000},"Audio":{"MulticastAddr":"224.1.1.2","Port":41002}},"Main":{}}])"),
                                     record));
    // The two new streams replace the stored one; adding to it would have made three. Main comes
    // first although Extra1 is written first and also sorts first by key, so the order is that of
    // the streams, not of the table.
    ASSERT_EQ(record.m_rtp_multicast.size(), 2u);
    EXPECT_EQ(record.m_rtp_multicast[0].streamType, "Main");
    EXPECT_EQ(record.m_rtp_multicast[1].port, 41000);
    EXPECT_EQ(record.m_rtp_multicast_audio[1].multicastAddr, "224.1.1.2");
    // The TTL stands once, beside the streams, and reaches the audio entry of Extra1 from there.
    EXPECT_EQ(record.m_rtp_multicast_audio[1].ttl, 3);
    EXPECT_EQ(record.m_rtp_multicast[1].localAddrType, "IPV4");
}
