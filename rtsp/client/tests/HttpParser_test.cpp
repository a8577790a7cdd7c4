#include "StreamApp/HttpParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Velkor::StreamApp::CHttpParser;

namespace {

int feed(CHttpParser& parser, const std::string& bytes)
{
    int room = 0;
    char* at = parser.getRecvBuffer(room);
    if (at == nullptr)
        return -99;
    size_t n = bytes.size() < static_cast<size_t>(room) ? bytes.size() : static_cast<size_t>(room);
    memcpy(at, bytes.data(), n);
    return parser.parseRequest(static_cast<unsigned>(n));
}

} // namespace

TEST(HttpParser, GetSplitOverTwoReadsKeepsTheRtspThatFollows)
{
    CHttpParser parser;
    EXPECT_EQ(1, feed(parser, "GET /live HTTP/1.0\r\nx-sessioncookie: 3f9a"));
    const std::string rtsp = "OPTIONS rtsp://h/live RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    EXPECT_EQ(0, feed(parser, "c1\r\nAccept: application/x-rtsp-tunnelled\r\n\r\n" + rtsp));
    EXPECT_EQ("GET", parser.method());
    EXPECT_EQ("3f9ac1", parser.sessionCookie());
    unsigned length = 0;
    char* data = parser.getDataBuffer(length);
    EXPECT_EQ(rtsp, std::string(data, length));
    EXPECT_EQ('\0', data[length]);
}

TEST(HttpParser, CompleteWithoutDataLeavesAnEmptyZeroedBuffer)
{
    CHttpParser parser;
    EXPECT_EQ(0, feed(parser, "POST /live HTTP/1.0\r\nx-sessioncookie: abc\r\n\r\n"));
    EXPECT_EQ("POST", parser.method());
    unsigned length = 1;
    char* data = parser.getDataBuffer(length);
    EXPECT_EQ(0u, length);
    for (unsigned i = 0; i < CHttpParser::kBufferSize; ++i)
        ASSERT_EQ('\0', data[i]) << i;
}

TEST(HttpParser, RefusedRequests)
{
    CHttpParser noCookie;
    const std::string post = "POST /live HTTP/1.0\r\nContent-Length: 32767\r\n\r\n";
    EXPECT_EQ(2, feed(noCookie, post));
    unsigned length = 0;
    const char* kept = noCookie.getDataBuffer(length);
    EXPECT_EQ(post, std::string(kept, length));

    CHttpParser lower;
    EXPECT_EQ(-1, feed(lower, "get /live HTTP/1.0\r\nx-sessioncookie: a\r\n\r\n"));

    // A full buffer without a blank line: no more room, never an overread.
    CHttpParser full;
    EXPECT_EQ(1, feed(full, "GET /" + std::string(5000, 'a')));
    EXPECT_EQ(-99, feed(full, "\r\n\r\n"));

    std::string response;
    full.getResponse(response);
    EXPECT_EQ(88u, response.size());
    EXPECT_EQ("HTTP/1.0 200 OK\r\nServer: Rtsp Server/3.0\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n", response);
}
