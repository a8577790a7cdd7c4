#pragma once
// The login component started over the scripted tunnel with a hand-moved
// clock, for request tests; it is stopped again when the object goes.
#include <memory>
#include <mutex>
#include <string>

#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "ScriptedProxyClient.h"

struct ScriptedLogins {
    ScriptedLogins() {
        using Velkor::KQCommon::CDeviceConnect;
        Velkor::KQCommon::CLoginManager::getInstance()->setDeviceConnectFactory(
            [this](const std::string&, unsigned short, const std::string&, const std::string&, int) {
                std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(
                    new cloudtest::ScriptedProxyClient(tunnel, tunnelMutex));
                return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
            });
        started = Velkor::KQCommon::CLoginManager::getInstance()->init("p2p.cloud.test", 8800, "client", "key");
    }
    ~ScriptedLogins() {
        clock.release();
        Velkor::KQCommon::CLoginManager::getInstance()->unInit();
        Velkor::KQCommon::CLoginManager::getInstance()->setDeviceConnectFactory(nullptr);
    }
    // The tunnel maps the device to a local port that is up.
    void mapTo(const std::string& device, int port) {
        std::lock_guard<std::mutex> lock(tunnelMutex);
        tunnel.portOf[device] = static_cast<unsigned short>(port);
        tunnel.answer[static_cast<unsigned short>(port)] = 1;
    }

    cloudtest::ScriptedProxyClient::Script tunnel;
    std::mutex tunnelMutex;
    cloudtest::FakeClock clock;
    bool started = false;
};
