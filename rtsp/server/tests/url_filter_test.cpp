/*
 * Pins how request URLs are rewritten to the canonical live form with a channel and a subtype.
 * Bare addresses, numbered paths and registered aliases are mapped, while playback, unknown and
 * already canonical requests come back unchanged. Aliases go in through addUrl before filter is
 * called, and filter writes into the caller's buffer within the given length.
 */
#include "StreamApp/UrlFilter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Velkor::StreamApp::CUrlFilter;

namespace {

std::string mapped(CUrlFilter& filter, const char* url, int len = 256)
{
    // The array bounds what a test may pass as len: a value above 256 would let filter write past
    // it.
    char out[256] = {};
    const char* result = filter.filter(url, out, len);
    // A null result becomes visible text, because building a std::string from a null pointer is
    // undefined.
    return result ? std::string(result) : std::string("(null)");
}

} // namespace

TEST(UrlFilter, MapsTheKnownLiveFormsOntoTheCanonicalOne)
{
    CUrlFilter filter;
    ASSERT_EQ(filter.addUrl(2, 0, "/front", nullptr), 0);
    const std::string live3 = "rtsp://10.1.1.1:554/cam/realmonitor?channel=3&subtype=1";
    // The media form gives its two numbers separately, 3 and 1, whereas 102 in the PSIA form
    // yields channel 1 and subtype 2.
    const struct {
        const char* url;
        std::string expected;
    } cases[] = {
        {"rtsp://10.1.1.1:554", "rtsp://10.1.1.1:554/cam/realmonitor?channel=1&subtype=0"},
        {"rtsp://10.1.1.1:554/", "rtsp://10.1.1.1:554/cam/realmonitor?channel=1&subtype=0"},
        {"rtsp://10.1.1.1:554/media/3/1", live3},
        {"rtsp://10.1.1.1:554/PSIA/Streaming/channels/102",
         "rtsp://10.1.1.1:554/cam/realmonitor?channel=1&subtype=2"},
        {"rtsp://10.1.1.1:554/front", "rtsp://10.1.1.1:554/cam/realmonitor?channel=2&subtype=0"},
        // Not an alias and no default form: the request stays as it was.
        {"rtsp://10.1.1.1:554/front/x", "rtsp://10.1.1.1:554/front/x"},
        {live3.c_str(), live3},
        {"rtsp://10.1.1.1:554/cam/playback?channel=1&starttime=2020_01_01_00_00_00",
         "rtsp://10.1.1.1:554/cam/playback?channel=1&starttime=2020_01_01_00_00_00"},
        // Unreadable numbers fall back to the request unchanged.
        {"rtsp://h/media/99999/1", "rtsp://h/media/99999/1"},
        {"rtsp://h/media/3", "rtsp://h/media/3"},
        // Shorter than the scheme: read as an address without a path, never past its end.
        {"rtsp:/", "rtsp://cam/realmonitor?channel=1&subtype=0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapped(filter, c.url), c.expected) << c.url;
    }
}

TEST(UrlFilter, AliasTableRejectsBadEntriesAndReplacesOnReRegistration)
{
    CUrlFilter filter;
    EXPECT_EQ(filter.addUrl(-1, 0, "/a", nullptr), -1);
    EXPECT_EQ(filter.addUrl(1, -1, "/a", nullptr), -1);
    EXPECT_EQ(filter.addUrl(1, 0, nullptr, nullptr), -1);
    // The refused registrations of this path must leave no alias behind.
    EXPECT_EQ(mapped(filter, "rtsp://h/a"), "rtsp://h/a");

    ASSERT_EQ(filter.addUrl(1, 0, "/a", nullptr), 0);
    // Registering the path again succeeds, and the later channel and subtype win.
    ASSERT_EQ(filter.addUrl(4, 2, "/a", nullptr), 0);
    EXPECT_EQ(mapped(filter, "rtsp://h/a"), "rtsp://h/cam/realmonitor?channel=4&subtype=2");
}

TEST(UrlFilter, ResultsStayInsideTheCallersBuffer)
{
    CUrlFilter filter;
    char out[16];
    // The fill makes a write past the expected end visible.
    memset(out, 'x', sizeof(out));
    // Formatted results keep len - 2 characters, copies len - 1.
    ASSERT_NE(filter.filter("rtsp://10.1.1.1:554/media/3/1", out, 12), nullptr);
    // With a length of 12, ten characters remain and the terminator sits at index 10, so index 11
    // keeps its fill.
    EXPECT_EQ(std::string(out), "rtsp://10.");
    EXPECT_EQ(out[11], 'x');
    ASSERT_NE(filter.filter("rtsp://h/unknown/path", out, 12), nullptr);
    EXPECT_EQ(std::string(out), "rtsp://h/un");
    EXPECT_EQ(filter.filter(nullptr, out, 12), nullptr);
    EXPECT_EQ(filter.filter("rtsp://h/", nullptr, 12), nullptr);
    EXPECT_EQ(filter.filter("rtsp://h/", out, 0), nullptr);
}
