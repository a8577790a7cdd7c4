// Frames made and checked by the python helper beside these tests (struct
// and crcmod, nothing of ours), and the SDK log of a test read back.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "OpensslTool.h"
#include "Platform/log_interface.h"

namespace uavtest {

// The helper's output without its last newline; empty (and a failed
// expectation) when it did not run.
inline std::string helper(const std::string& arguments)
{
    bool ok = false;
    std::string out = devsdktest::runCommand(
        "/usr/bin/python3 " MAVLINK_TEST_SCRIPTS "/uav_frames.py " + arguments, ok);
    EXPECT_TRUE(ok) << arguments;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return ok ? out : std::string();
}

// A frame of message `id` whose payload is python's struct.pack(format, *values).
inline std::string frame(int id, const std::string& format, const std::string& values)
{
    return devsdktest::hexToBytes(helper("frame " + std::to_string(id) + " '" + format + "' '" + values + "'"));
}

inline std::string frameOf(const unsigned char* data, int length)
{
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
}

// The payload of a frame unpacked by python's struct, as a JSON list.
inline std::string unpack(const std::string& format, const std::string& frameBytes)
{
    return helper("unpack '" + format + "' " + devsdktest::hexOf(frameBytes));
}

// The SDK log of one test, in a scratch folder.
class ScratchLog {
public:
    ScratchLog()
    {
        char pattern[] = "/tmp/uav_log_XXXXXX";
        EXPECT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        tagLogSetInfo info{};
        snprintf(info.path, sizeof info.path, "%s/sdk.log", m_dir.c_str());
        info.strategy = 1;
        EXPECT_EQ(Log_OpenFn(&info), 0);
    }
    ~ScratchLog()
    {
        Log_CloseFn();
        std::remove((m_dir + "/sdk.log").c_str());
        rmdir(m_dir.c_str());
    }
    bool says(const std::string& text) const
    {
        return devsdktest::readFile(m_dir + "/sdk.log").find(text) != std::string::npos;
    }

private:
    std::string m_dir;
};

} // namespace uavtest
