// The SDK log kept in a file for one test, and a scripted stand-in for what
// the typed configuration handlers ask of a device and the routes they call.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CfgChains.h"
#include "manager/Manager.h"

namespace ncfgtest {

class SdkLogFile {
public:
    SdkLogFile()
    {
        char directory[] = "/tmp/ncfg_typed_XXXXXX";
        EXPECT_NE(nullptr, mkdtemp(directory));
        m_directory = directory;
        tagLogSetPrintInfo log{};
        log.dwSize = sizeof log;
        log.bSetFilePath = 1;
        snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s/sdk.log", directory);
        EXPECT_EQ(0, g_Manager.LogOpen(&log));
    }
    ~SdkLogFile()
    {
        g_Manager.LogClose();
        std::remove((m_directory + "/sdk.log").c_str());
        rmdir(m_directory.c_str());
    }
    SdkLogFile(const SdkLogFile&) = delete;
    SdkLogFile& operator=(const SdkLogFile&) = delete;

    // What was logged since the previous call.
    std::string fresh()
    {
        std::ifstream in(m_directory + "/sdk.log", std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string added = all.size() > m_seen ? all.substr(m_seen) : std::string();
        m_seen = all.size();
        return added;
    }

private:
    std::string m_directory;
    size_t m_seen = 0;
};

// Answers from a script and records every question and route call, in
// order, as "protocol <name> <get|set>", "older 0x<error>", "f5 <name>",
// "camera", "type" and "<route> [restart]" ("restart" when the route was
// handed a restart pointer).
class ScriptedPeer : public CfgChainPeer {
public:
    std::map<std::string, int> protocol; // per configuration name; -1 when absent
    bool older = true;
    bool f5 = false;
    int cameraResult = 1;
    unsigned int cameraFlag = 1;
    int deviceType = 0;
    std::map<CfgRoute, int> routeResult; // 0 when absent
    int restartFromDevice = 1;           // what a JSON route writes through its pointer
    std::vector<std::string> calls;

    int Protocol(long, unsigned int direction, const char* name, int) override
    {
        calls.push_back(std::string("protocol ") + name + (direction ? " set" : " get"));
        auto found = protocol.find(name);
        return found == protocol.end() ? -1 : found->second;
    }
    bool TryOlder(long, int error) override
    {
        char text[32];
        snprintf(text, sizeof text, "older 0x%x", static_cast<unsigned int>(error));
        calls.push_back(text);
        return older;
    }
    bool F5Config(long, const char* name) override
    {
        calls.push_back(std::string("f5 ") + name);
        return f5;
    }
    int CameraAttribute(long, unsigned int* flag, int) override
    {
        calls.push_back("camera");
        EXPECT_EQ(1u, *flag) << "the flag is preset to 1";
        if (cameraResult == 1) *flag = cameraFlag;
        return cameraResult;
    }
    int DeviceType(long) override
    {
        calls.push_back("type");
        return deviceType;
    }
    int Route(CfgRoute route, const CfgCall& call, int* restart) override
    {
        calls.push_back(std::string(CfgRouteName(route)) + (restart ? " restart" : ""));
        lastCount = call.count;
        if (restart) *restart = restartFromDevice;
        auto found = routeResult.find(route);
        return found == routeResult.end() ? 0 : found->second;
    }
    unsigned int lastCount = 0;
};

} // namespace ncfgtest
