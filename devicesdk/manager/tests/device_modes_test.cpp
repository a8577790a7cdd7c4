// Usage modes into device options, and the user's rights from the device's
// user list.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "ManagerTestSupport.h"
#include "devicesdk/LiveViewSdk.h"
#include "manager/DeviceModes.h"

namespace {

// A listed device that keeps the values of the options set on it.
struct ModeDevice : mgrtest::DeviceDouble {
    ModeDevice()
    {
        channelcount = [](afk_device_s*) { return 4; };
        get_info = [](afk_device_s*, int code, void* data) -> int64_t {
            if (code == 21 && data) strcpy(static_cast<char*>(data), "Guard");
            return 0;
        };
        set_info = [](afk_device_s* d, int code, void* data) {
            auto* self = static_cast<ModeDevice*>(d);
            const size_t size = code == 20 ? 80 : code == 2 || code == 84 ? 8 : 4;
            const auto* bytes = static_cast<const unsigned char*>(data);
            self->options[code] = std::vector<unsigned char>(bytes, bytes + size);
            return 0;
        };
    }
    int value(int option) const
    {
        int v = 0;
        memcpy(&v, options.at(option).data(), 4);
        return v;
    }
    std::map<int, std::vector<unsigned char>> options;
};

int indexOf(const char* name)
{
    for (int i = 0; i < kRightCount; ++i)
        if (strcmp(RightName(i), name) == 0) return i;
    return -1;
}

bool guardHoldsMonitor01(afk_device_s*, DeviceUserInfo& info, int)
{
    info.rights = {{1, "monitor_01"}, {2, "Monitor_02"}, {3, "Shutdown"}, {4, "NoSuchRight"}};
    info.users = {{"admin", {1, 2, 3}}, {"guard", {1}}};
    return true;
}

} // namespace

TEST(DevSdkDeviceModes, ModesWriteTheirOptions)
{
    devsdktest::CoreManager manager;
    ModeDevice device;
    manager.AddDevice(&device);
    const long handle = reinterpret_cast<long>(&device);

    EXPECT_TRUE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_OWN_SOUND, nullptr));
    EXPECT_EQ(1, device.value(7));
    int encode[] = {14, 16, 8000};
    EXPECT_TRUE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_ENCODE, encode));
    EXPECT_EQ((std::vector<unsigned char>{14, 0, 16, 0, 0x40, 0x1f, 0, 0}), device.options[2]);

    int channel = 3;
    EXPECT_TRUE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_CHANNEL, &channel));
    EXPECT_EQ(3, device.value(31));
    channel = 4; // equal to the channel count
    EXPECT_FALSE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_CHANNEL, &channel));
    EXPECT_EQ(0x80000007u, manager.GetLastError());

    // Mode 7 writes as many options as its size covers.
    const struct {
        uint32_t size;
        std::vector<int> written;
    } sized[] = {{8, {64}}, {12, {64, 31}}, {16, {64, 31, 92}}};
    for (const auto& c : sized) {
        device.options.clear();
        uint32_t record[4] = {c.size, 1, 2, 3};
        EXPECT_TRUE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_SPEAK, record)) << c.size;
        std::vector<int> written;
        for (const auto& o : device.options) written.push_back(o.first);
        std::vector<int> expected = c.written;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, written) << c.size;
    }
    uint32_t tooSmall[4] = {3, 1, 2, 3};
    EXPECT_FALSE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_SPEAK, tooSmall));

    tagNET_TALK_TRANSFER_PARAM transfer{sizeof transfer, 1};
    EXPECT_TRUE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_TRANSFER, &transfer));
    EXPECT_EQ((std::vector<unsigned char>{8, 0, 0, 0, 1, 0, 0, 0}), device.options[84]);

    for (int invalid : {9, 12, 99}) {
        EXPECT_FALSE(manager.SetDeviceMode(handle, invalid, &channel)) << invalid;
        EXPECT_EQ(0x80000007u, manager.GetLastError()) << invalid;
    }
    EXPECT_FALSE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_RECORD_QUERY, nullptr));
    ModeDevice stranger;
    EXPECT_FALSE(manager.SetDeviceMode(reinterpret_cast<long>(&stranger), CLIENT_DEVMODE_TALK_OWN_SOUND, nullptr));
    EXPECT_EQ(0x80000004u, manager.GetLastError());
    manager.DeleteDevice(&device);
}

TEST(DevSdkDeviceModes, RightsFollowTheUsersList)
{
    devsdktest::CoreManager manager;
    ModeDevice device;
    manager.AddDevice(&device);
    const long handle = reinterpret_cast<long>(&device);
    int selector = 0;
    EXPECT_TRUE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_USER_RIGHTS, &selector));
    EXPECT_EQ(std::vector<unsigned char>(80, 1), device.options[20]);

    manager.SetUserInfoQuery(&guardHoldsMonitor01);
    selector = 1;
    EXPECT_TRUE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_USER_RIGHTS, &selector));
    std::vector<unsigned char> expected(80, 1);
    expected[indexOf("Monitor_02")] = 0;
    expected[indexOf("Shutdown")] = 0;
    EXPECT_EQ(expected, device.options[20]);
    selector = 2;
    EXPECT_FALSE(manager.SetDeviceMode(handle, CLIENT_DEVMODE_USER_RIGHTS, &selector));
    manager.DeleteDevice(&device);
}
