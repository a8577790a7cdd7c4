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
#include <random>
#include <sstream>
#include <string>

#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "SdkLogFile.h"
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

using devsdktest::SdkLogFile;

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

// Whether two files hold the same bytes.
inline bool cmpEqual(const std::string& a, const std::string& b)
{
    return run("cmp -s '" + a + "' '" + b + "' && echo same") == "same";
}

// `n` bytes of a seeded generator: the same seed gives the same bytes.
inline std::string randomBytes(size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// The last request with this method that the device received; null when none came.
inline DuzADE::Json::Value lastOf(const devsdktest::ScriptedDevice& device, const std::string& method)
{
    DuzADE::Json::Value found;
    for (const std::string& text : device.jsonRequests()) {
        DuzADE::Json::Value sent;
        if (DuzADE::Json::ReadText(text.data(), text.size(), sent) && sent["method"].asString() == method) found = sent;
    }
    return found;
}

// The device's answer to a reply it cannot use.
const int kUnusable = static_cast<int>(0x80000015);

} // namespace recordtest
