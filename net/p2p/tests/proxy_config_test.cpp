#include <gtest/gtest.h>

#include "Tou/ProxyClientConfig.h"
#include "Tou/ProxyServerConfig.h"

using namespace Velkor::Tou;

TEST(ProxyClientConfig, DefaultsSetsAndRefusals) {
    CProxyClientConfig config;
    struct Default {
        int option;
        int value;
    } defaults[] = {{0, 1},      {1, 1280},   {2, 1},      {3, 1}, {4, 4}, {5, 524288}, {6, 131072},
                    {7, 65535},  {8, 524288}, {9, 1},      {10, 1}, {12, 1}};
    for (const Default& d : defaults)
        EXPECT_EQ(config.getConfig(static_cast<ProxyOption>(d.option)), d.value) << d.option;

    EXPECT_FALSE(config.setConfig(proxyOptionMtu, 0)) << "[MTU] invalid value";
    EXPECT_EQ(config.getConfig(proxyOptionMtu), 1280) << "a refused value changes nothing";
    EXPECT_TRUE(config.setConfig(proxyOptionMtu, 1000));
    EXPECT_EQ(config.getConfig(proxyOptionMtu), 1000);
    for (int option : {4, 5, 6, 7, 8})
        EXPECT_FALSE(config.setConfig(static_cast<ProxyOption>(option), -3)) << option;
    EXPECT_TRUE(config.setConfig(proxyOptionLinkSwitch, 5));
    EXPECT_EQ(config.getConfig(proxyOptionLinkSwitch), 1) << "bools read back as 0 or 1";
    EXPECT_TRUE(config.setConfig(proxyOptionRelay, 0));
    EXPECT_EQ(config.getConfig(proxyOptionRelay), 0);

    EXPECT_FALSE(config.setConfig(static_cast<ProxyOption>(11), 1)) << "11 is no option";
    EXPECT_EQ(config.getConfig(static_cast<ProxyOption>(11)), -1);
    EXPECT_FALSE(config.setConfig(static_cast<ProxyOption>(17), 1));
    EXPECT_TRUE(config.setConfig(proxyOptionIceDefaultRange, 16)) << "process-wide, not stored";
    EXPECT_EQ(config.getConfig(proxyOptionIceDefaultRange), -1);
    EXPECT_TRUE(config.setConfig(proxyOptionLinkSwitchSpace, 120000));
}

TEST(ProxyServerConfig, TheDeviceEndsOptions) {
    CProxyServerConfig config;
    const struct {
        int option;
        int value;
    } defaults[] = {{0, 1}, {1, 1280}, {2, 1}, {4, 4}, {5, 524288}, {6, 131072}, {7, 65535}, {8, 524288},
                    {9, 1}, {11, 0},   {12, 1}};
    for (const auto& d : defaults)
        EXPECT_EQ(config.getConfig(static_cast<ProxyOption>(d.option)), d.value) << d.option;
    for (int clientOnly : {3, 10, 16, 17}) {
        EXPECT_FALSE(config.setConfig(static_cast<ProxyOption>(clientOnly), 1)) << clientOnly;
        EXPECT_EQ(config.getConfig(static_cast<ProxyOption>(clientOnly)), -1) << clientOnly;
    }
    EXPECT_FALSE(config.setConfig(proxyOptionMtu, 0));
    EXPECT_FALSE(config.setConfig(proxyOptionMtu, -5));
    EXPECT_EQ(config.getConfig(proxyOptionMtu), 1280);
    EXPECT_TRUE(config.setConfig(proxyOptionRemoteCommand, 7));
    EXPECT_EQ(config.getConfig(proxyOptionRemoteCommand), 1);
    EXPECT_TRUE(config.setConfig(proxyOptionLocal, 0));
    EXPECT_EQ(config.getConfig(proxyOptionLocal), 0);
    EXPECT_TRUE(config.setConfig(proxyOptionIceSymmVsSymmRange, 100)) << "process-wide, not stored";
    EXPECT_EQ(config.getConfig(proxyOptionIceSymmVsSymmRange), -1);
}
