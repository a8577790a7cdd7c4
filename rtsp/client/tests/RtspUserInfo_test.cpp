// Credentials written into RTSP URLs: escaped so that the URL keeps its shape,
// decoded back to the same bytes; malformed escapes stay as written.

#include "StreamApp/RtspUserInfo.h"

#include <gtest/gtest.h>

using namespace Velkor::StreamApp;

TEST(RtspUserInfo, EscapesWhatWouldChangeTheUrlAndDecodesItBack)
{
    struct Case {
        const char* plain;
        const char* escaped;
    } cases[] = {
        {"viewer", "viewer"},
        {"s3cret pass", "s3cret%20pass"},
        {"p@ss:w/rd?#", "p%40ss%3Aw%2Frd%3F%23"},
        {"100%", "100%25"},
        {"a-b._~!$&'()*+,;=", "a-b._~!$&'()*+,;="},
        {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeUserInfo(c.plain), c.escaped);
        EXPECT_EQ(decodeUserInfo(c.escaped), c.plain);
    }
    EXPECT_EQ(decodeUserInfo("p%40ss%3a"), "p@ss:") << "lower-case hex digits";
    for (const char* malformed : {"%", "50%", "%4", "%zz", "%4g", "a%%20"})
        EXPECT_EQ(decodeUserInfo(malformed), malformed == std::string("a%%20") ? "a% " : malformed) << malformed;
}
