// What a login reports of the device through the configuration module: the
// attribute record's alarm counts, the serial number and the disk count,
// asked of the stand-in device before the function list.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <future>
#include <string>

#include "FakeDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;

namespace {

struct Login {
    afk_device_s* device = nullptr;
    NET_DEVICEINFO_Ex info{};
    std::vector<int> described;
};

Login logIn(CManager& manager, const FakeDevice::Description& description)
{
    FakeDevice fake;
    fake.setDescription(description);
    Login login;
    login.info.nDiskNum = 77;
    int error = -1;
    auto done = std::async(std::launch::async, [&] {
        return manager.Login_DevEx2("127.0.0.1", fake.port(), "admin", "secret", 0, nullptr, &login.info, &error,
                                    nullptr, 4);
    });
    // Four channels, device type 5, two alarm inputs and one output in the login reply.
    fake.serveLogin(makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
    login.device = done.get();
    login.described = fake.describedQueries();
    if (login.device) manager.Logout_Dev(reinterpret_cast<long>(login.device));
    return login;
}

} // namespace

TEST(LoginDescription, AttributeSerialAndDisksFromTheDevice)
{
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    std::string attributes(32, '\0');
    attributes[4] = 6;
    attributes[5] = 3;
    std::string disks(144 + 2 * 48, '\0');
    disks[0] = 2;
    const Login told = logIn(manager, {attributes, "SN-0042", disks});
    ASSERT_NE(nullptr, told.device);
    EXPECT_EQ((std::vector<int>{1, 7, 2}), told.described) << "attribute, serial number, disks, in that order";
    EXPECT_EQ(6, told.info.nAlarmInPortNum);
    EXPECT_EQ(3, told.info.nAlarmOutPortNum);
    EXPECT_STREQ("SN-0042", reinterpret_cast<const char*>(told.info.sSerialNumber));
    EXPECT_EQ(2, told.info.nDiskNum);

    // A serial number filling the field is cut, a disk answer of the wrong length leaves the count.
    disks.resize(144 + 2 * 48 - 1);
    const Login cut = logIn(manager, {attributes, std::string(60, 's'), disks});
    ASSERT_NE(nullptr, cut.device);
    EXPECT_EQ(0, cut.info.sSerialNumber[0]) << "a reply longer than the field is refused whole";
    EXPECT_EQ(77, cut.info.nDiskNum);

    // A device that refuses all three: the login's own counts, no serial number, the disks untouched.
    const Login refused = logIn(manager, {});
    ASSERT_NE(nullptr, refused.device);
    EXPECT_EQ((std::vector<int>{1, 7, 2}), refused.described);
    EXPECT_EQ(0, refused.info.sSerialNumber[0]);
    EXPECT_EQ(77, refused.info.nDiskNum);
    EXPECT_EQ(4, refused.info.nChanNum);
    manager.Uninit();
}
