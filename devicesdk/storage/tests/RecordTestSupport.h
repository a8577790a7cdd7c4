// Helpers of the record-set tests: JSON from a text, zeroed records of the
// current size, a request's text and its reading of a reply, a time zone set
// for one scope, date(1)'s answer, and the SDK log kept in a file.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "manager/Ipdu.h"

namespace recordtest {

inline DuzADE::Json::Value parsed(const std::string& text)
{
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << text;
    return value;
}

template <class T>
T zeroed()
{
    T record;
    memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    return record;
}

// The request's text ("" when it refuses to write one); its length is checked.
inline std::string textOf(IPDU& request)
{
    int len = -1;
    std::unique_ptr<char[]> text(request.Serialize(len));
    if (!text) return std::string();
    EXPECT_EQ(strlen(text.get()), static_cast<size_t>(len));
    return std::string(text.get(), static_cast<size_t>(len));
}

inline int reply(IPDU& request, const std::string& text)
{
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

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

// Sets TZ for one scope and puts the old one back.
class Zone {
public:
    explicit Zone(const char* zone)
    {
        if (const char* old = getenv("TZ")) m_old = old, m_had = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~Zone()
    {
        if (m_had) setenv("TZ", m_old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

private:
    bool m_had = false;
    std::string m_old;
};

// A command's output without its final line ends.
inline std::string run(const std::string& command)
{
    bool ok = false;
    std::string out = devsdktest::runCommand(command, ok);
    EXPECT_TRUE(ok) << command;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

} // namespace recordtest
