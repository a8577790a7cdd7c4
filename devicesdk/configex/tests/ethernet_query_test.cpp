// The Ethernet query over the stand-in device's legacy network blocks: the
// interfaces of the basic block and the interface list, copied one to one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "StandInConfigFixture.h"
#include "devicesdk/DeviceSdk.h"

namespace {

using EthernetQuery = cfgextest::StandInConfig;

// The basic block: 192.168.1.108/255.255.255.0 via .1.
std::string basicBlock()
{
    std::string block(88, '\0');
    memcpy(&block[8], "dvr", 3);
    const unsigned char address[] = {192, 168, 1, 108, 255, 255, 255, 0, 192, 168, 1, 1};
    memcpy(&block[24], address, sizeof address);
    return block;
}

} // namespace

TEST_F(EthernetQuery, InterfacesOfTheLegacyNetworkConfiguration)
{
    ASSERT_NE(nullptr, device);
    std::string attributes(32, '\0');
    attributes[30] = 1; // the device lists its interfaces
    store.putSystemInfo(1, attributes);
    store.put(2, basicBlock());
    store.put(39, "eth1::10.0.0.2::255.0.0.0::10.0.0.1::aa:bb::balance::Half::10Mbps&&"
                  "averyveryverylongname::10.0.0.3::255.0.0.0::10.0.0.1::cc:dd::multi::Full::100Mbps");
    tagNET_QXDEV_ETHERNET_INFO info{};
    info.dwReserved = 0xABCD;
    ASSERT_EQ(0, serve([&] { return config.QueryEtherNetInfo(login(), &info, 5000); }));
    EXPECT_EQ(0xABCDu, info.dwReserved);
    ASSERT_EQ(3, info.nEtherNetNum);
    EXPECT_STREQ("192.168.1.108", info.stuEtherNet[0].szIP);
    EXPECT_STREQ("255.255.255.0", info.stuEtherNet[0].szSubnetMask);
    EXPECT_EQ(1, info.stuEtherNet[0].byDefault);
    EXPECT_EQ(5, info.stuEtherNet[0].byNetMode); // 100 Mbit/s auto
    EXPECT_STREQ("eth1", info.stuEtherNet[1].szName);
    EXPECT_STREQ("aa:bb", info.stuEtherNet[1].szMAC);
    EXPECT_EQ(3, info.stuEtherNet[1].byNetMode); // 10 Mbit/s half
    EXPECT_EQ(1, info.stuEtherNet[1].byBondMode);
    EXPECT_EQ(2, info.stuEtherNet[2].byBondMode);
    EXPECT_STREQ("averyveryverylo", info.stuEtherNet[2].szName); // 15 characters and the terminator

    EXPECT_EQ(static_cast<int>(0x80000007), config.QueryEtherNetInfo(login(), nullptr, 100));
    EXPECT_EQ(static_cast<int>(0x80000004), config.QueryEtherNetInfo(0, &info, 100));
    EXPECT_EQ(static_cast<int>(0x80000004), config.QueryEtherNetInfo(12345, &info, 100));
    // A basic block of the wrong length: the legacy reading's error.
    store.put(2, basicBlock().substr(0, 87));
    EXPECT_EQ(static_cast<int>(0x80000015), serve([&] { return config.QueryEtherNetInfo(login(), &info, 5000); }));
}
