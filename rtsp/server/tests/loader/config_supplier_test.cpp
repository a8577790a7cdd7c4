// The configuration supplier against the device's configuration manager:
// the default tables, first records and later changes, the multicast
// checks, and the loader following a new "RTSP" port.
#include "DeviceStandIns.h"
#include "FakeMedia.h"

#include "StreamApp/ConfigSupplier.h"
#include "StreamApp/InterDefs.h"
#include "StreamApp/RtspServiceLoader.h"

#include "../LoopbackPorts.h"

#include <gtest/gtest.h>
#include <json/json.h>


using namespace Velkor;
using namespace Velkor::StreamApp;

namespace {
// What an observer saw, by name.
struct Seen {
    void observe(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record)
    {
        names.push_back(name);
        records.push_back(record);
    }
    template <class T>
    const T* last() const
    {
        return records.empty() ? nullptr : dynamic_cast<const T*>(records.back().get());
    }
    std::vector<std::string> names;
    std::vector<Memory::TSharedPtr<IConfigItems>> records;
};

Json::Value parse(const std::string& text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

struct Supplier : ::testing::Test {
    void SetUp() override { StandIn::install(); }
    void TearDown() override
    {
        if (supplier == nullptr) {
            return;
        }
        supplier->destoryConfigSupplier();
        EXPECT_EQ(config().callbackCount(sm_Rtsp) + config().callbackCount(sm_Multicast) +
                      config().callbackCount(sm_RemoteChannel) + config().callbackCount(sm_Encode),
                  0u);
    }
    static StandIn::ConfigManager& config() { return StandIn::ConfigManager::instance(); }
    void make()
    {
        supplier = CConfigSupplier::createConfigSupplier();
        ASSERT_NE(supplier, nullptr);
    }
    void observe(const char* name) { ASSERT_EQ(supplier->registerConfigObserver(name, observer()), 0); }
    CConfigSupplier::Observer observer() { return CConfigSupplier::Observer(&Seen::observe, &seen); }

    CConfigSupplier* supplier = nullptr;
    Seen seen;
};

} // namespace

TEST(SupplierWithoutDevice, FirstCreationFailsAndLaterOnesWriteNothing)
{
    StandIn::uninstall();
    EXPECT_EQ(CConfigSupplier::createConfigSupplier(), nullptr);
    StandIn::install();
    CConfigSupplier* supplier = CConfigSupplier::createConfigSupplier();
    ASSERT_NE(supplier, nullptr);
    Json::Value table;
    EXPECT_FALSE(StandIn::ConfigManager::instance().getDefault(sm_Rtsp, table));
    supplier->destoryConfigSupplier();
}

TEST_F(Supplier, DefaultTablesFollowTheDeviceEncoders)
{
    FakeMedia::Device device(2, 0);
    make();
    Json::Value rtsp;
    ASSERT_TRUE(config().getDefault(sm_Rtsp, rtsp));
    EXPECT_EQ(rtsp, parse(R"({"Enable":true,"Port":554,"RTP":{"StartPort":20000,"EndPort":40000}})"));
    Json::Value multicast;
    ASSERT_TRUE(config().getDefault(sm_Multicast, multicast));
    ASSERT_EQ(multicast["TS"].size(), 6u);
    for (Json::ArrayIndex k = 0; k < 6; ++k) {
        EXPECT_EQ(multicast["TS"][k]["Port"].asInt(), int(20000 + 16 * k));
        EXPECT_EQ(multicast["TS"][k]["Channel"].asInt(), int(k / 3));
        EXPECT_EQ(multicast["RTP"][k]["Port"].asInt(), int(40000 + 16 * k));
    }
    EXPECT_EQ(multicast["TS"][4]["StreamType"].asString(), "Extra1");
    EXPECT_FALSE(multicast["TS"][0]["Enable"].asBool());
    EXPECT_TRUE(multicast["RTP"][0]["Enable"].asBool());
}

TEST_F(Supplier, NamesStartWithTheirRecordAndFollowChanges)
{
    make();
    config().putConfig(sm_Rtsp, parse(R"({"Enable":true,"Port":8554})"));
    for (const char* name : {sm_Rtsp, sm_UserGlobal, sm_RemoteChannel, "NoSuchTable"}) {
        observe(name);
    }
    EXPECT_EQ(supplier->initConfig(sm_Rtsp), 0);
    ASSERT_NE(seen.last<CRtspConfig>(), nullptr);
    EXPECT_EQ(seen.last<CRtspConfig>()->port, 8554);
    EXPECT_EQ(supplier->initConfig("NoSuchTable"), 0);
    EXPECT_EQ(supplier->initConfig(sm_Qos), -1);

    // No UserGlobal table: the ONVIF check is off and nothing is attached.
    EXPECT_EQ(supplier->initConfig(sm_UserGlobal), 0);
    ASSERT_NE(seen.last<CUserGlobalConfig>(), nullptr);
    EXPECT_FALSE(seen.last<CUserGlobalConfig>()->onvifLoginCheck);
    EXPECT_EQ(config().callbackCount(sm_UserGlobal), 0u);

    // No RemoteChannel table: nothing delivered yet, the first stored one is.
    const size_t before = seen.names.size();
    EXPECT_EQ(supplier->initConfig(sm_RemoteChannel), 0);
    EXPECT_EQ(seen.names.size(), before);
    EXPECT_TRUE(config().setConfig(sm_RemoteChannel, parse(R"([{"Enable":true,"Device":"d","Channel":2}])")));
    ASSERT_NE(seen.last<CRemoteChannelsConfig>(), nullptr);
    EXPECT_EQ(seen.last<CRemoteChannelsConfig>()->channels.at(0).channel, 2);

    EXPECT_TRUE(config().setConfig(sm_Rtsp, parse(R"({"Port":9554})")));
    EXPECT_EQ(seen.last<CRtspConfig>()->port, 9554);
    // Without an observer a change is dropped.
    EXPECT_EQ(supplier->unregisterConfigObserver(sm_Rtsp, observer()), 0);
    EXPECT_EQ(supplier->unregisterConfigObserver(sm_Rtsp, observer()), -1);
    EXPECT_EQ(supplier->registerConfigObserver("", observer()), -1);
    const size_t after = seen.names.size();
    EXPECT_TRUE(config().setConfig(sm_Rtsp, parse(R"({"Port":7554})")));
    EXPECT_EQ(seen.names.size(), after);
}

TEST_F(Supplier, MulticastTablesAreCheckedBeforeTheDeviceTakesThem)
{
    make();
    observe(sm_Multicast);
    EXPECT_EQ(supplier->initConfig(sm_Multicast), 0);
    const struct {
        const char* address;
        int port;
        bool accepted;
    } cases[] = {{"239.0.0.1", 1025, true}, {"239.0.0.1", 65534, true}, {"239.0.0.1", 1024, false},
                 {"239.0.0.1", 65535, false}, {"192.168.1.5", 30000, false}, {"ff02::1", 30000, true},
                 {"fe80::1", 30000, false}, {"ff02::1%bogus.example", 30000, false}, {"not-an-address", 30000, false}};
    for (const auto& c : cases) {
        Json::Value table;
        table["UDP"][0]["MulticastAddr"] = c.address;
        table["UDP"][0]["Port"] = c.port;
        EXPECT_EQ(config().setConfig(sm_Multicast, table), c.accepted) << c.address << ":" << c.port;
    }
    ASSERT_NE(seen.last<CMulticastConfig>(), nullptr);
    EXPECT_EQ(seen.last<CMulticastConfig>()->m_udp_multicast.at(0).multicastAddr, "ff02::1");
    EXPECT_FALSE(CConfigSupplier::isValidMulticastAddress(nullptr));
}

TEST_F(Supplier, EncodeDeliversOneRecordPerChannelOrTheChosenOne)
{
    FakeMedia::Device device(3, 0);
    make();
    config().putConfig(sm_Encode, parse(R"([{"MainFormat":[{"VideoEnable":true}]},{},{},{}])"));
    observe(sm_Encode);
    EXPECT_EQ(supplier->initConfig(sm_Encode), 0);
    ASSERT_EQ(seen.names.size(), 3u);
    EXPECT_EQ(seen.last<CEncodeConfig>()->channel, 2);
    EXPECT_EQ(supplier->setStreamSourceChannel(-1), -1);
    EXPECT_EQ(supplier->setStreamSourceChannel(2), 0);
    EXPECT_TRUE(config().setConfig(sm_Encode, parse("[{},{},{}]")));
    ASSERT_EQ(seen.names.size(), 4u);
    EXPECT_EQ(seen.last<CEncodeConfig>()->channel, 2);
}

TEST_F(Supplier, ANewRtspPortMovesTheListener)
{
    const unsigned short first = LoopbackPorts::FreePort();
    Json::Value rtsp;
    rtsp["Enable"] = true;
    rtsp["Port"] = first;
    config().putConfig(sm_Rtsp, rtsp);
    config().putConfig(sm_Ntp, parse(R"({"TimeZone":20})"));
    config().putConfig(sm_Encode, parse("[]"));
    CRtspServiceLoader* loader = CRtspServiceLoader::instance();
    int basic = 1;
    for (auto item : {RtspRuvConfigRtspAuthType, RtspRuvConfigRtspOverHttpAuthType, RtspRuvConfigOnvifAuthType}) {
        ASSERT_EQ(loader->setConfig(item, &basic), 0);
    }
    ASSERT_EQ(loader->startRtspRuv(554), 0);
    EXPECT_TRUE(LoopbackPorts::Connects(first));
    EXPECT_EQ(loader->sessionConfigSnapshot().m_time_zone, 20);
    const unsigned short second = LoopbackPorts::FreePort();
    rtsp["Port"] = second;
    ASSERT_TRUE(config().setConfig(sm_Rtsp, rtsp));
    EXPECT_TRUE(LoopbackPorts::Connects(second));
    EXPECT_FALSE(LoopbackPorts::Connects(first));
    loader->stop(true);
}
