// The version record, bounded string functions, IPv4 text, log2i and
// systemCall.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include "Infra/PrintLog.h"
#include "Infra/Version.h"
#include "Utils/StringUtils.h"

using namespace Velkor;
using namespace Velkor::Infra;

namespace {

std::vector<std::string> s_hookedLines;
bool collectHooked(const char* text) {
    s_hookedLines.push_back(text);
    return true;
}

// Collects what the log prints at the given level through a hook.
class HookedLogCapture {
public:
    explicit HookedLogCapture(int level) {
        s_hookedLines.clear();
        setPrintLogLevel(level);
        attachPrint(PrintHookProc(&collectHooked));
        setLogPrinter(LogPrinterProc(&discard));
    }
    ~HookedLogCapture() {
        detachPrint(PrintHookProc(&collectHooked));
        setLogPrinter(LogPrinterProc());
        setPrintLogLevel(3);
    }

private:
    static void discard(const char*) {}
};

}  // namespace

TEST(Version, RevisionAndBuildDate) {
    struct Case {
        const char* revision;
        const char* date;
        int svn, year, month, day;
    } cases[] = {
        {"509776M", "Nov  3 2017", 509776, 2017, 11, 3},
        {"$Rev: 23572 $", "Apr 27 2017", 23572, 2017, 4, 27},
        {"$Rev$", "Xyz  1 2017", 0, 2017, 13, 1},
        {"", "Dec 31 1999", 0, 1999, 12, 31},
        {nullptr, nullptr, 0, 0, 13, 0},
        {"99999999999", "Jan", 0x7fffffff, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const CVersion v("Name", 1, 2, 3, c.revision, c.date);
        EXPECT_EQ(v.svnNumber, c.svn) << (c.revision ? c.revision : "null");
        EXPECT_EQ(v.date.year, c.year);
        EXPECT_EQ(v.date.month, c.month);
        EXPECT_EQ(v.date.day, c.day);
        EXPECT_EQ(v.date.hour + v.date.minute + v.date.second + v.date.wday + v.date.isdst, 0);
    }
    const CVersion longName("a-name-of-forty-characters-exactly-here!", 0, 0, 0, "1", "Jan  1 2000");
    EXPECT_EQ(std::string(longName.name), std::string("a-name-of-forty-characters-exactly-here!").substr(0, 31));
}

TEST(Version, PrintLineAndAppDate) {
    {
        HookedLogCapture capture(4);
        s_infra_ver.print();
        ASSERT_EQ(s_hookedLines.size(), 1u);
        const std::string tail = "[*] Infra 3.0.0.509776 Built in 2017/11/ 3 [*]\n";
        EXPECT_EQ(s_hookedLines[0].substr(s_hookedLines[0].size() - tail.size()), tail) << s_hookedLines[0];
    }
    EXPECT_EQ(CVersion::appDate.year, 2000);
    EXPECT_EQ(CVersion::appDate.month, 1);
    EXPECT_EQ(CVersion::appDate.day, 1);
    CVersion::setAppDate("Feb 29 2016");
    EXPECT_EQ(CVersion::appDate.year, 2016);
    EXPECT_EQ(CVersion::appDate.month, 2);
    EXPECT_EQ(CVersion::appDate.day, 29);
}

TEST(StringUtils, BoundedCopyAndAppend) {
    char buf[4];
    EXPECT_EQ(Utils::strncpy(buf, sizeof buf, "abcdef", 6), 3u);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Utils::strncpy(buf, sizeof buf, "xy", 10), 2u);  // stops at the source's end
    EXPECT_STREQ(buf, "xy");
    EXPECT_EQ(Utils::strncpy(buf, sizeof buf, "abcdef", 1), 1u);
    EXPECT_STREQ(buf, "a");
    EXPECT_EQ(Utils::strncpy(buf, 0, "abc", 3), 0u);

    std::strcpy(buf, "ab");
    EXPECT_EQ(Utils::strncat(buf, sizeof buf, "cd", 2), 1u);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Utils::strncat(buf, sizeof buf, "d", 1), 0u);  // full
    EXPECT_STREQ(buf, "abc");
    char wide[16] = "ab";
    EXPECT_EQ(Utils::strncat(wide, sizeof wide, "cd", 10), 2u);
    EXPECT_STREQ(wide, "abcd");

    char small[5];
    EXPECT_EQ(Utils::snprintf_x(small, sizeof small, "%s", "0123456789"), 4);
    EXPECT_STREQ(small, "0123");
    EXPECT_EQ(Utils::snprintf_x(small, sizeof small, "%d", 12), 2);
    EXPECT_EQ(Utils::snprintf_x(small, sizeof small, "%s", "abcd"), 4);
    EXPECT_EQ(Utils::snprintf_x(small, 0, "%s", "abc"), 0);

    char out[8];
    EXPECT_EQ(Utils::snprintf(out, sizeof out, "%d", 42), 2);
    EXPECT_EQ(Utils::stricmp("ABC", "abc"), 0);
    EXPECT_NE(Utils::stricmp("ABC", "abd"), 0);
}

TEST(StringUtils, IpAddressTextInNetworkOrder) {
    const IpAddress ip = Utils::stringToIp("192.168.1.20");
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&ip);
    EXPECT_EQ(bytes[0], 192);
    EXPECT_EQ(bytes[1], 168);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], 20);
    EXPECT_EQ(ip, inet_addr("192.168.1.20"));  // the system's network-order value
    char buf[16];
    EXPECT_STREQ(Utils::ipToString(ip, buf, sizeof buf), "192.168.1.20");

    EXPECT_STREQ(Utils::ipToString(Utils::stringToIp("10.1"), buf, sizeof buf), "10.1.0.0");
    EXPECT_STREQ(Utils::ipToString(Utils::stringToIp("256.-1.7.300"), buf, sizeof buf), "0.255.7.44");
    EXPECT_EQ(Utils::stringToIp(nullptr), 0u);
    EXPECT_EQ(Utils::stringToIp("garbage"), 0u);
    char tiny[8];
    Utils::ipToString(Utils::stringToIp("255.255.255.255"), tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "255.255");
}

TEST(SmallUtilities, IntegerLogarithm) {
    const struct {
        unsigned long value;
        int log;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {1024, 10}, {1025, 10}, {4294967295UL, 31},
                 {4294967296UL, 0}, {4294967296UL + 8, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(log2i(c.value), c.log) << c.value;
}

TEST(SmallUtilities, SystemCallRunsThroughTheShell) {
    HookedLogCapture capture(6);
    EXPECT_EQ(systemCall(nullptr), 1);
    EXPECT_TRUE(s_hookedLines.empty());

    const int status = Infra::systemCall("exit 3");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    ASSERT_EQ(s_hookedLines.size(), 1u);
    EXPECT_NE(s_hookedLines[0].find("debug  tid:"), std::string::npos);
    EXPECT_NE(s_hookedLines[0].find("systemcall command:exit 3\n"), std::string::npos);
}

TEST(SmallUtilities, RunProgramPassesArgumentsVerbatimWithoutAShell) {
    // A shell would expand "$0" and split on the blank; the program must see
    // both arguments exactly as given.
    char program[] = "test";
    char left[] = "a b$0";
    char op[] = "=";
    char right[] = "a b$0";
    char* same[] = {program, left, op, right, nullptr};
    EXPECT_EQ(Infra::runProgram(same), 0);

    char other[] = "a";
    char* differ[] = {program, left, op, other, nullptr};
    EXPECT_EQ(Infra::runProgram(differ), 1);

    char missing[] = "no-such-program-here";
    char* absent[] = {missing, nullptr};
    EXPECT_EQ(Infra::runProgram(absent), -1);
    EXPECT_EQ(Infra::runProgram(nullptr), -1);
}
