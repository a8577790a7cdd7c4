// The device object as other modules hold it: its function table, reference
// count and close, its information codes and its channel registry.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"

using devsdktest::deviceInfo;

namespace {

CDvrDevice* newDevice(const char* ip = "10.1.2.3", const char* user = "admin", const char* password = "pw",
                      afk_dvrdevice_info info = deviceInfo())
{
    return new CDvrDevice(info, nullptr, ip, 37777, user, password, nullptr, nullptr, nullptr, 3, nullptr, 0, nullptr,
                          0);
}

struct DeviceHandle {
    explicit DeviceHandle(CDvrDevice* d = newDevice()) : device(d) {}
    ~DeviceHandle() { device->dev_decref(device); }
    CDvrDevice* device;
};

} // namespace

TEST(DvrDevice, FunctionTableForwardsToTheObject)
{
    DeviceHandle h;
    afk_device_s* d = h.device;
    EXPECT_EQ(nullptr, d->version(d));
    EXPECT_EQ(nullptr, d->manufactory(d));
    EXPECT_EQ(nullptr, d->product(d));
    EXPECT_STREQ("10.1.2.3", d->ip(d));
    EXPECT_EQ(37777, d->port(d));
    EXPECT_EQ(6, d->type(d));
    EXPECT_EQ(4, d->channelcount(d));
    EXPECT_EQ(4, d->alarminputcount(d));
    EXPECT_EQ(2, d->alarmoutputcount(d));
    EXPECT_EQ(-1, d->close(nullptr));
    EXPECT_EQ(0, d->close(d));
    EXPECT_EQ(1, d->dev_refvalue(d).value);
}

TEST(DvrDevice, CredentialsAndAddressAreBounded)
{
    const std::string longAddress(200, 'a');
    DeviceHandle withoutPassword(newDevice(longAddress.c_str(), "admin", nullptr));
    std::string user;
    withoutPassword.device->device_get_info(88, &user);
    EXPECT_EQ("", user);
    EXPECT_EQ(std::string(127, 'a'), withoutPassword.device->ip(withoutPassword.device));

    DeviceHandle full;
    full.device->device_get_info(88, &user);
    EXPECT_EQ("admin", user);
    // Only item 89 hands the login password out (for the web password reset).
    std::string password = "untouched";
    EXPECT_EQ(0, full.device->device_get_info(89, &password));
    EXPECT_EQ("pw", password);
    char text[16] = "untouched";
    EXPECT_EQ(-1, full.device->device_get_info(46, text));
    EXPECT_STREQ("untouched", text);
}

TEST(DvrDevice, ClosingKeepsTheObjectUntilTheLastRelease)
{
    CDvrDevice* device = newDevice();
    EXPECT_EQ(2, device->dev_addref(device)); // a module's call in progress
    EXPECT_EQ(0, device->close(device));      // logout
    EXPECT_EQ(0, device->close(device));      // closing twice is harmless
    EXPECT_EQ(1, device->dev_decref(device)); // the device list lets go
    int version = 7;
    EXPECT_EQ(0, device->set_info(device, 1, &version)); // still usable by the caller
    EXPECT_EQ(0, device->dev_decref(device));            // the caller's release destroys it (ASan watches)
}

TEST(DvrDevice, PlainInformationCodesReadBackWhatWasSet)
{
    DeviceHandle h;
    for (int code : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 24, 29, 31, 32, 33, 35, 37, 50, 51, 52, 63, 64, 72, 77,
                     78, 83, 90, 96, 100, 103, 104, 0, 84, 92}) {
        int value = 1000 + code;
        ASSERT_EQ(0, h.device->set_info(h.device, code, &value)) << code;
        int read = 0;
        ASSERT_EQ(0, h.device->get_info(h.device, code, &read)) << code;
        EXPECT_EQ(1000 + code, read) << code;
    }
}

TEST(DvrDevice, InformationCodeDefaultsAndRefusals)
{
    DeviceHandle h;
    int value = 0;
    const struct {
        int code;
        int expected;
    } defaults[] = {{3, -1}, {4, -1}, {32, -1}, {37, -1}, {50, -1}, {72, -1}, {97, 3}, {47, 4}, {45, 37777}, {19, 0}};
    for (const auto& row : defaults) {
        EXPECT_EQ(0, h.device->device_get_info(row.code, &value)) << row.code;
        EXPECT_EQ(row.expected, value) << row.code;
    }
    EXPECT_EQ(-1, h.device->device_get_info(1, nullptr));
    EXPECT_EQ(0, h.device->device_get_info(98, &value));
    EXPECT_EQ(static_cast<int>(0x90001004), h.device->device_set_info(98, &value));
    EXPECT_EQ(static_cast<int>(0x90001004), h.device->device_set_info(97, &value)); // read-only
    EXPECT_EQ(0, h.device->device_set_info(39, nullptr));
    EXPECT_EQ(-1, h.device->device_set_info(84, nullptr));
    EXPECT_EQ(-1, h.device->device_set_info(92, nullptr));
    // The state flags accumulate.
    int bits = 1;
    h.device->device_set_info(0, &bits);
    bits = 4;
    h.device->device_set_info(0, &bits);
    h.device->device_get_info(0, &value);
    EXPECT_EQ(5, value);
}

TEST(DvrDevice, AlarmStateCommandsWriteHalfWords)
{
    DeviceHandle h;
    uint32_t command = 0x30005;
    h.device->device_set_info(14, &command);
    command = 0x20007;
    h.device->device_set_info(14, &command);
    command = 768u * 0x20000 + 9; // beyond the table: nothing
    h.device->device_set_info(14, &command);
    uint32_t states[128] = {};
    h.device->device_get_info(14, states);
    EXPECT_EQ(0x00050007u, states[1]);
    EXPECT_EQ(0u, states[0]);
    EXPECT_EQ(0, h.device->device_get_info(26, reinterpret_cast<void*>(5)));
    EXPECT_NE(0, h.device->device_get_info(26, reinterpret_cast<void*>(22)));
}

TEST(DvrDevice, ServiceMethodsAndChannelValidity)
{
    DeviceHandle h;
    afk_service_method_list config{"configManager", {"configManager.getConfig"}};
    h.device->device_set_info(48, &config);
    afk_service_method_list unknown{"unknown", {"stale"}};
    h.device->device_get_info(48, &unknown);
    EXPECT_TRUE(unknown.lstMethods.empty());
    EXPECT_EQ(1, h.device->device_get_info(86, const_cast<char*>("configManager")));
    EXPECT_EQ(0, h.device->device_get_info(86, const_cast<char*>("unknown")));
    EXPECT_EQ(1, h.device->device_get_info(87, const_cast<char*>("configManager.getConfig")));
    EXPECT_EQ(0, h.device->device_get_info(87, const_cast<char*>("configManager.setConfig")));
    EXPECT_EQ(0, h.device->device_get_info(87, const_cast<char*>("")));
    afk_service_method_list system{"system", {"magicBox.reboot"}};
    h.device->device_set_info(48, &system);
    EXPECT_EQ(1, h.device->device_get_info(87, const_cast<char*>("magicBox.reboot")));

    int channel = 3;
    EXPECT_EQ(1, h.device->device_get_info(81, &channel));
    channel = 4;
    EXPECT_EQ(0, h.device->device_get_info(81, &channel));
    channel = -1;
    EXPECT_EQ(0, h.device->device_get_info(81, &channel));
    afk_special_channel special;
    special.vecEntries.push_back(static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(-1)) << 32));
    h.device->device_set_info(80, &special);
    EXPECT_EQ(1, h.device->device_get_info(81, &channel));
}

TEST(DvrDevice, ReceivedByteStatistics)
{
    DeviceHandle h;
    EXPECT_EQ(0u, h.device->statisc());
    h.device->statiscing(100); // statistics off: not counted
    h.device->startstatisc();
    h.device->statiscing(100);
    h.device->statiscing(23);
    EXPECT_EQ(123u, h.device->statisc());
    h.device->statiscing(5);
    EXPECT_EQ(0u, h.device->statisc());
}

TEST(DvrDevice, RegistryRefusesDuplicatesAndUnsupportedKinds)
{
    DeviceHandle h;
    afk_device_s* d = h.device;
    int error = 0;
    afk_channel_s* statistics = d->open_channel(d, 9, nullptr, &error);
    ASSERT_NE(nullptr, statistics);
    EXPECT_EQ(0, error);
    EXPECT_EQ(nullptr, d->open_channel(d, 9, nullptr, &error));
    EXPECT_EQ(static_cast<int>(0x90001003), error);
    for (int kind : {13, 16, 29, 67, 0, 69}) {
        EXPECT_EQ(nullptr, d->open_channel(d, kind, nullptr, &error)) << kind;
        EXPECT_EQ(static_cast<int>(0x90001004), error) << kind;
        EXPECT_EQ(nullptr, d->get_channel(d, kind, 0, 0)) << kind;
    }
    EXPECT_EQ(nullptr, d->get_channel(d, 17, 4, 0)); // beyond the capture slots
    afk_channel_s* found = d->get_channel(d, 9, 0, 0);
    EXPECT_EQ(statistics, found);
    found->decRef(found);

    // The statistics channel reads and restarts the device's count.
    h.device->startstatisc();
    h.device->statiscing(40);
    EXPECT_EQ(40, statistics->get_info(statistics, 0, nullptr));
    EXPECT_EQ(0, statistics->close(nullptr));
    EXPECT_EQ(1, statistics->close(statistics)); // closes and releases: the channel is gone
    EXPECT_EQ(nullptr, d->get_channel(d, 9, 0, 0));
}

TEST(DvrDevice, InvalidChannelNumbersAreRefusedBeforeAnyPacket)
{
    DeviceHandle h;
    afk_device_s* d = h.device;
    afk_download_channel_param_s download{};
    download.info.ch = 9;
    int error = 0;
    EXPECT_EQ(nullptr, d->open_channel(d, 3, &download, &error));
    EXPECT_EQ(static_cast<int>(0x90001002), error);
    afk_upgrade_channel_param_s upgrade{};
    upgrade.nUpgradeMode = -1;
    error = 5;
    EXPECT_EQ(nullptr, d->open_channel(d, 4, &upgrade, &error));
    EXPECT_EQ(0, error);
}

TEST(DvrDevice, DeviceObjectsByType)
{
    const struct {
        int type;
        bool made;
    } cases[] = {{6, true}, {12, true}, {15, true}, {51, true}, {53, true}, {60, true}, {64, true},
                 {1, false}, {5, false}, {13, false}, {14, true}, {52, false}, {54, false}, {61, false}, {99, false}};
    for (const auto& c : cases) {
        afk_device_s* device = create_dvr_device(deviceInfo(c.type), nullptr, "1.2.3.4", 1, "u", "p", nullptr, nullptr,
                                                 nullptr, 0, nullptr, 0, nullptr, 0);
        EXPECT_EQ(c.made, device != nullptr) << c.type;
        if (device) device->dev_decref(device);
    }
}
