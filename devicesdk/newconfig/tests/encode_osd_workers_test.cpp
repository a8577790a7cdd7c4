// The encode and OSD title workers over the stand-in device: JSON-RPC
// "Encode" and "VideoWidget" tables read and written back, and one channel's
// "Encode" over the older text protocol.
#include <iostream>
#include <memory>

#include "TableDevice.h"
#include "newconfig/EncodeOsdRecords.h"
#include "newconfig/OperateType.h"
#include "devicesdk/SdkTestCodes.h"

using ncfgtest::configRequests;
using ncfgtest::jqEqual;
using ncfgtest::parse;

namespace {

using sdktest::kBadParam;

using ncfgtest::sized;

const char kEncodeEntry[] = R"({"MainFormat":[{"AudioEnable":false,"Audio":{"Compression":"G.711A","Pack":"QXAV",
  "Depth":16},"Video":{"Compression":"H.264","Width":1920,"Height":1080,"BitRateControl":"vbr","FPS":25,
  "Pack":"PS","Profile":"High","SVCTLayer":2}},{"Video":{"Pack":"QXAV","Profile":"Ultra"}},{"Video":{"Pack":"TS"}}],
  "ExtraFormat":[{"Video":{"Compression":"H.265"}}],
  "SnapFormat":[{"SnapEnable":true,"Video":{"Compression":"JPEG2000","FPS":12.5,"Width":704}}]})";

std::string encodeTable(int channels)
{
    std::string table = "[";
    for (int c = 0; c < channels; ++c) table += std::string(c ? "," : "") + kEncodeEntry;
    return table + "]";
}

using ncfgtest::tableWritten;

template <class T>
int encode(ncfgtest::Device& d, int channel, int type, T* elements, unsigned int count, bool set, int* restart = nullptr)
{
    return d.module.ConfigEncodeByF6(d.sdk.device, channel, static_cast<tagNET_EM_CFG_OPERATE_TYPE>(type), elements,
                                     count, set ? 1 : 0, 3000, restart);
}
template <class T>
int widget(ncfgtest::Device& d, int channel, int type, T* elements, unsigned int count, bool set)
{
    return d.module.ConfigVideoWidget(d.sdk.device, channel, static_cast<tagNET_EM_CFG_OPERATE_TYPE>(type), elements,
                                      count, set ? 1 : 0, 3000, nullptr);
}

} // namespace

TEST(DevNewConfigEncodeWorker, ReadsEveryChannelAndChecksTheCount)
{
    ncfgtest::TableDevice t;
    t.tables["Encode"] = encodeTable(4);
    ncfgtest::Device d(t.handler());
    std::vector<tagNET_ENCODE_VIDEO_PACK_INFO> packs(5, sized<tagNET_ENCODE_VIDEO_PACK_INFO>(1));
    EXPECT_EQ(kBadParam, encode(d, -1, 1101, packs.data(), 3, false)) << "3 structures for 4 entries";
    EXPECT_EQ(0, packs[0].emPackType);
    packs[1].emFormatType = 2;
    packs[2].emFormatType = 3;
    packs[4].emPackType = 9;
    ASSERT_EQ(0, encode(d, -1, 1101, packs.data(), 5, false));
    EXPECT_EQ(2, packs[0].emPackType); // "PS"
    EXPECT_EQ(1, packs[1].emPackType); // "QXAV"
    EXPECT_EQ(0, packs[2].emPackType); // "TS"
    EXPECT_EQ(2, packs[3].emPackType);
    EXPECT_EQ(9, packs[4].emPackType) << "past the table: as it was";
    EXPECT_EQ(3, packs[2].emFormatType);

    struct Profile {
        int type, profile;
    } profiles[] = {{1, 4}, {2, 5}, {3, 5}};
    for (const Profile& p : profiles) {
        auto profile = sized<tagNET_ENCODE_VIDEO_PROFILE_INFO>(p.type);
        ASSERT_EQ(0, encode(d, 2, 1103, &profile, 1, false));
        EXPECT_EQ(p.profile, profile.emProfile) << p.type;
    }
    auto snap = sized<tagNET_ENCODE_SNAP_INFO>(1);
    ASSERT_EQ(0, encode(d, 0, 1106, &snap, 1, false));
    EXPECT_FLOAT_EQ(12.5f, snap.fFPS);
    EXPECT_EQ(10, snap.emCompression) << "not in the table";
    EXPECT_EQ(1, snap.bSnapEnable);
    auto video = sized<tagNET_ENCODE_VIDEO_INFO>(1);
    ASSERT_EQ(0, encode(d, 0, 1100, &video, 1, false));
    EXPECT_EQ(1, video.emBitRateControl) << "\"vbr\" in any case";
    EXPECT_EQ(1920, video.nWidth);
    auto untouched = sized<tagNET_ENCODE_VIDEO_INFO>(0);
    untouched.nWidth = 5;
    ASSERT_EQ(0, encode(d, 0, 1100, &untouched, 1, false));
    EXPECT_EQ(5, untouched.nWidth) << "format type 0 leaves the element";
    EXPECT_EQ(kBadParam, encode(d, 0, 1107, &video, 1, false));
}

TEST(DevNewConfigEncodeWorker, WritesBackTheWholeTable)
{
    ncfgtest::TableDevice t;
    t.tables["Encode"] = encodeTable(2);
    ncfgtest::Device d(t.handler());
    tagNET_ENCODE_AUDIO_COMPRESSION_INFO audio[2] = {sized<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>(),
                                                     sized<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>()};
    for (auto& a : audio) {
        a.emFormatType = 1;
        a.bAudioEnable = 1;
        a.emCompression = 5;
    }
    int restart = -1;
    ASSERT_EQ(0, encode(d, -1, 1104, audio, 2, true, &restart));
    DuzADE::Json::Value expected = parse(t.tables["Encode"]);
    for (int c = 0; c < 2; ++c) {
        DuzADE::Json::Value& entry = expected.subscript(c)["MainFormat"].subscript(0);
        entry["AudioEnable"] = true;
        entry["Audio"]["Compression"] = "AAC";
    }
    EXPECT_TRUE(jqEqual(DuzADE::Json::WriteText(expected), tableWritten(*d.responder))) << tableWritten(*d.responder);

    // An audio pack code other than 0 or 1 keeps the device's text.
    auto info = sized<tagNET_ENCODE_AUDIO_INFO>(1);
    info.emPack = 2;
    info.nDepth = 8;
    ASSERT_EQ(0, encode(d, 1, 1105, &info, 1, true));
    const DuzADE::Json::Value written = parse(tableWritten(*d.responder));
    EXPECT_EQ("QXAV", written.subscript(0)["MainFormat"].subscript(0)["Audio"]["Pack"].asString());
    EXPECT_EQ(8, written.subscript(0)["MainFormat"].subscript(0)["Audio"]["Depth"].asInt());
    EXPECT_EQ(R"({"method":"configManager.setConfig","params":{"channel":1,"name":"Encode"}})",
              DuzADE::Json::WriteText([&] {
                  DuzADE::Json::Value r = parse(configRequests(*d.responder).back());
                  r.removeMember("id");
                  r.removeMember("session");
                  r["params"].removeMember("table");
                  return r;
              }()));
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigEncodeWorker, TableTextOver8191IsNotWritten)
{
    ncfgtest::TableDevice t;
    // Written back compact, the table is 8192 bytes: one byte too long,
    // though the buffer of all channels is larger.
    const std::string head = R"([{"MainFormat":[{"Video":{"Pack":""}}],"Note":")";
    const std::string tail = R"("}])";
    const size_t frame = DuzADE::Json::WriteText(parse(head + tail)).size();
    ncfgtest::Device d(t.handler());
    ASSERT_GT(ncfgtest::channelsOf(d.sdk.device), 1);
    auto pack = sized<tagNET_ENCODE_VIDEO_PACK_INFO>(1);
    t.tables["Encode"] = head + std::string(8192 - frame, 'n') + tail;
    EXPECT_EQ(kBadParam, encode(d, -1, 1101, &pack, 1, true));
    EXPECT_EQ("", tableWritten(*d.responder));
    t.tables["Encode"] = head + std::string(8191 - frame, 'n') + tail;
    EXPECT_EQ(0, encode(d, -1, 1101, &pack, 1, true)) << "8191 bytes go";
    EXPECT_EQ(8191u, tableWritten(*d.responder).size());
}

TEST(DevNewConfigOsdWorker, TitlesOfEveryChannel)
{
    ncfgtest::TableDevice t;
    t.tables["VideoWidget"] =
        R"([{"TimeTitle":{"EncodeBlend":true,"Rect":[0,0,1,1]}},{"TimeTitle":{"EncodeBlend":false,"Rect":[1,1,2,2]}},)"
        R"({"TimeTitle":{"PreviewBlend":true,"Rect":[2,2,3,3]}},{"TimeTitle":{"Rect":[3,3,4,4]},"PTZZoom":{"DisplayTime":5}}])";
    ncfgtest::Device d(t.handler());
    std::vector<tagNET_OSD_TIME_TITLE> times(4, sized<tagNET_OSD_TIME_TITLE>(1));
    EXPECT_EQ(kBadParam, widget(d, -1, 1001, times.data(), 3, false)) << "3 structures for 4 entries";
    ASSERT_EQ(0, widget(d, -1, 1001, times.data(), 4, false));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(c + 1, times[static_cast<size_t>(c)].stuRect.nBottom);
    EXPECT_EQ(1, times[0].bEncodeBlend);
    EXPECT_EQ(0, times[2].bEncodeBlend);

    for (int c = 0; c < 4; ++c) times[static_cast<size_t>(c)].bShowWeek = c % 2;
    ASSERT_EQ(0, widget(d, -1, 1001, times.data(), 4, true));
    const DuzADE::Json::Value written = parse(tableWritten(*d.responder));
    ASSERT_EQ(4u, written.size());
    for (int c = 0; c < 4; ++c) EXPECT_EQ(c % 2 == 1, written.subscript(c)["TimeTitle"]["ShowWeek"].asBool()) << c;

    t.tables["VideoWidget"] = R"({"PTZZoom":{"DisplayTime":5}})";
    auto zoom = sized<tagNET_OSD_PTZZOOM_INFO>();
    ASSERT_EQ(0, widget(d, 3, 1005, &zoom, 1, false));
    EXPECT_EQ(5, zoom.nDisplayTime);
    zoom.stuFrontColor = {255, 0, 0, 128};
    ASSERT_EQ(0, widget(d, 3, 1005, &zoom, 1, true));
    EXPECT_EQ("[255,0,0,128]", DuzADE::Json::WriteText(parse(tableWritten(*d.responder))["PTZZoom"]["FrontColor"]));
    EXPECT_EQ(kBadParam, widget(d, 0, 1007, &zoom, 1, true));
}

TEST(DevNewConfigOsdWorker, RefusalsLeaveTheCallerAlone)
{
    ncfgtest::TableDevice t;
    // The table is read into the channel's 8192-byte buffer, but the PTZ
    // zoom members make it too long to write back.
    t.tables["VideoWidget"] = R"({"Note":")" + std::string(8100, 'n') + "\"}";
    ncfgtest::Device d(t.handler());
    auto zoom = sized<tagNET_OSD_PTZZOOM_INFO>();
    ASSERT_EQ(0, widget(d, 0, 1005, &zoom, 1, false));
    ASSERT_EQ(kBadParam, widget(d, 0, 1005, &zoom, 1, true));
    EXPECT_EQ("", tableWritten(*d.responder));
    auto gps = sized<tagNET_OSD_GPS_TITLE>();
    t.tables["VideoWidget"] = "1"; // a table that is neither object nor array converts nothing
    gps.bEncodeBlend = 7;
    ASSERT_EQ(0, widget(d, 0, 1006, &gps, 1, false));
    EXPECT_EQ(7, gps.bEncodeBlend);
    t.replies["VideoWidget"] = "not json";
    EXPECT_EQ(static_cast<int>(0x80000015), widget(d, 0, 1006, &gps, 1, false));
    EXPECT_EQ(7, gps.bEncodeBlend);
}

TEST(DevNewConfigEncodeByChannel, WriteRequestTextByteForByte)
{
    ncfgtest::Device d([](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
        if (r.command == 0xF5) return devsdktest::f5ReplyPackets(r, "{}", 0, 1);
        return {};
    });
    unsigned int length = 99;
    int restart = -1;
    const char text[] = R"({"Encode":[{"MainFormat":[{"VideoEn":true}]}]})";
    ASSERT_EQ(0, d.module.SetEncodeByChannel(d.sdk.device, 0, text, sizeof text, &length, 3000, &restart));
    EXPECT_EQ(1, restart);
    ASSERT_EQ(0, d.module.SetEncodeByChannel(d.sdk.device, 0, "", 0, &length, 3000, nullptr));
    const std::vector<std::string> sent = d.responder->olderProtocolRequests();
    ASSERT_EQ(2u, sent.size());
    std::cout << sent[0] << "\n";
    EXPECT_EQ(R"({"Request":{"Channel":1,"Name":"Encode","OperateType":"SetConfig"},"Encode":[{"MainFormat":[{"VideoEn":true}]}]})",
              sent[0]);
    EXPECT_EQ(R"({"Request":{"Channel":1,"Name":"Encode","OperateType":"SetConfig"}})", sent[1]);
    d.expectRequestsAcceptedByJq();

    // A text that cannot fit the 524,544-byte request is refused unsent.
    const std::string head = R"({"Request":{"Channel":1,"Name":"Encode","OperateType":"SetConfig"})";
    std::string big = "{\"a\":\"" + std::string(0x80100 - head.size() - 9, 'x') + "\"}";
    ASSERT_EQ(0x80100u, head.size() + big.size() + 1) << "exactly the request";
    EXPECT_EQ(0, d.module.SetEncodeByChannel(d.sdk.device, 0, big.c_str(), 0, &length, 3000, nullptr));
    big.insert(6, "x");
    length = 99;
    EXPECT_EQ(kBadParam, d.module.SetEncodeByChannel(d.sdk.device, 0, big.c_str(), 0, &length, 3000, nullptr));
    EXPECT_EQ(0u, length);
    EXPECT_EQ(3u, d.responder->olderProtocolRequests().size());
}

TEST(DevNewConfigEncodeByChannel, ReadModifyWriteOfOneChannel)
{
    std::string stored = R"({"Encode":[{"MainFormat":[{"Video":{"Pack":"PS"},"video":{"Compression":"H.264"}}]}]})";
    int failingChannel = 0; // the text protocol's number
    ncfgtest::Device d([&](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF5) return {};
        if (failingChannel && r.text.find("\"Channel\":" + std::to_string(failingChannel)) != std::string::npos)
            return devsdktest::f5ReplyPackets(r, "{}", 2);
        if (r.text.find("GetConfig") != std::string::npos) return devsdktest::f5ReplyPackets(r, stored);
        return devsdktest::f5ReplyPackets(r, "{}");
    });
    char buffer[4096];
    auto pack = sized<tagNET_ENCODE_VIDEO_PACK_INFO>(1);
    ASSERT_EQ(0, d.module.ConfigEncodeByChannel(d.sdk.device, 0, buffer, sizeof buffer, NET_EM_CFG_ENCODE_VIDEO_PACK, 0,
                                                &pack, 3000, nullptr));
    EXPECT_EQ(2, pack.emPackType);
    pack.emPackType = 1;
    ASSERT_EQ(0, d.module.ConfigEncodeByChannel(d.sdk.device, 0, buffer, sizeof buffer, NET_EM_CFG_ENCODE_VIDEO_PACK, 1,
                                                &pack, 3000, nullptr));
    EXPECT_EQ(R"({"Request":{"Channel":1,"Name":"Encode","OperateType":"SetConfig"},"Encode":[{"MainFormat":[{"Video":{"Pack":"PS"},"video":{"Compression":"H.264","Pack":"QXAV"}}]}]})",
              d.responder->olderProtocolRequests().back());
    for (unsigned int set : {0u, 1u})
        EXPECT_EQ(kBadParam, d.module.ConfigEncodeByChannel(d.sdk.device, 0, buffer, sizeof buffer,
                                                            NET_EM_CFG_ENCODE_VIDEO_SVC, set, &pack, 3000, nullptr));
    stored = "null";
    const size_t sent = d.responder->olderProtocolRequests().size();
    EXPECT_EQ(0, d.module.ConfigEncodeByChannel(d.sdk.device, 0, buffer, sizeof buffer, NET_EM_CFG_ENCODE_VIDEO_PACK, 1,
                                                &pack, 3000, nullptr));
    EXPECT_EQ(sent + 1, d.responder->olderProtocolRequests().size()) << "read only";

    // All channels one at a time; the first failing channel ends the loop.
    stored = R"({"Encode":{"MainFormat":[{"Video":{"Pack":"QXAV"}}]}})";
    const int channels = ncfgtest::channelsOf(d.sdk.device);
    ASSERT_GE(channels, 4);
    failingChannel = 3;
    std::vector<tagNET_ENCODE_VIDEO_PACK_INFO> packs(static_cast<size_t>(channels), sized<tagNET_ENCODE_VIDEO_PACK_INFO>(1));
    EXPECT_EQ(static_cast<int>(0x80000015), d.module.ConfigEncode(d.sdk.device, -1, NET_EM_CFG_ENCODE_VIDEO_PACK,
                                                                  packs.data(), static_cast<unsigned int>(channels), 0,
                                                                  3000, nullptr));
    EXPECT_EQ(1, packs[1].emPackType);
    EXPECT_EQ(0, packs[2].emPackType) << "channel 2 failed";
    EXPECT_EQ(0, packs[3].emPackType) << "not visited";
    EXPECT_EQ(kBadParam, d.module.ConfigEncode(d.sdk.device, -1, NET_EM_CFG_ENCODE_VIDEO_PACK, packs.data(),
                                               static_cast<unsigned int>(channels - 1), 0, 3000, nullptr));
}

TEST(DevNewConfigEncodeWorker, AbsurdChannelCountIsRefusedBeforeAsking)
{
    ncfgtest::TableDevice t;
    ncfgtest::Device d(t.handler());
    auto* device = reinterpret_cast<afk_device_s*>(d.sdk.device);
    auto* own = device->channelcount;
    device->channelcount = [](afk_device_s*) { return 0x7fffffff; };
    const size_t before = d.responder->seen().size();
    auto pack = sized<tagNET_ENCODE_VIDEO_PACK_INFO>(1);
    auto gps = sized<tagNET_OSD_GPS_TITLE>();
    auto video = sized<tagNET_ENCODE_VIDEO_INFO>(1);
    const unsigned int one = 1, read = 0;
    const int all = -1, wait = 300;
    const auto capture = static_cast<tagNET_EM_CFG_OPERATE_TYPE>(1100);
    // Channels x 8192 (or x 180 for the capture records) passes the 32-bit range.
    EXPECT_EQ(static_cast<int>(0x80000001), encode(d, -1, 1101, &pack, 1, false));
    EXPECT_EQ(static_cast<int>(0x80000001), widget(d, -1, 1006, &gps, 1, false));
    EXPECT_EQ(static_cast<int>(0x80000001), d.module.ConfigCaptureCfg(d.sdk.device, all, capture, &video, one, read, wait));
    device->channelcount = own;
    EXPECT_EQ(before, d.responder->seen().size());
}
