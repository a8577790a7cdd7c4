// The push stream parser: framing, head, start line and content as a table.
#include "HttpParser.h"

#include <gtest/gtest.h>

namespace {

// One row of the framing table: the bytes handed in and the return value expected. A positive
// length is a complete message, 0 asks for more bytes, and -1 refuses the message.
struct FrameCase {
    const char* name;
    std::string text;
    int64_t length;  // GetMessageLength
};

TEST(PushParserTest, Framing) {
    const std::string response = "HTTP/1.1 200 OK\r\nCSeq: 5\r\n\r\n";
    const std::string post = "POST /push HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody";
    // Bytes behind the first message are not counted. The GET row yields 38, its head alone (17 +
    // 19 + 2), although it announces a body of 3. The lower-case header also yields 38, so that
    // spelling announces no body.
    const FrameCase cases[] = {
        {"response", response, int64_t(response.size())},
        {"post with body", post, int64_t(post.size())},
        {"post and more", post + "HTTP/1.1", int64_t(post.size())},
        {"announces more than arrived", "POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc", 0},
        {"PUT", "PUT / HTTP/1.1\r\n\r\n", -1},
        {"GET and more", "GET /x HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcdef", 38},
        {"lower-case header", "POST / HTTP/1.1\r\ncontent-length: 3\r\n\r\nabc", 38},
        {"no head end yet", "POST / HTTP/1.1\r\nContent-Length: 3\r\n", 0},
        {"split start", "HTT", 0},
        {"split start of a POST", "POS", 0},
        {"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", -1},
        {"length not a number", "POST / HTTP/1.1\r\nContent-Length: 12x\r\n\r\n", -1},
        {"length past 64 bits", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", -1},
        {"length in the body only", "POST / HTTP/1.1\r\nA: b\r\n\r\nContent-Length: 9\r\n", 25},
        {"text ends at a NUL", std::string("POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\na\0c", 40), 0},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are out-parameters. Only the return value is compared here, and the next test uses
        // the content length.
        int64_t head = -7, content = -7;
        EXPECT_EQ(CHttpParser::GetMessageLength(c.text.data(), int64_t(c.text.size()), head, content), c.length);
    }
}

TEST(PushParserTest, HeadStartLineAndContent) {
    // One parser takes both messages in turn, so anything left over from the response would show
    // up in the POST.
    CHttpParser parser;
    const std::string response = "HTTP/1.1 200 OK\r\nCSeq: 5\r\nCSeq: 6\r\nX: a: b\r\n\r\n";
    int64_t head = 0;
    // Framing is static and keeps nothing itself, so the content length is written straight into
    // the parser before the head is parsed.
    ASSERT_GT(CHttpParser::GetMessageLength(response.data(), int64_t(response.size()), head, parser.m_nContentLength), 0);
    ASSERT_TRUE(parser.ParseHeader(response.data(), int64_t(response.size())));
    ASSERT_TRUE(parser.ParseStartLine());
    EXPECT_EQ(parser.m_nMethod, HTTP_RESPONSE);
    // For a response the target is what follows "HTTP/".
    EXPECT_STREQ(parser.m_pTarget, "1.1 200 OK");
    EXPECT_EQ(parser.GetHeader("CSeq"), "6");  // the later line wins
    EXPECT_EQ(parser.GetHeader("X"), "a: b");
    EXPECT_EQ(parser.GetContent(), "");

    const std::string post = "POST /p?a=1 HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc";
    ASSERT_GT(CHttpParser::GetMessageLength(post.data(), int64_t(post.size()), head, parser.m_nContentLength), 0);
    ASSERT_TRUE(parser.ParseHeader(post.data(), int64_t(post.size())));
    ASSERT_TRUE(parser.ParseStartLine());
    EXPECT_EQ(parser.m_nMethod, HTTP_POST);
    EXPECT_STREQ(parser.m_pTarget, "/p");
    // The query runs from the '?' up to "HTTP/1.1", so the blank between them stays in it.
    EXPECT_STREQ(parser.m_pQuery, "a=1 ");
    EXPECT_EQ(parser.GetHeader("CSeq"), "");  // nothing of the previous message
    EXPECT_EQ(parser.GetContent(), "a=1 ");
    // The mode selects the content of a POST: the query before this line, the body with 2.
    parser.m_nMode = 2;
    EXPECT_EQ(parser.GetContent(), "abc");

    ASSERT_TRUE(parser.ParseHeader("GET / HTT\r\n\r\n", 13));
    EXPECT_FALSE(parser.ParseStartLine());  // 9 bytes
    // Without the blank line that ends a head, the header parse itself fails.
    EXPECT_FALSE(parser.ParseHeader("GET / HTTP/1.1", 14));
    // The start line has 5 + 40000 + 9 = 40014 characters, of which 32767 are kept before the
    // terminator.
    const std::string longLine = "GET /" + std::string(40000, 'a') + " HTTP/1.1\r\n\r\n";
    ASSERT_TRUE(parser.ParseHeader(longLine.data(), int64_t(longLine.size())));
    EXPECT_EQ(std::string(parser.m_startLine.m_pData.data()).size(), 32767u);
}

}  // namespace
