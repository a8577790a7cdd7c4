// A video output's windows over the legacy text query: the request text
// travels after the header, the reply lands in a bounded buffer.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "FakeLegacyConfig.h"
#include "MatrixFixture.h"
#include "display/DecoderDisplay.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kWait;

TEST(MatrixVideoOutWindows, TextQueryIntoTheCallersWindows)
{
    Device d(Device::Decoder);
    std::atomic<int> asked{0};
    std::string body = "VideoOutNum:2\r\nBackboardNum:1\r\nScreenNum:2\r\nWindows:3\r\n"
                       "BackboardNum:4\r\nScreenNum:5\r\nWindows:6\r\n";
    std::string request;
    d.script.answerBinary(0xA4, [&](const std::string& packet) {
        ++asked;
        request = packet.substr(32);
        EXPECT_EQ(46, packet[8]);
        return std::vector<std::string>{cfgtest::systemInfoReply(46, body)};
    });
    d.script.start();

    std::vector<tagQX_VIDEO_OUT_WINDOW> windows(2);
    for (auto& window : windows) window.dwSize = sizeof window;
    int count = -1;
    EXPECT_EQ(0, d.matrix.QueryVideoOutWindows(d.login(), 3, windows.data(), 1, &count, kWait));
    EXPECT_EQ("Channel:3\r\n\r\n", request);
    EXPECT_EQ(1, count);
    EXPECT_EQ(1, windows[0].nBackboardID);
    EXPECT_EQ(3, windows[0].nWindowID);
    EXPECT_EQ(0, windows[1].nBackboardID) << "nothing past the capacity";

    // A reply larger than the buffer is refused, nothing written past it.
    std::vector<char> small(8, 'x');
    small.push_back('#');
    int length = 0;
    EXPECT_EQ(static_cast<int>(0x80000015),
              d.matrix.QuerySystemInfo(d.login(), 46, "Channel:0\r\n\r\n", small.data(), 8, length, kWait));
    EXPECT_EQ(static_cast<int>(body.size()), length) << "the length is still told";
    EXPECT_EQ('#', small[8]);
    EXPECT_EQ(std::string(8, 'x'), std::string(small.data(), 8));

    const int before = asked;
    EXPECT_EQ(kBadParam, d.matrix.QueryVideoOutWindows(d.login(), -1, windows.data(), 2, &count, kWait));
    EXPECT_EQ(kBadParam, d.matrix.QuerySystemInfo(d.login(), 46, "", small.data(), 0, length, kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.QuerySystemInfo(0, 46, "", small.data(), 8, length, kWait));
    EXPECT_EQ(before, asked.load());
}

// An empty answer (what a device sends for a kind it does not keep) holds
// no windows: refused, and nothing of an earlier reply is read in its place.
TEST(MatrixVideoOutWindows, EmptyAnswerIsRefused)
{
    Device d(Device::Decoder);
    std::atomic<int> asked{0};
    d.script.answerBinary(0xA4, [&](const std::string&) {
        const std::string body = ++asked == 1 ? "VideoOutNum:1\r\nBackboardNum:1\r\nScreenNum:2\r\nWindows:3\r\n" : "";
        return std::vector<std::string>{cfgtest::systemInfoReply(46, body)};
    });
    d.script.start();

    std::vector<tagQX_VIDEO_OUT_WINDOW> windows(1);
    windows[0].dwSize = sizeof windows[0];
    int count = -1;
    ASSERT_EQ(0, d.matrix.QueryVideoOutWindows(d.login(), 0, windows.data(), 1, &count, kWait));
    ASSERT_EQ(1, count);
    windows[0] = tagQX_VIDEO_OUT_WINDOW{sizeof(tagQX_VIDEO_OUT_WINDOW), 0, 0, 0};
    count = -1;
    EXPECT_EQ(static_cast<int>(0x80000015), d.matrix.QueryVideoOutWindows(d.login(), 0, windows.data(), 1, &count, kWait));
    EXPECT_EQ(-1, count);
    EXPECT_EQ(0, windows[0].nWindowID);
    EXPECT_EQ(2, asked.load());
}
