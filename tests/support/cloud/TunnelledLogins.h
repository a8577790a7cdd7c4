#pragma once
// The login component started over the scripted tunnel, which maps device
// "DEV1" to the stand-in device on loopback: device-SDK logins of request
// threads reach the stand-in, which answers the real login exchange.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "FakeDevice.h"
#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "ScriptedProxyClient.h"

namespace cloudtest {

struct TunnelledLogins {
    TunnelledLogins()
    {
        using namespace Velkor::KQCommon;
        CLoginManager::getInstance()->setDeviceConnectFactory(
            [this](const std::string&, unsigned short, const std::string&, const std::string&, int) {
                std::unique_ptr<ScriptedProxyClient> proxy(new ScriptedProxyClient(tunnel, tunnelMutex));
                return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
            });
        EXPECT_TRUE(CLoginManager::getInstance()->init("p2p.cloud.test", 8800, "client", "key"));
        std::lock_guard<std::mutex> lock(tunnelMutex);
        tunnel.portOf["DEV1"] = static_cast<unsigned short>(device.port());
        tunnel.answer[static_cast<unsigned short>(device.port())] = 1;
    }
    ~TunnelledLogins()
    {
        clock.release();
        Velkor::KQCommon::CLoginManager::getInstance()->unInit();
        Velkor::KQCommon::CLoginManager::getInstance()->setDeviceConnectFactory(nullptr);
    }
    devsdktest::FakeDevice device;
    ScriptedProxyClient::Script tunnel;
    std::mutex tunnelMutex;
    FakeClock clock;
};

}  // namespace cloudtest
