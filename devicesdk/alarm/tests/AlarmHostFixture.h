// A logged-in alarm host behind the scripted stand-in device, the alarm
// module on its manager with the event family's requests bound, and the
// SDK log written to a file of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AlarmRequestBinding.h"
#include "ManagerTestSupport.h"
#include "ScriptedAlarmHost.h"
#include "ScriptedDevice.h"
#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "rpc/MatrixFunMdl.h"

namespace alarmtest {

struct AlarmHost : ::testing::Test {
    AlarmHost() : scripted(device.fake)
    {
        char directory[] = "/tmp/devsdk_alarm_host_XXXXXX";
        if (mkdtemp(directory)) logDirectory = directory;
        tagLogSetPrintInfo log{};
        log.dwSize = sizeof log;
        log.bSetFilePath = 1;
        snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s/sdk.log", logDirectory.c_str());
        device.manager.LogOpen(&log);
        // Method lists are read through the manager's own matrix module.
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        apimodules::BindAlarmRequests();
        devsdktest::scriptAlarmHost(scripted, {});
    }
    // The device lists these methods and starts answering.
    void start(const std::vector<std::string>& listed)
    {
        scripted.offer(listed);
        scripted.start();
    }
    ~AlarmHost() override
    {
        alarm.Uninit();
        device.manager.LogClose();
        std::remove((logDirectory + "/sdk.log").c_str());
        rmdir(logDirectory.c_str());
    }
    // The methods the device was asked, in order, without the method lists.
    std::vector<std::string> asked() const
    {
        std::vector<std::string> out;
        for (const std::string& method : scripted.methods())
            if (method.find(".listMethod") == std::string::npos) out.push_back(method);
        return out;
    }
    // The requests of `method`, once at least `count` came (requests sent
    // without waiting arrive after the call returns), or what came in time.
    std::vector<std::pair<DuzADE::Json::Value, std::string>> sentAtLeast(const std::string& method, size_t count) const
    {
        auto sent = scripted.sentOf(method);
        for (int i = 0; i < 400 && sent.size() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            sent = scripted.sentOf(method);
        }
        return sent;
    }
    std::string logText() const
    {
        std::ifstream in(logDirectory + "/sdk.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every request text together, for looking for what must not be there.
    std::string allRequests() const
    {
        std::string all;
        for (const std::string& text : scripted.jsonRequests()) all += text;
        return all;
    }
    afk_device_s* dev() const { return device.device; }
    long login() const { return reinterpret_cast<long>(device.device); }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    CAlarmDeal alarm{&device.manager};
    std::string logDirectory;
};

} // namespace alarmtest
