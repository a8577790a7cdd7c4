// A C caller of the exports run against the stand-in device: the program
// gets the device's address and port, and its error output is kept for the
// test's messages. Also what the device received, without the method
// listings the library asks for on its own.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "SpawnedProcess.h"

namespace apitest {

class CCaller {
public:
    CCaller(const char* path, const devsdktest::FakeDevice& fake, const std::string& name)
        : m_log(name),
          m_program({path, "127.0.0.1", std::to_string(fake.port())}, m_log)
    {
    }
    bool running() const { return m_program.running(); }
    // Its exit status once it ended by itself within `seconds`, else -1.
    int waitExit(int seconds)
    {
        if (m_program.running()) m_status = m_program.waitExit(seconds);
        return m_status;
    }
    std::string said() const
    {
        std::ifstream err(m_log);
        return std::string((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    }

private:
    CallerLog m_log;
    MediaTools::SpawnedProcess m_program;
    int m_status = -1;
};

inline std::vector<std::string> methodsSent(const devsdktest::ScriptedDevice& script)
{
    std::vector<std::string> methods;
    for (const std::string& m : script.methods())
        if (m.find(".listMethod") == std::string::npos) methods.push_back(m);
    return methods;
}

} // namespace apitest
