// Typed configuration dispatch: the caller's structure array is counted and
// checked before the operate type is looked up; the map holds the 60 types;
// the camera-attribute answer belongs to the device that gave it.
#include <cstring>
#include <memory>
#include <vector>

#include "NewConfigTestSupport.h"
#include "TableDevice.h"
#include "TypedConfigTestSupport.h"
#include "newconfig/AudioTitleRecords.h"
#include "newconfig/EncodeOsdRecords.h"

namespace {

const long kSomeLogin = 1; // never dereferenced: the handlers below are the test's

std::vector<unsigned char> sized(const std::vector<uint32_t>& sizes, unsigned int length)
{
    std::vector<unsigned char> buffer(length, 0);
    unsigned int offset = 0;
    for (uint32_t size : sizes) {
        memcpy(buffer.data() + offset, &size, sizeof size);
        offset += size;
    }
    return buffer;
}

// A module whose row for `type` records what reaches it.
struct Recorder {
    explicit Recorder(tagNET_EM_CFG_OPERATE_TYPE type)
    {
        module.InsertNodeToCfgFuncMap(
            type,
            [this](long, const int&, void*, const unsigned int& count, const int&) { return reached(count); },
            [this](long, const int&, void*, const unsigned int& count, const int&, int*) { return reached(count); });
    }
    int reached(unsigned int count)
    {
        counts.push_back(count);
        return 5;
    }
    CDevNewConfig module{&g_Manager};
    std::vector<unsigned int> counts;
};

} // namespace

TEST(TypedConfigDispatch, StructureArrays)
{
    struct Case {
        const char* what;
        std::vector<uint32_t> sizes;
        unsigned int length;
        unsigned int result;
        unsigned int count; // reached with; 0: not reached
        const char* log;
    };
    const Case cases[] = {
        {"one 4-byte structure", {4}, 4, 5, 1, nullptr},
        {"100 bytes of 40: two, the rest ignored", {40, 40}, 100, 5, 2, nullptr},
        {"40, 40, 36 fail at index 2", {40, 40, 36}, 120, CLIENT_ERR_INVALID_PARAM, 0,
         "input struct size is less or equal to zero or not same to before in index 2"},
        {"3 bytes", {}, 3, CLIENT_ERR_INVALID_PARAM, 0, "input buffer size is less than sizeof(DWORD)"},
        {"a first size of 0", {0}, 8, CLIENT_ERR_BAD_SIZE, 0, "structSize less than zero"},
        {"a first size above the buffer", {64}, 40, CLIENT_ERR_INVALID_PARAM, 0, "nCnt is less or equal to Zero"},
        {"a first size negative as signed", {0x80000000u}, 0x80000000u, CLIENT_ERR_INVALID_PARAM, 0, "in index 0"},
    };
    ncfgtest::SdkLogFile log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The buffer is only as long as the caller says: a read past it is
        // caught by the address sanitizer (the last case says more than it
        // holds and must fail on its first size field alone).
        std::vector<unsigned char> buffer = sized(c.sizes, c.length > 4096 ? 8 : c.length);
        Recorder r(NET_EM_CFG_SNAP_MODE);
        log.fresh();
        EXPECT_EQ(c.result, static_cast<unsigned int>(r.module.GetConfig(kSomeLogin, NET_EM_CFG_SNAP_MODE, 0,
                                                                          buffer.data(), c.length, 1000)));
        EXPECT_EQ(c.count ? std::vector<unsigned int>{c.count} : std::vector<unsigned int>{}, r.counts);
        if (c.log) {
            const std::string lines = log.fresh();
            EXPECT_NE(std::string::npos, lines.find(c.log)) << lines;
        }
    }
}

TEST(TypedConfigDispatch, SizesOneToThreeNeverReadPastTheBuffer)
{
    for (uint32_t size = 1; size <= 3; ++size)
        for (unsigned int length = 4; length <= 12; ++length) {
            SCOPED_TRACE(testing::Message() << "dwSize " << size << " in " << length << " bytes");
            // Exactly `length` bytes on the heap, every byte the pattern of a
            // size field, so only a bound check can stop the walk.
            std::unique_ptr<unsigned char[]> buffer(new unsigned char[length]);
            for (unsigned int i = 0; i < length; ++i) buffer[i] = static_cast<unsigned char>(size);
            memcpy(buffer.get(), &size, sizeof size);
            Recorder r(NET_EM_CFG_RADAR);
            int restart = 0;
            // Room for one structure only: that one is counted; more always
            // fail at the second size field, which is read only when it fits.
            const bool one = length / size == 1;
            EXPECT_EQ(one ? 5u : CLIENT_ERR_INVALID_PARAM,
                      static_cast<unsigned int>(
                          r.module.SetConfig(kSomeLogin, NET_EM_CFG_RADAR, 0, buffer.get(), length, &restart, 1000)));
            EXPECT_EQ(one ? std::vector<unsigned int>{1} : std::vector<unsigned int>{}, r.counts);
        }
}

TEST(TypedConfigDispatch, ArgumentsAndTypes)
{
    ncfgtest::SdkLogFile log;
    CDevNewConfig module(&g_Manager);
    uint32_t one = 4;
    int restart = 0;
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, static_cast<unsigned int>(module.GetConfig(0, NET_EM_CFG_RADAR, 0, &one, 4, 1000)));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM,
              static_cast<unsigned int>(module.SetConfig(kSomeLogin, NET_EM_CFG_RADAR, 0, nullptr, 4, &restart, 1000)));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, static_cast<unsigned int>(module.GetConfig(kSomeLogin, NET_EM_CFG_RADAR, 0, &one, 0, 1000)));
    const std::string argumentLines = log.fresh();
    for (const char* line : {"input lLoginID is NULL", "input szInBuffer is NULL",
                             "input dwOutBufferSize is less than or equal 0"})
        EXPECT_NE(std::string::npos, argumentLines.find(line)) << line;

    // Types between the families: refused after the structure checks, so a
    // bad array is reported first.
    for (uint32_t type : {4u, 999u, 1008u, 1109u, 1204u, 1321u, 1400u, 1704u}) {
        SCOPED_TRACE(type);
        const auto t = static_cast<tagNET_EM_CFG_OPERATE_TYPE>(type);
        uint32_t zero = 0;
        EXPECT_EQ(CLIENT_ERR_BAD_SIZE, static_cast<unsigned int>(module.GetConfig(kSomeLogin, t, 0, &zero, 4, 1000)));
        uint64_t unequal[2] = {8, 4};
        EXPECT_EQ(CLIENT_ERR_INVALID_PARAM,
                  static_cast<unsigned int>(module.SetConfig(kSomeLogin, t, 0, unequal, 16, &restart, 1000)));
        log.fresh();
        EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, static_cast<unsigned int>(module.GetConfig(kSomeLogin, t, 0, &one, 4, 1000)));
        EXPECT_NE(std::string::npos, log.fresh().find("duzade don't support this operator " + std::to_string(type)));
    }

    // Sixty rows; only the stereo calibration has no write.
    unsigned int rows = 0;
    for (uint32_t type = 0; type < 2400; ++type) {
        tagCfgFuncInfo info;
        module.FindCfgFuncByCfgType(static_cast<tagNET_EM_CFG_OPERATE_TYPE>(type), info);
        if (!info.pfnGet) continue;
        ++rows;
        EXPECT_EQ(type != NET_EM_CFG_STEREO_CALIBRATE, static_cast<bool>(info.pfnSet)) << type;
    }
    EXPECT_EQ(60u, rows);
}

namespace {

// A device that answers the JSON-RPC probe, and nothing else.
std::vector<std::string> probeOnly(const devsdktest::ConfigRequest& r)
{
    if (r.command == 0xF6 && ncfgtest::methodOf(r.text) == "configManager.getConfig")
        return {devsdktest::jsonReplyPacket(r, R"({"result":false})")};
    return {};
}

} // namespace

TEST(TypedConfigDispatch, StereoCalibrationIsReadOnly)
{
    ncfgtest::Device d(probeOnly);
    ncfgtest::SdkLogFile log;
    uint32_t record[64] = {sizeof record};
    int restart = 3;
    EXPECT_EQ(CLIENT_ERR_NOT_SUPPORTED, static_cast<unsigned int>(d.module.SetConfig(d.sdk.device, NET_EM_CFG_STEREO_CALIBRATE, 0,
                                                                      record, sizeof record, &restart, 1000)));
    EXPECT_NE(std::string::npos, log.fresh().find("duzade don't support this operator 2100"));
    EXPECT_EQ(3, restart);
    // The read reaches its handler: it asks the device and goes its route
    // or says the device does not take the configuration.
    d.module.GetConfig(d.sdk.device, NET_EM_CFG_STEREO_CALIBRATE, 0, record, sizeof record, 1000);
    const std::string lines = log.fresh();
    EXPECT_EQ(std::string::npos, lines.find("duzade don't support")) << lines;
    EXPECT_TRUE(lines.find("call ConfigJsonInfo faild") != std::string::npos ||
                lines.find("The device is not support this config") != std::string::npos)
        << lines;
}

namespace {

// Answers the product definition with or without camera attributes.
devsdktest::ConfigResponder::Handler definition(bool cameraAttribute, int* asked)
{
    return [=](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF6) return {};
        const std::string method = ncfgtest::methodOf(r.text);
        if (method == "configManager.getConfig") return {devsdktest::jsonReplyPacket(r, R"({"result":false})")};
        if (method == "magicBox.factory.instance") return {devsdktest::jsonReplyPacket(r, R"({"result":7})")};
        if (method == "magicBox.destroy") return {devsdktest::jsonReplyPacket(r, R"({"result":true})")};
        if (method != "magicBox.getProductDefinition") return {};
        ++*asked;
        return {devsdktest::jsonReplyPacket(
            r, std::string(R"({"result":true,"params":{"definition":{"CameraAttribute":{"Support":)") +
                   (cameraAttribute ? "true" : "false") + "}}}}")};
    };
}

} // namespace

TEST(TypedConfigDispatch, CameraAttributeAnswerPerDevice)
{
    int askedWithout = 0, askedWith = 0;
    ncfgtest::Device without(definition(false, &askedWithout), {"magicBox.getProductDefinition"});
    ncfgtest::Device with(definition(true, &askedWith), {"magicBox.getProductDefinition"});
    CDevNewConfig& module = without.module;
    ncfgtest::SdkLogFile log;
    unsigned int flag = 1;
    EXPECT_EQ(1, module.isSupportCameraAttribute(without.sdk.device, &flag, 2000)) << log.fresh();
    EXPECT_EQ(0u, flag);
    ASSERT_EQ(1, module.isSupportCameraAttribute(with.sdk.device, &flag, 2000));
    EXPECT_EQ(1u, flag);
    // Asked once each; the first device keeps its own answer.
    flag = 1;
    ASSERT_EQ(1, module.isSupportCameraAttribute(without.sdk.device, &flag, 2000));
    EXPECT_EQ(0u, flag);
    EXPECT_EQ(1, askedWithout);
    EXPECT_EQ(1, askedWith);
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.isSupportCameraAttribute(0, &flag, 2000));
}

TEST(TypedConfigDispatch, RetryRuleAndTextProtocolCheck)
{
    ncfgtest::Device d([](const devsdktest::ConfigRequest&) { return std::vector<std::string>{}; });
    ncfgtest::SdkLogFile log;
    EXPECT_FALSE(d.module.isNeedTryWith2thProto(0, 0));
    EXPECT_TRUE(d.module.isNeedTryWith2thProto(d.sdk.device, static_cast<int>(0x80000002)));
    EXPECT_FALSE(d.module.isNeedTryWith2thProto(d.sdk.device, static_cast<int>(0x80000016)));
    EXPECT_NE(std::string::npos, log.fresh().find("No enough buffer to save json"));
    EXPECT_FALSE(d.module.isSupportF5Config(d.sdk.device, "Encode"));
    d.setAbility(30, 1); // the older text protocol
    EXPECT_TRUE(d.module.isSupportF5Config(d.sdk.device, "Encode"));
    EXPECT_FALSE(d.module.isSupportF5Config(d.sdk.device, "AudioInput"));
    d.setAbility(53, 1); // the method framework
    EXPECT_FALSE(d.module.isNeedTryWith2thProto(d.sdk.device, static_cast<int>(0x80000002)));
    EXPECT_NE(std::string::npos, log.fresh().find("Device config json err, but this device support framework!"));
}

TEST(TypedConfigDispatch, ThroughTheModuleToTheDevice)
{
    ncfgtest::TableDevice t;
    t.replies["ANY"] = R"({"result":false})";
    t.tables["AudioInputVolume"] = "35";
    t.writeRestart = 1;
    ncfgtest::Device d(t.handler());
    tagNET_AUDIOIN_VOLUME_INFO volume{sizeof volume, 0};
    ASSERT_EQ(0, d.module.GetConfig(d.sdk.device, NET_EM_CFG_AUDIOIN_VOLUME, 1, &volume, sizeof volume, 3000));
    EXPECT_EQ(35, volume.nVolume);
    volume.nVolume = 60;
    int restart = -5;
    ASSERT_EQ(0,
              d.module.SetConfig(d.sdk.device, NET_EM_CFG_AUDIOIN_VOLUME, 1, &volume, sizeof volume, &restart, 3000));
    EXPECT_EQ(0, restart) << "set to 0, the device's indication not handed on";
    const std::vector<std::string> sent = d.responder->requestsFor("configManager.setConfig");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(ncfgtest::requestIs(
        sent.back(),
        R"({"method":"configManager.setConfig","params":{"name":"AudioInputVolume","channel":1,"table":60}})"))
        << sent.back();

    // The OSD route reaches the device's "VideoWidget" table.
    t.tables["VideoWidget"] = R"({"CustomTitle":[{"EncodeBlend":true,"Text":"gate"},{"Text":"two"}]})";
    auto title = std::make_unique<tagNET_OSD_CUSTOM_TITLE>();
    *title = {};
    title->dwSize = sizeof(tagNET_OSD_CUSTOM_TITLE);
    title->emOsdBlendType = 1;
    ASSERT_EQ(0, d.module.GetConfig(d.sdk.device, NET_EM_CFG_OSD_CUSTOM_TITLE, 0, title.get(),
                                    sizeof(tagNET_OSD_CUSTOM_TITLE), 3000));
    EXPECT_EQ(2, title->nCustomTitleNum);
    EXPECT_STREQ("gate", title->stuCustomTitle[0].szText);
    EXPECT_EQ(1, title->stuCustomTitle[0].bEncodeBlend);
}
