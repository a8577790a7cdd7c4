// The typed configurations' transports on the stand-in device: the request
// texts, what a read leaves in the caller's buffer, the restart indication
// of a write, the older protocol's read, and the operate-type names.
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <iterator>

#include "SizedCallerRecord.h"
#include "TableDevice.h"
#include "newconfig/OperateType.h"
#include "devicesdk/SdkTestCodes.h"

using ncfgtest::configRequests;
using ncfgtest::requestIs;

namespace {

using sdktest::kBadParam;
const int kRefused = static_cast<int>(0x80000015);

} // namespace

TEST(DevNewConfigTableTransport, ReadRequestsAndWhatTheBufferKeeps)
{
    ncfgtest::TableDevice t;
    t.tables["AlarmSound"] = "[{\"Sound\":\"mute\"},{\"Sound\":\"alert\"}]";
    t.tables["Lighting"] = "{\"Mode\":\"Auto\"}";
    t.replies["Refused"] = "{\"result\":false,\"error\":{\"code\":1}}";
    t.replies["Empty"] = "{\"result\":true,\"params\":{}}";
    ncfgtest::Device d(t.handler());
    struct Case {
        bool scada;
        const char* name;
        int channel;
        int result;
        const char* request; // without "id" and "session"
        const char* buffer;
        int count; // -5: left alone
    } cases[] = {
        {false, "AlarmSound", -1, 0, R"({"method":"configManager.getConfig","params":{"name":"AlarmSound"}})",
         R"([{"Sound":"mute"},{"Sound":"alert"}])", 2},
        {false, "Lighting", 0, 0, R"({"method":"configManager.getConfig","params":{"name":"Lighting","channel":0}})",
         R"({"Mode":"Auto"})", -5},
        {true, "Lighting", 0, 0, R"({"method":"configManager.getConfig","params":{"name":"Lighting","channel":0}})",
         R"({"Mode":"Auto"})", 1},
        {false, "Empty", 1, 0, R"({"method":"configManager.getConfig","params":{"name":"Empty","channel":1}})", "", -5},
        {false, "Refused", -1, kRefused, R"({"method":"configManager.getConfig","params":{"name":"Refused"}})",
         "{\"result\":false,\"error\":{\"code\":1}}", -5},
    };
    for (const Case& c : cases) {
        char buffer[256];
        memset(buffer, 'x', sizeof buffer);
        int count = -5;
        const size_t before = configRequests(*d.responder).size();
        const int result = c.scada ? d.module.GetConfigScadaInfo_Json(d.sdk.device, c.name, c.channel, buffer,
                                                                       sizeof buffer, &count, 3000)
                                   : d.module.GetConfigInfo_Json(d.sdk.device, c.name, c.channel, buffer, sizeof buffer,
                                                                 &count, 3000);
        EXPECT_EQ(c.result, result) << c.name;
        EXPECT_STREQ(c.buffer, buffer) << c.name;
        EXPECT_EQ(c.count, count) << c.name;
        const std::vector<std::string> sent = configRequests(*d.responder);
        ASSERT_EQ(before + 1, sent.size());
        EXPECT_TRUE(requestIs(sent.back(), c.request)) << sent.back();
        EXPECT_EQ(std::string::npos, sent.back().find(' ')) << "compact text";
    }

}

TEST(DevNewConfigTableTransport, ReadRefusedBeforeSending)
{
    ncfgtest::TableDevice t;
    ncfgtest::Device d(t.handler());
    const int channels = ncfgtest::channelsOf(d.sdk.device);
    char buffer[64] = "kept";
    EXPECT_EQ(0, d.module.GetConfigInfo_Json(d.sdk.device, "AlarmSound", 0, buffer, 0, nullptr, 300));
    EXPECT_STREQ("kept", buffer);
    EXPECT_EQ(kBadParam, d.module.GetConfigInfo_Json(d.sdk.device, "AlarmSound", channels, buffer, 64, nullptr, 300));
    EXPECT_EQ(kBadParam, d.module.GetConfigInfo_Json(d.sdk.device, "AlarmSound", -2, buffer, 64, nullptr, 300));
    EXPECT_EQ(kBadParam, d.module.GetConfigInfo_Json(d.sdk.device, "AlarmSound", 0, nullptr, 64, nullptr, 300));
    EXPECT_EQ(static_cast<int>(0x80000004), d.module.GetConfigInfo_Json(0, "AlarmSound", 0, buffer, 64, nullptr, 300));
    int unknown = 0;
    EXPECT_EQ(static_cast<int>(0x80000004),
              d.module.GetConfigInfo_Json(reinterpret_cast<long>(&unknown), "AlarmSound", 0, buffer, 64, nullptr, 300));
    // The index-addressed twin takes channels past the device's count.
    d.module.GetConfigScadaInfo_Json(d.sdk.device, "DeviceInfoCfg", channels + 3, buffer, 64, nullptr, 300);
    const std::vector<std::string> sent = configRequests(*d.responder);
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(requestIs(sent[0], R"({"method":"configManager.getConfig","params":{"name":"DeviceInfoCfg","channel":)" +
                                       std::to_string(channels + 3) + "}}"));
}

TEST(DevNewConfigTableTransport, WriteSendsTheTableAndReportsTheRestart)
{
    ncfgtest::TableDevice t;
    ncfgtest::Device d(t.handler());
    struct Case {
        const char* reply;
        unsigned char status, restart;
        int result, reported;
    } cases[] = {
        {"{\"result\":true}", 0, 1, 0, 1},
        {"{\"result\":true}", 0, 0, 0, 0},
        // A failed write: its options replace the header's indication.
        {"{\"result\":false,\"params\":{\"options\":[\"NeedReboot\"]}}", 0xff, 0, -1, 1},
        {"{\"result\":false,\"params\":{\"options\":[\"CapsNotSupport\"]}}", 0xff, 1, -1, 0},
        // A refusal in the text alone is still a refusal.
        {"{\"result\":false,\"params\":{\"options\":[\"NeedReboot\"]}}", 0, 0, kRefused, 1},
    };
    for (const Case& c : cases) {
        t.writeReply = c.reply;
        t.writeStatus = c.status;
        t.writeRestart = c.restart;
        int restart = -5;
        const int result = d.module.SetConfigInfo_Json(d.sdk.device, "AudioInputVolume", 1, "[60, 70]", 8, 3000, &restart);
        if (c.result == -1) EXPECT_LT(result, 0) << c.reply;
        else EXPECT_EQ(c.result, result) << c.reply;
        EXPECT_EQ(c.reported, restart) << c.reply;
    }
    const std::vector<std::string> sent = configRequests(*d.responder);
    ASSERT_EQ(5u, sent.size());
    EXPECT_TRUE(requestIs(sent[0],
                          R"({"method":"configManager.setConfig","params":{"name":"AudioInputVolume","channel":1,"table":[60,70]}})"))
        << sent[0];

    // A text that is not JSON is refused before sending.
    EXPECT_EQ(kBadParam, d.module.SetConfigInfo_Json(d.sdk.device, "AudioInputVolume", 1, "{\"Secret\":", 10, 300, nullptr));
    EXPECT_EQ(kBadParam, d.module.SetConfigScadaInfo_Json(d.sdk.device, "X", 0, nullptr, 0, 300, nullptr));
    EXPECT_EQ(5u, configRequests(*d.responder).size());
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigTableTransport, OlderProtocolReadNumbersChannelsFromOne)
{
    ncfgtest::Device d([](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
        if (r.command == 0xF5) return devsdktest::f5ReplyPackets(r, "{\"Lighting\":[]}");
        return {};
    });
    for (int channel : {0, -1}) {
        char reply[128];
        unsigned int length = 99;
        ASSERT_EQ(0, d.module.GetConfigInfo_F5(d.sdk.device, "Lighting", channel, reply, sizeof reply, &length, 3000));
        EXPECT_STREQ("{\"Lighting\":[]}", reply);
        EXPECT_EQ(15u, length);
        EXPECT_EQ("{\"Request\":{\"Channel\":" + std::to_string(channel + 1) +
                      ",\"Name\":\"Lighting\",\"OperateType\":\"GetConfig\"}}",
                  d.responder->olderProtocolRequests().back());
    }
    unsigned int length = 99;
    char reply[16];
    EXPECT_EQ(kBadParam, d.module.GetConfigInfo_F5(d.sdk.device, "Lighting", -2, reply, sizeof reply, &length, 300));
    EXPECT_EQ(0u, length);
    EXPECT_EQ(2u, d.responder->olderProtocolRequests().size());
}

TEST(DevNewConfigOperateType, OneNameTable)
{
    struct Case {
        uint32_t type;
        const char* name; // null: no row
    } cases[] = {
        {0, "SnapMode"},           {1108, "ChannelTitle"},     {1202, "AudioInputVolume"}, {1304, "VideoInExposure"},
        {1306, "VideoInExposure"}, {1307, "VideoInExposure"},  {1308, nullptr},            {1500, "AlarmSound"},
        {1700, nullptr},           {2000, "VSP_ChinaTower"},   {2300, "QRMVwqwuato"},      {4, nullptr},
    };
    for (const Case& c : cases) {
        char name[64] = "unchanged";
        const tagNET_EM_CFG_OPERATE_TYPE type = tagNET_EM_CFG_OPERATE_TYPE(c.type);
        EXPECT_EQ(c.name ? 1 : 0, GetCmdByOpreateType(name, type)) << c.type;
        EXPECT_STREQ(c.name ? c.name : "unchanged", name) << c.type;
    }
    const tagNET_EM_CFG_OPERATE_TYPE title = NET_EM_CFG_ENCODE_CHANNELTITLE;
    EXPECT_EQ(0, GetCmdByOpreateType(nullptr, title));
}

TEST(DevNewConfigTableTransport, TableTextsNeverReachTheLog)
{
    char directory[] = "/tmp/ncfg_table_log_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/sdk.log";
    ncfgtest::TableDevice t;
    t.writeReply = "{\"result\":false,\"params\":{\"options\":[\"ValidateFailed\"]}}";
    t.writeStatus = 0xff;
    ncfgtest::Device d(t.handler());
    tagLogSetPrintInfo log{};
    log.dwSize = sizeof log;
    log.bSetFilePath = 1;
    snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s", path.c_str());
    ASSERT_EQ(0, g_Manager.LogOpen(&log));
    // A text that does not parse, and a refused write of a password table.
    EXPECT_EQ(kBadParam, d.module.SetConfigInfo_Json(d.sdk.device, "QRMVwqwuato", 0, "{\"Password\":\"S3cr3t-a", 20,
                                                    300, nullptr));
    EXPECT_LT(d.module.SetConfigInfo_Json(d.sdk.device, "QRMVwqwuato", 0, "{\"Password\":\"S3cr3t-b\"}", 24, 3000,
                                          nullptr),
              0);
    g_Manager.LogClose();
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("Input szInBuffer is invalid")) << "the log was written";
    EXPECT_EQ(std::string::npos, text.find("S3cr3t"));
    std::remove(path.c_str());
    rmdir(directory);
}

// The binary carrier's record of a transmitted request: each member is
// taken only where the caller's declared size holds it whole (past the gap
// before the buffer pointer too), so a record cut inside a member gives it
// as absent and nothing past the declared size is read.
TEST(DevNewConfigTransport, CarrierRecordsReadAsFarAsTheirSize)
{
    using Ext = tagNET_TRANSMIT_EXT_INFO;
    unsigned char buffer[4];
    Ext full{};
    full.dwSize = sizeof full;
    full.pInBinBuffer = buffer;
    full.dwInBinBufferSize = 4;
    full.dwOutJsonLen = 5;
    full.dwOutBinLen = 6;
    const struct {
        uint32_t size;
        bool pointer;
        uint32_t inLength, jsonLength, binLength;
    } cases[] = {{4, false, 0, 0, 0},
                 {12, false, 0, 0, 0},
                 {offsetof(Ext, pInBinBuffer) + sizeof(char*), true, 0, 0, 0},
                 {offsetof(Ext, dwInBinBufferSize) + 3, true, 0, 0, 0},
                 {offsetof(Ext, dwOutBinLen) + 3, true, 4, 5, 0},
                 {sizeof(Ext) - 1, true, 4, 5, 6},
                 {sizeof(Ext) + 4096, true, 4, 5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        devsdktest::SizedCallerRecord<Ext> caller(full, c.size);
        Ext working{};
        working.dwSize = sizeof working;
        InterfaceParamConvert(caller.get(), &working);
        EXPECT_EQ(c.pointer ? buffer : nullptr, working.pInBinBuffer);
        EXPECT_EQ(c.inLength, working.dwInBinBufferSize);
        EXPECT_EQ(c.jsonLength, working.dwOutJsonLen);
        EXPECT_EQ(c.binLength, working.dwOutBinLen);
    }
}

// A direct transmission whose records' declared sizes do not hold the texts
// and their sizes is refused before either is read, and nothing is sent.
TEST(DevNewConfigTransport, DirectRecordsShortOfTheirTextsAreRefused)
{
    ncfgtest::Device d(ncfgtest::answerMethod("a.b", "{}"));
    char text[] = "{\"method\":\"a.b\"}";
    char reply[64];
    using In = tagNET_IN_TRANSMIT_DIRECTLY;
    using Out = tagNET_OUT_TRANSMIT_DIRECTLY;
    In in{};
    in.dwSize = sizeof in;
    in.szInBuffer = text;
    in.dwInBufferSize = sizeof text - 1;
    const Out out{sizeof out, reply, sizeof reply, 0};
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(offsetof(In, szInBuffer) + sizeof(char*) - 1),
                          static_cast<uint32_t>(offsetof(In, dwInBufferSize) + 3)}) {
        devsdktest::SizedCallerRecord<In> cut(in, size);
        Out room = out;
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.TransmitInfoByDA(d.sdk.device, cut.get(), &room, 100)))
            << size;
    }
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(offsetof(Out, dwOutBufferSize) + 3)}) {
        devsdktest::SizedCallerRecord<Out> cut(out, size);
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.TransmitInfoByDA(d.sdk.device, &in, cut.get(), 100)))
            << size;
    }
    EXPECT_TRUE(d.responder->seen().empty());
}
