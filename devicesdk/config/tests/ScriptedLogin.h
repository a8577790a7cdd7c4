// The legacy module of the SDK's own manager, logged in to the scripted
// stand-in device, and the JSON requests the device got by method.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "manager/ManagerModule.h"

namespace cfgtest {

struct ScriptedLogin {
    ScriptedLogin() : scripted(fake)
    {
        device = mgrtest::loginOverFake(g_Manager, fake);
        config = dynamic_cast<CDevConfig*>(g_Manager.Module(ModuleSlot::DevConfig));
    }
    ~ScriptedLogin() { g_Manager.Uninit(); }

    // The requests of `method`, once `count` of them came or a generous
    // while passed (requests the SDK does not wait for come late).
    std::vector<std::string> requestsOf(const std::string& method, size_t count = 0)
    {
        std::vector<std::string> found;
        for (int round = 0; round < 100; ++round) {
            found.clear();
            const auto methods = scripted.methods();
            const auto texts = scripted.jsonRequests();
            for (size_t j = 0; j < texts.size() && j < methods.size(); ++j)
                if (methods[j] == method) found.push_back(texts[j]);
            if (found.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return found;
    }

    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice scripted;
    afk_device_s* device = nullptr;
    CDevConfig* config = nullptr;
};

} // namespace cfgtest
