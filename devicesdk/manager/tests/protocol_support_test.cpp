// The protocol choice per device: the JSON-RPC probe and its cached verdict,
// and the choice by device type, ability record and the matrix module's
// lists, against a device double.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "manager/Manager.h"

using mgrtest::DeviceDouble;

namespace {

// A double with a device type, a channel count and an ability record.
class AbleDevice : public DeviceDouble {
public:
    AbleDevice(int deviceType, int channels) : m_type(deviceType), m_channels(channels)
    {
        base = get_info;
        get_info = [](afk_device_s* d, int code, void* data) -> int64_t {
            auto* self = static_cast<AbleDevice*>(d);
            if (code == 59) {
                memcpy(data, self->ability, sizeof self->ability);
                return 0;
            }
            if (code == 72 && data && !self->known) {
                *static_cast<int*>(data) = -1;
                return 0;
            }
            return self->base(d, code, data);
        };
        set_info = [](afk_device_s* d, int code, void* data) {
            auto* self = static_cast<AbleDevice*>(d);
            if (code == 72) {
                self->known = true;
                self->setInfo(72, *static_cast<int*>(data));
            }
            return 0;
        };
        type = [](afk_device_s* d) { return static_cast<AbleDevice*>(d)->m_type; };
        channelcount = [](afk_device_s* d) { return static_cast<AbleDevice*>(d)->m_channels; };
    }
    void setWord(int offset, uint32_t value) { memcpy(ability + offset, &value, sizeof value); }
    long handle() { return reinterpret_cast<long>(static_cast<afk_device_s*>(this)); }
    unsigned char ability[2048] = {};
    bool known = false;

private:
    int64_t (*base)(afk_device_s*, int, void*);
    int m_type;
    int m_channels;
};

int g_probes = 0;
int g_probeAnswer = 0;
std::string g_probeText;
int probe(CManager&, long, const char* request, unsigned int, char*, int size, int*, int)
{
    ++g_probes;
    g_probeText = request;
    EXPECT_EQ(512, size);
    return g_probeAnswer;
}
bool listed(CManager&, long, const char*, int) { return true; }
bool unlisted(CManager&, long, const char*, int) { return false; }
bool methodListed(CManager&, long, const char*, int, const char*) { return true; }
bool textConfig(const char*) { return true; }

} // namespace

TEST(DevSdkProtocolSupport, ProbeOnceAndCache)
{
    devsdktest::CoreManager manager;
    manager.ModuleHooks().SysConfigInfo_Json = &probe;
    const struct {
        int answer;
        int supported;
    } cases[] = {{0, 1}, {static_cast<int>(0x80000002), 0}, {static_cast<int>(0x80000005), 0},
                 {static_cast<int>(0x80000007), 0}, {static_cast<int>(0x80000015), 1}};
    for (const auto& c : cases) {
        AbleDevice device(5, 4);
        device.setInfo(5, 9);
        g_probes = 0;
        g_probeAnswer = c.answer;
        EXPECT_EQ(c.supported, manager.IsSupportF6(device.handle(), 1000)) << std::hex << c.answer;
        EXPECT_EQ(c.supported, manager.IsSupportF6(device.handle(), 1000));
        EXPECT_EQ(1, g_probes) << "the verdict is not asked again";
    }
    DuzADE::Json::Value probeJson;
    ASSERT_TRUE(DuzADE::Json::ReadText(g_probeText.c_str(), g_probeText.size(), probeJson));
    EXPECT_EQ("configManager.getConfig", probeJson["method"].asString());
    EXPECT_EQ("ANY", probeJson["params"]["name"].asString());
    EXPECT_EQ(20, probeJson["id"].asInt() & 0xFF);
    EXPECT_EQ(9, probeJson["session"].asInt());
    EXPECT_EQ(std::string::npos, g_probeText.find(' ')) << "written compactly";
    EXPECT_EQ(0, manager.IsSupportF6(0, 1000));
}

TEST(DevSdkProtocolSupport, ChoiceByTypeAbilityAndLists)
{
    devsdktest::CoreManager manager;
    manager.ModuleHooks().SysConfigInfo_Json = &probe;
    // The lists come from the test, not from a matrix module asking the double.
    manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::unique_ptr<IManagerModule>(new CStubModule(false)));
    EXPECT_EQ(-1, manager.QuerySupportProtocol(0, 0, 1000, nullptr, "X"));

    // Known JSON-RPC type: the push configuration needs no probe.
    AbleDevice box(34, 4);
    g_probes = 0;
    EXPECT_EQ(2, manager.QuerySupportProtocol(box.handle(), 0, 1000, nullptr, "MobilePushNotificationCfg"));
    EXPECT_EQ(0, g_probes);

    g_probeAnswer = static_cast<int>(0x80000005); // devices below answer no JSON-RPC
    struct Case {
        int type, channels, kind;
        uint32_t word120, word212;
        unsigned char byte184;
        bool member, f5;
        int expected;
    };
    const Case cases[] = {
        {5, 4, 0, 0, 0, 0, false, false, 0},   // nothing speaks for either protocol
        {5, 4, 0, 0x2, 0, 0, false, false, 2}, // ability word bit 1
        {5, 4, 0, 0, 0, 0x4, false, false, 2}, // ability byte bit 2
        {5, 20, 0, 0, 0, 0, false, true, 1},   // many channels, a text configuration
        {5, 4, 0, 0x1, 0, 0, false, false, 0}, // bit 0, not a text configuration
        {28, 4, 0, 0, 0, 0, false, true, 1},   // type 28's text configurations
        {5, 4, 0, 0, 1, 0, true, false, 1},    // method list, but no JSON-RPC
        {5, 4, 1, 0x2, 0, 0, false, false, 0}, // kind 1
        {5, 4, 7, 0, 1, 0, false, false, 2},   // a listed method
        {5, 4, 7, 0, 0, 0, false, false, 0},   // no list, no JSON-RPC
        {34, 4, 0, 0, 1, 0, true, false, 2},   // JSON-RPC and a listed member
        {34, 4, 0, 0, 1, 0, false, false, 1},  // JSON-RPC, member not listed
        {34, 4, 7, 0, 0, 0, false, false, 2},  // JSON-RPC without a list
    };
    for (const Case& c : cases) {
        AbleDevice device(c.type, c.channels);
        device.setWord(120, c.word120);
        device.setWord(212, c.word212);
        device.ability[184] = c.byte184;
        manager.ModuleHooks().IsConfigMember = c.member ? &listed : &unlisted;
        manager.ModuleHooks().IsF5Config = c.f5 ? &textConfig : ManagerModuleHooks().IsF5Config;
        manager.ModuleHooks().IsMethodSupported = &methodListed;
        EXPECT_EQ(c.expected, manager.QuerySupportProtocol(device.handle(), c.kind, 1000, "a.b", "Cfg"))
            << "type " << c.type << " kind " << c.kind << " word120 " << c.word120;
    }
}

// Without a test's hook the probe is a real JSON-RPC request to the device,
// sent by the JSON configuration module: a device that answers, even with an
// error, speaks JSON-RPC; one that stays silent does not.
TEST(DevSdkProtocolSupport, ProbeReachesTheDeviceThroughTheJsonModule)
{
    for (bool answers : {true, false}) {
        mgrtest::LoggedIn d;
        ASSERT_NE(nullptr, d.device);
        const long login = reinterpret_cast<long>(d.device);
        auto verdict = std::async(std::launch::async, [&] { return d.manager.IsSupportF6(login, 1500); });
        // Other modules' questions (the method list) may come first; they are refused.
        devsdktest::FakeDevice::JsonRequest probe;
        for (int i = 0; i < 5; ++i) {
            probe = d.fake.readJsonRequest();
            if (!probe.ok || probe.json.find("\"configManager.getConfig\"") != std::string::npos) break;
            d.fake.sendJsonReply(probe, "{\"result\":false}");
        }
        ASSERT_TRUE(probe.ok) << "no probe";
        EXPECT_NE(std::string::npos, probe.json.find("\"ANY\"")) << probe.json;
        if (answers) d.fake.sendJsonReply(probe, "{\"result\":false,\"error\":{\"code\":268894209}}");
        EXPECT_EQ(answers ? 1 : 0, verdict.get()) << (answers ? "answering" : "silent");
    }
}

// The older text protocol's configuration names are the JSON module's list.
TEST(DevSdkProtocolSupport, OlderProtocolNamesComeFromTheJsonModule)
{
    devsdktest::CoreManager manager;
    EXPECT_TRUE(manager.ModuleHooks().IsF5Config("Record"));
    EXPECT_TRUE(manager.ModuleHooks().IsF5Config("Ptz"));
    EXPECT_FALSE(manager.ModuleHooks().IsF5Config("MobilePushNotificationCfg"));
}
