// The SDK log written into a file of a fresh folder while the object lives,
// for tests that check what the log holds (no secrets). Open it after the
// SDK started: starting opens the SDK's own log.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/SdkLog.h"

namespace devsdktest {

// The SDK log written into a file of a fresh folder while the object lives.
class SdkLogFile {
public:
    SdkLogFile()
    {
        EXPECT_NE(nullptr, mkdtemp(m_dir));
        tagLogSetInfo info{};
        snprintf(info.path, sizeof info.path, "%s/sdk.log", m_dir);
        info.strategy = 1;
        m_bOpen = Log_OpenFn(&info) == 0;
        EXPECT_TRUE(m_bOpen);
    }
    ~SdkLogFile() { closed(); }
    SdkLogFile(const SdkLogFile&) = delete;
    SdkLogFile& operator=(const SdkLogFile&) = delete;

    // Closes the log after a last line `marker` and gives all it holds.
    std::string closed(const char* marker = "log check end")
    {
        if (!m_bOpen) return m_text;
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000000, "%s", marker);
        Log_CloseFn();
        m_bOpen = false;
        const std::string path = std::string(m_dir) + "/sdk.log";
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        m_text = text.str();
        EXPECT_NE(std::string::npos, m_text.find(marker)); // the log was written
        std::remove(path.c_str());
        rmdir(m_dir);
        return m_text;
    }

private:
    char m_dir[32] = "/tmp/devsdk_log_XXXXXX";
    bool m_bOpen = false;
    std::string m_text;
};

} // namespace devsdktest
