// What a login tells about the device, from the configuration module's
// answers (attribute, serial number, disks; mobile mode skips all but the
// serial number), and the ability record stored only when whole.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DeviceInfoFields.h"
#include "ManagerTestSupport.h"
#include "manager/Manager.h"

using mgrtest::DeviceDouble;

namespace {

int attributes(long, int* inputs, int* outputs, int)
{
    *inputs = 16;
    *outputs = 8;
    return 0;
}

std::string g_serial;
std::vector<char> g_disks;
int systemInfo(long, int type, char* buffer, int size, int* length, int)
{
    const std::string reply = type == 7 ? g_serial : std::string(g_disks.begin(), g_disks.end());
    const int n = std::min(static_cast<int>(reply.size()), size);
    memcpy(buffer, reply.data(), static_cast<size_t>(n));
    *length = n;
    return 0;
}

std::vector<char> diskReply(uint32_t disks, size_t length)
{
    std::vector<char> reply(length, 0);
    memcpy(reply.data(), &disks, std::min(sizeof disks, length));
    return reply;
}

int g_abilityLength = 0;
int ability(long, int type, char* buffer, int, int* length, int)
{
    EXPECT_EQ(26, type);
    buffer[0] = 'A';
    *length = g_abilityLength;
    return 0;
}

} // namespace

TEST(DevSdkDeviceInfo, DiskCountOnlyForExactLengths)
{
    const struct {
        uint32_t disks;
        size_t length;
        int expected;
    } cases[] = {{2, 144 + 96, 2},   {2, 288 + 96, 2}, {0, 144, 0},    {0, 288, 0},
                 {2, 144 + 95, -1},  {129, 288 + 129 * 48, -1},        {128, 288 + 128 * 48, 128},
                 {3, 200, -1},       {1, 2, -1}};
    for (const auto& c : cases) {
        const std::vector<char> reply = diskReply(c.disks, c.length);
        EXPECT_EQ(c.expected, DiskCountOfReply(reply.data(), static_cast<int>(reply.size())))
            << c.disks << " disks in " << c.length;
    }
}

TEST(DevSdkDeviceInfo, FromTheConfigurationModule)
{
    devsdktest::CoreManager manager;
    manager.ModuleHooks().QueryAttribute = &attributes;
    manager.ModuleHooks().QuerySystemInfo = &systemInfo;
    DeviceDouble device;
    g_serial = std::string(60, 's');
    g_disks = diskReply(3, 144 + 3 * 48);
    NET_DEVICEINFO_Ex ex{};
    EXPECT_EQ(0, manager.GetDeviceInfo(&device, &ex, 1000));
    EXPECT_EQ(16, ex.nAlarmInPortNum);
    EXPECT_EQ(8, ex.nAlarmOutPortNum);
    EXPECT_EQ(std::string(47, 's'), reinterpret_cast<char*>(ex.sSerialNumber));
    EXPECT_EQ(3, ex.nDiskNum);
    EXPECT_EQ(5, ex.nDVRType);
    EXPECT_EQ(4, ex.nChanNum);
    NET_DEVICEINFO older{};
    EXPECT_EQ(0, manager.GetDeviceInfo(&device, &older, 1000));
    EXPECT_EQ(std::string(31, 's'), reinterpret_cast<char*>(older.sSerialNumber));
    EXPECT_EQ(3, older.byDiskNum);

    // Mobile mode: the serial number only.
    int on = 1;
    manager.SetOptimizeMode(EM_OPT_TYPE_MOBILE_V1, &on);
    NET_DEVICEINFO_Ex mobile{};
    EXPECT_EQ(0, manager.GetDeviceInfo(&device, &mobile, 1000));
    EXPECT_EQ(0, mobile.nAlarmInPortNum);
    EXPECT_EQ(0, mobile.nDiskNum);
    EXPECT_EQ(std::string(47, 's'), reinterpret_cast<char*>(mobile.sSerialNumber));

    // Without the module: the device object's own counts, no serial number.
    devsdktest::CoreManager bare;
    NET_DEVICEINFO_Ex plain{};
    plain.nDiskNum = 9;
    EXPECT_EQ(0, bare.GetDeviceInfo(&device, &plain, 1000));
    EXPECT_EQ(2, plain.nAlarmInPortNum);
    EXPECT_EQ(1, plain.nAlarmOutPortNum);
    EXPECT_EQ(9, plain.nDiskNum);
    EXPECT_EQ(0, plain.sSerialNumber[0]);
}

TEST(DevSdkDeviceInfo, AbilityStoredOnlyWhole)
{
    devsdktest::CoreManager manager;
    manager.ModuleHooks().GetDevFunctionInfo = &ability;
    for (const auto& c : {std::make_pair(2048, true), std::make_pair(2047, false)}) {
        DeviceDouble device;
        g_abilityLength = c.first;
        manager.GetDevAbility(&device);
        const std::vector<int> requests = device.requests();
        EXPECT_EQ(c.second, std::find(requests.begin(), requests.end(), 59) != requests.end()) << c.first;
    }
}
