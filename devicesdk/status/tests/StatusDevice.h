// A login over the scripted stand-in device with the status family's
// services registered, and the extended configuration module on it.
#pragma once

#include <string>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "status/StatusServices.h"

namespace statustest {

// How long a call over the stand-in waits for its answer (ms).
const int kWait = 3000;

struct Device {
    Device() : script(fake)
    {
        RegisterStatusServices();
        login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    }
    ~Device() { g_Manager.Uninit(); }
    // The last request with this method as compact text; "" when none came.
    std::string sent(const std::string& method) const
    {
        const auto all = script.sentOf(method);
        return all.empty() ? std::string() : DuzADE::Json::WriteFastText(all.back().first);
    }
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script;
    long login = 0;
    CDevConfigEx config{&g_Manager};
};

} // namespace statustest
