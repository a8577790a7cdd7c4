// The module over a device logged in to the stand-in that answers from
// tables, and the requests it got in the compact form jq compares.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "configex/DevConfigEx.h"

namespace cfgextest {

struct ScriptedConfigEx : ::testing::Test {
    long login() const { return reinterpret_cast<long>(logged.device); }
    // The last request of `method` the device got ("" when none came).
    std::string sentText(const std::string& method)
    {
        const auto sent = device.sentOf(method);
        return sent.empty() ? std::string() : DuzADE::Json::WriteFastText(sent.back().first);
    }
    mgrtest::LoggedIn logged;
    devsdktest::ScriptedDevice device{logged.fake};
    CDevConfigEx config{&logged.manager};
};

} // namespace cfgextest
