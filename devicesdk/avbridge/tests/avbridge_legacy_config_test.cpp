// The legacy numbered configurations of a library device, converted through
// this library's own configuration codec: the stand-in answers each JSON
// configuration by name, and the legacy records must hold what it sent;
// writes reach it as JSON that jq reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <cstddef>
#include <cstdint>

#include "AVBridgeLibraryFixture.h"
#include "JqRequest.h"
#include "codec/ConfigCodec.h"
#include "rpc/LegacyEncodeStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/SdkCodes.h"

namespace {

const unsigned int kLegacyFailure = 0xFFFFFFFF;
const unsigned int kLibraryRefusal = 0x80001002; // the stand-in's code for what it does not serve

std::string reply(const std::string& table)
{
    return R"({"result":true,"params":{"table":)" + table + "}}";
}

class AVBridgeLegacyConfig : public AVBridgeLibrary {
protected:
    void SetUp() override
    {
        AVBridgeLibrary::SetUp();
        g_AVDuzADEMgr.m_ConfigSDKAPI.Register(&CLIENT_PacketData, &CLIENT_ParseData);
        device = login();
        ASSERT_NE(device, 0);
    }
    void TearDown() override
    {
        g_AVDuzADEMgr.m_ConfigSDKAPI.Register(nullptr, nullptr);
        AVBridgeLibrary::TearDown();
    }
    // The device answers these configurations (texts kept alive here).
    void answer(std::vector<std::pair<std::string, std::string>> configs)
    {
        texts = std::move(configs);
        named.clear();
        for (const auto& config : texts) named.push_back({config.first.c_str(), config.second.c_str()});
        control.configs = named.data();
        control.configCount = static_cast<int>(named.size());
    }
    int read(unsigned int command, std::vector<char>& buffer, int channel = 0)
    {
        returned = 0;
        return g_AVDuzADEMgr.QueryConfig(device, command, channel, buffer.data(),
                                         static_cast<unsigned int>(buffer.size()), &returned, 1000);
    }
    long device = 0;
    unsigned int returned = 0;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<FakeAVControl::NamedConfig> named;
};

TEST_F(AVBridgeLegacyConfig, RecordStatesReadAndWrittenAsModes)
{
    answer({{"RecordMode", reply(R"([{"Mode":0},{"Mode":1},{"Mode":2},{"Mode":4}])")}});
    std::vector<char> states(6, 'x');
    EXPECT_EQ(read(768, states, 3), 4);
    EXPECT_EQ(returned, 4u);
    EXPECT_EQ(control.queriedChannel, -1); // every channel at once
    EXPECT_EQ(std::vector<char>(states.begin(), states.begin() + 6), (std::vector<char>{2, 1, 0, 1, 0, 0}));

    const char written[3] = {2, 1, 0};
    ASSERT_EQ(g_AVDuzADEMgr.SetupConfig(device, 768, -1, const_cast<char*>(written), 3, 0), 1);
    EXPECT_STREQ(control.setupCommand, "RecordMode");
    EXPECT_EQ(control.setupChannel, -1);
    EXPECT_TRUE(devsdktest::jqHolds(control.setupText, "[.[].Mode] == [0, 1, 2]")) << control.setupText;
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeLegacyConfig, ChannelNamesReadCutAndWritten)
{
    const std::string longName(40, 'N');
    answer({{"ChannelTitle", reply(R"([{"Name":"Gate","SerialNo":0},{"Name":")" + longName + R"(","SerialNo":1}])")}});
    std::vector<char> names(3 * 32, 'x');
    EXPECT_EQ(read(769, names), 2);
    EXPECT_STREQ(names.data(), "Gate");
    EXPECT_EQ(std::string(names.data() + 32), std::string(31, 'N'));
    EXPECT_EQ(names[64], 0); // the rest of the buffer is cleared

    std::vector<char> written(2 * 32, 0);
    strcpy(written.data(), "Yard");
    memset(written.data() + 32, 'Z', 32); // a full slot with no terminator
    ASSERT_EQ(g_AVDuzADEMgr.SetupConfig(device, 769, -1, written.data(), 64, 0), 1);
    EXPECT_STREQ(control.setupCommand, "ChannelTitle");
    EXPECT_TRUE(devsdktest::jqHolds(control.setupText, "[.[] | [.Name, .SerialNo]] == [[\"Yard\", 0], [\"" +
                                                           std::string(32, 'Z') + "\", 1]]"))
        << control.setupText;
}

TEST_F(AVBridgeLegacyConfig, RecordPlansAndOutputMargins)
{
    std::string week = "[";
    for (int day = 0; day < 7; ++day) {
        week += day ? ",[" : "[";
        for (int section = 0; section < 6; ++section)
            week += std::string(section ? "," : "") + "\"" + std::to_string(day + 1) + " 0" + std::to_string(section) +
                    ":00:00-0" + std::to_string(section) + ":30:15\"";
        week += "]";
    }
    week += "]";
    answer({{"Record", R"({"channel":-1,"result":true,"params":{"table":[{"TimeSection":)" + week +
                           R"(,"PreRecord":261},{"PreRecord":5}]}})"},
            {"VideoOut", reply(R"([{"Margin":[1,2,3,4]},{"Margin":[5,6,7,8]}])")}});
    std::vector<char> plans(sizeof(QXDEV_RECORD_CFG) * 2);
    ASSERT_EQ(read(5, plans, 2), 1);
    EXPECT_EQ(control.queriedChannel, 2);
    EXPECT_EQ(returned, 2 * sizeof(QXDEV_RECORD_CFG));
    const auto* plan = reinterpret_cast<const QXDEV_RECORD_CFG*>(plans.data());
    EXPECT_EQ(plan[0].dwSize, 1184u);
    EXPECT_EQ(plan[0].byPreRecord, 261 & 0xff);
    const tagQX_TSECT& last = plan[0].stSect[6][5];
    EXPECT_EQ(last.iEnable, 7);
    EXPECT_EQ(last.iBeginHour, 5);
    EXPECT_EQ(last.iEndMin, 30);
    EXPECT_EQ(last.iEndSec, 15);
    EXPECT_EQ(plan[1].byPreRecord, 5);

    std::vector<char> margins(144 * 3, 'x');
    ASSERT_EQ(read(65, margins), 1);
    EXPECT_EQ(returned, 2u * 144);
    int first[4], second[4];
    memcpy(first, margins.data(), sizeof(first));
    memcpy(second, margins.data() + 144, sizeof(second));
    EXPECT_EQ(std::vector<int>(first, first + 4), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(std::vector<int>(second, second + 4), (std::vector<int>{6, 8, 5, 7}));
    EXPECT_EQ(margins[16], 0);
}

// The channel record joins colours, stream options and overlays. The
// codec's encode record is 2304 bytes against a legacy channel's 408, so a
// buffer of one or two channels must still give the parser room for as many
// of its own records: with ASan any write past the array fails the run.
TEST_F(AVBridgeLegacyConfig, ChannelRecordsFromColoursStreamsAndOverlays)
{
    const std::string colour =
        R"({"Brightness":50,"Contrast":40,"Saturation":60,"Hue":30,"Gamma":45,"TimeSection":"1 01:02:03-04:05:06"})";
    const std::string colours = "[[" + colour + "," + colour + "," + colour + "],[" + colour + "],[" + colour + "]]";
    const std::string stream = R"({"VideoEnable":true,"Video":{"Compression":"H.264","BitRate":2048,"FPS":25,"GOP":50,)"
                               R"("BitRateControl":"VBR","Quality":4}})";
    const std::string channel = "{\"MainFormat\":[" + stream + "," + stream + "," + stream + "," + stream +
                                "],\"ExtraFormat\":[" + stream + "]}";
    const std::string encodes = "[" + channel + "," + channel + "," + channel + "]";
    const std::string overlay = R"("EncodeBlend":true,"FrontColor":[255,128,1,300],"BackColor":[0,0,0,255],)"
                                R"("Rect":[10,20,8191,4000])";
    const std::string widget = "{\"TimeTitle\":{" + overlay + ",\"ShowWeek\":true},\"ChannelTitle\":{" + overlay +
                               "},\"Covers\":[{" + overlay + "}]}";
    answer({{"VideoColor", reply(colours)},
            {"Encode", R"({"channel":-1,"result":true,"params":{"table":)" + encodes + "}}"},
            {"VideoWidget", reply("[" + widget + ",{\"ChannelTitle\":{" + overlay + "}}," + widget + "]")}});

    for (size_t channels : {1u, 2u}) {
        SCOPED_TRACE(channels);
        std::vector<char> buffer(channels * sizeof(QXDEV_CHANNEL_CFG) + 407, 'x');
        ASSERT_EQ(read(3, buffer), 1);
        EXPECT_EQ(returned, channels * 408);
        const auto* records = reinterpret_cast<const QXDEV_CHANNEL_CFG*>(buffer.data());
        const QXDEV_CHANNEL_CFG& first = records[0];
        EXPECT_EQ(first.dwSize, 408u);
        const QX_COLOR_CFG& section = first.stColorCfg[1]; // two of the three periods are kept
        EXPECT_EQ(section.stSect.iEnable, 1);
        EXPECT_EQ(section.stSect.iBeginSec, 3);
        EXPECT_EQ(section.stSect.iEndHour, 4);
        EXPECT_EQ(section.byBrightness, 50);
        EXPECT_EQ(section.byHue, 30);
        EXPECT_EQ(section.reserved[2], 45);
        const QX_VIDEOENC_OPT& main = first.stMainVideoEncOpt[2];
        EXPECT_EQ(main.byVideoEnable, 1);
        EXPECT_EQ(main.wLimitStream, 2048);
        EXPECT_EQ(main.byFramesPerSec, 25);
        EXPECT_EQ(main.byIFrameInterval, 50);
        EXPECT_EQ(first.stAssiVideoEncOpt[0].wLimitStream, 2048);
        EXPECT_EQ(first.stTimeOSD.bEncodeBlend, 1);
        EXPECT_EQ(first.stTimeOSD.bShowWeek, 1);
        uint32_t front;
        memcpy(&front, first.stTimeOSD.rgbaFrontground, 4);
        EXPECT_EQ(front, 0xFF80012Cu); // each component cut to 8 bits
        EXPECT_EQ(first.stChannelOSD.rcRect[2], 8191);
        QX_ENCODE_WIDGET cover;
        memcpy(&cover, reinterpret_cast<const char*>(&first) + 352, sizeof(cover));
        EXPECT_EQ(cover.rcRect[3], 4000);
        EXPECT_EQ(cover.bEncodeBlend, 1);
        if (channels == 2) {
            QX_ENCODE_WIDGET none;
            memcpy(&none, reinterpret_cast<const char*>(&records[1]) + 352, sizeof(none));
            EXPECT_EQ(none.rcRect[3], 0); // the second channel has no cover
            EXPECT_EQ(records[1].stColorCfg[1].byBrightness, 0); // and one colour period
        }
        // Past the channels the buffer holds is cleared, never written.
        EXPECT_EQ(std::string(buffer.data() + channels * 408, 407), std::string(407, '\0'));
    }
    EXPECT_EQ(control.badSizes, 0);
}

// Each stream's resolution becomes the legacy image-size code, found in
// either video standard; a size the code table does not list, or none,
// leaves the cleared 0.
TEST_F(AVBridgeLegacyConfig, StreamResolutionsAsImageSizeCodes)
{
    struct Case {
        const char* size; // the "Video" members of the main stream
        int code;
    } cases[] = {{R"("Width":704,"Height":576)", 0},    {R"("Width":352,"Height":480)", 1},
                 {R"("Width":176,"Height":120)", 4},    {R"("Width":1920,"Height":1080)", 18},
                 {R"("Width":2432,"Height":2050)", 23}, {R"("Width":960,"Height":480)", 28},
                 {R"("Width":960,"Height":576)", 28},   {R"("Width":160,"Height":90)", 32},
                 {R"("Width":3840,"Height":2160)", 0},  {R"("Width":704)", 0},
                 {"", 0}};
    std::string encodes;
    for (const Case& c : cases)
        encodes += std::string(encodes.empty() ? "[" : ",") + R"({"MainFormat":[{"Video":{)" + c.size +
                   R"(}}],"ExtraFormat":[{"Video":{"Width":352,"Height":288}}]})";
    answer({{"VideoColor", reply("[]")},
            {"Encode", R"({"channel":-1,"result":true,"params":{"table":)" + encodes + "]}}"},
            {"VideoWidget", reply("[]")}});

    const size_t channels = sizeof cases / sizeof cases[0];
    std::vector<char> buffer(channels * sizeof(QXDEV_CHANNEL_CFG));
    ASSERT_EQ(read(3, buffer), 1);
    ASSERT_EQ(returned, channels * 408);
    const auto* records = reinterpret_cast<const QXDEV_CHANNEL_CFG*>(buffer.data());
    for (size_t i = 0; i < channels; ++i) {
        EXPECT_EQ(records[i].stMainVideoEncOpt[0].byImageSize, cases[i].code) << cases[i].size;
        EXPECT_EQ(records[i].stAssiVideoEncOpt[0].byImageSize, 3) << cases[i].size; // CIF
    }
    EXPECT_EQ(control.badSizes, 0);
}

// The decoder's remote channels joined with the remote devices they name;
// only the first 32 devices are searched.
TEST_F(AVBridgeLegacyConfig, RemoteChannelsJoinTheirDevices)
{
    std::string devices = "{";
    for (int d = 0; d < 33; ++d) {
        char id[8];
        snprintf(id, sizeof(id), "d%02d", d);
        devices += std::string(d ? "," : "") + "\"" + id + "\":{\"Enable\":true,\"Address\":\"10.0.0." +
                   std::to_string(d) + "-and-more\",\"Port\":" + std::to_string(70000 + d) +
                   ",\"UserName\":\"user" + std::to_string(d) + "\",\"Password\":\"secret\",\"Name\":\"" +
                   std::string(70, 'n') + "\",\"Definition\":\"" + (d % 2 ? "High" : "Standard") + "\"}";
    }
    devices += "}";
    answer({{"RemoteDevice", reply(devices)},
            {"RemoteChannel", reply(R"([{"Enable":true,"Channel":3,"Device":"D05"},{"Enable":true,"Device":"d32"},)"
                                    R"({"Enable":false,"Channel":1,"Device":"d00"}])")}});
    int state[4] = {16, 0, 9, 0};
    control.stateRecords[7] = state;
    std::vector<char> record(7956, 'x');
    ASSERT_EQ(read(64, record, 4), 1);
    EXPECT_EQ(returned, 7956u);
    EXPECT_EQ(control.queriedChannel, 4); // the channels are read for the caller's channel
    int count;
    memcpy(&count, record.data(), 4);
    EXPECT_EQ(count, 9);
    const char* first = record.data() + 4;
    EXPECT_STREQ(first, "10.0.0.5-and-mo"); // at most 15 characters
    uint16_t port;
    memcpy(&port, first + 16, 2);
    EXPECT_EQ(port, static_cast<uint16_t>(70005));
    EXPECT_EQ(first[18], 1);
    EXPECT_EQ(first[19], 0);
    EXPECT_STREQ(first + 20, "user5");
    EXPECT_STREQ(first + 36, "secret");
    int channel;
    memcpy(&channel, first + 52, 4);
    EXPECT_EQ(channel, 3);
    EXPECT_EQ(std::string(first + 68), std::string(63, 'n'));
    EXPECT_EQ(first[132], 1); // "High"
    const char* second = first + 248;
    EXPECT_EQ(std::string(second, 248), std::string(248, '\0')) << "a device past the first 32 is not found";
    const char* third = second + 248;
    EXPECT_EQ(third[18], 0);
    EXPECT_EQ(third[19], 2);
    int index;
    memcpy(&index, third + 244, 4);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(third[132], 0); // "Standard"
    const char* tail = record.data() + 4 + 32 * 248;
    EXPECT_EQ(std::vector<char>(tail, tail + 16), (std::vector<char>{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(control.badSizes, 0);
}

// Missing buffers, parsers and packers, short buffers, unknown commands and
// library refusals.
TEST_F(AVBridgeLegacyConfig, Refusals)
{
    answer({{"RecordMode", reply(R"([{"Mode":1}])")}});
    g_Manager.SetLastError(0x1234);
    EXPECT_EQ(g_AVDuzADEMgr.QueryConfig(device, 768, -1, nullptr, 8, nullptr, 0), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x1234u);

    struct Case {
        unsigned int command;
        size_t length;
        bool parser;
        unsigned int error;
    } cases[] = {
        {3, 407, true, CLIENT_ERR_INVALID_PARAM},
        {5, 1183, true, CLIENT_ERR_INVALID_PARAM},
        {65, 143, true, CLIENT_ERR_INVALID_PARAM},
        {3, 408, false, kLegacyFailure},
        {5, 1184, false, CLIENT_ERR_NOT_SUPPORTED},
        {65, 144, false, CLIENT_ERR_NOT_SUPPORTED},
        {768, 4, false, kLegacyFailure},
        {769, 32, false, kLegacyFailure},
        {7, 100, true, kLegacyFailure},
        {3, 408, true, kLibraryRefusal},
        {5, 1184, true, kLibraryRefusal},
        {769, 32, true, kLibraryRefusal},
        {64, 7955, true, CLIENT_ERR_INVALID_PARAM},
        {64, 7956, false, CLIENT_ERR_NOT_SUPPORTED},
        {64, 7956, true, kLibraryRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        g_AVDuzADEMgr.m_ConfigSDKAPI.Register(c.parser ? &CLIENT_PacketData : nullptr,
                                              c.parser ? &CLIENT_ParseData : nullptr);
        std::vector<char> buffer(c.length, 'x');
        g_Manager.SetLastError(0);
        EXPECT_EQ(read(c.command, buffer), 0);
        EXPECT_EQ(g_Manager.GetLastError(), c.error);
    }

    g_AVDuzADEMgr.m_ConfigSDKAPI.Register(&CLIENT_PacketData, &CLIENT_ParseData);
    char name[31] = "short";
    EXPECT_EQ(g_AVDuzADEMgr.SetupConfig(device, 769, -1, name, sizeof(name), 0), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_PARAM);
    EXPECT_EQ(g_AVDuzADEMgr.SetupConfig(device, 3, -1, name, sizeof(name), 0), 0);
    EXPECT_EQ(g_Manager.GetLastError(), kLegacyFailure);
    g_AVDuzADEMgr.m_ConfigSDKAPI.Register(nullptr, &CLIENT_ParseData);
    EXPECT_EQ(g_AVDuzADEMgr.SetupConfig(device, 768, -1, name, 4, 0), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_NOT_SUPPORTED);
    EXPECT_EQ(control.setupChannel, -2); // nothing reached the library
}

} // namespace
