// Pieces of the analysis rule tests: a rule set over a buffer of its own,
// the SDK log opened into a scratch file, and the 7 x 10 section rows a
// packed rule carries.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Platform/log_interface.h"
#include "codec/AnalyseRules.h"

namespace ruletest {

// A descriptor over `length` bytes that start as 'x'.
struct RuleSet {
    explicit RuleSet(size_t length) : buffer(length, 'x') { info = {0, buffer.data(), static_cast<int>(length)}; }
    std::vector<char> buffer;
    tagCFG_ANALYSERULES_INFO info;
    tagCFG_RULE_INFO header(size_t at) const
    {
        tagCFG_RULE_INFO h;
        memcpy(&h, &buffer[at], sizeof h);
        return h;
    }
    template <class T>
    const T& rule(size_t at) const
    {
        return *reinterpret_cast<const T*>(&buffer[at + sizeof(tagCFG_RULE_INFO)]);
    }
};

// The SDK log written to a scratch file while the object lives.
class ScratchLog {
public:
    ScratchLog()
    {
        char pattern[] = "/tmp/rule_log_XXXXXX";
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
    std::string text() const
    {
        std::ifstream in(m_dir + "/sdk.log", std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // How many records say `message`, written from the rule codec.
    int count(const std::string& message) const
    {
        const std::string all = text();
        const std::string needle = "[Info][0] " + message;
        int n = 0;
        for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1))
            if (all.rfind("[VideoAnalyseConfig:", at) != std::string::npos) ++n;
        return n;
    }

private:
    std::string m_dir;
};

// Seven day rows of ten sections, section 0 of day 0 as `first`.
inline std::string sectionRows(const std::string& first = "0 00:00:00-00:00:00")
{
    std::string all = "[ ";
    for (int d = 0; d < 7; ++d) {
        all += d ? ", [ " : "[ ";
        for (int s = 0; s < 10; ++s)
            all += std::string(s ? ", " : "") + "\"" + (d == 0 && s == 0 ? first : "0 00:00:00-00:00:00") + "\"";
        all += " ]";
    }
    return all + " ]";
}

} // namespace ruletest
