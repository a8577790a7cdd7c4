/*
 * Exercises the parser's two header functions on in-memory text: one collects a message's fields
 * into a list, the other edits a request in its own buffer as such a list tells it. Small helpers
 * build the reply and supply the buffer, so each test compares plain strings. The cases pin list
 * order and limits, the effect of each op, and the refusal of oversized or unusable input.
 */
#include "StreamApp/RtspParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Velkor::StreamApp::CRtspInfo;
using Velkor::StreamApp::CRtspParser;

namespace {
// The line after the blank line looks like a field but is body, so a scan that ran past the end of
// the head would list it.
std::string replyWithCseq(unsigned cseq)
{
    return "RTSP/1.0 200 OK\r\nCSeq: " + std::to_string(cseq) + "\r\nServer: cam\r\n\r\nbody: x\r\n";
}

// The edit works in place, so the text needs a full-size buffer, and the zero fill terminates it.
// The result is copied out before the buffer goes.
std::string apply(const std::string& text, const CRtspInfo::HeadFieldList& list)
{
    std::vector<char> buffer(CRtspParser::kTextBufferSize, '\0');
    text.copy(buffer.data(), text.size());
    return CRtspParser::modify_head_field(buffer.data(), list);
}
} // namespace

TEST(RtspHeadFields, ExtractKeepsMessageOrderAndAtMostFivePerName)
{
    CRtspInfo::HeadFieldList list;
    CRtspParser::extract_head_field(replyWithCseq(3).c_str(), list);
    // The same reply again adds nothing: two entries remain, so an equal name and value is kept
    // once.
    CRtspParser::extract_head_field(replyWithCseq(3).c_str(), list);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ("CSeq", list.front().name);
    EXPECT_EQ(" 3", list.front().value);
    EXPECT_EQ(' ', list.front().op);
    EXPECT_EQ("Server", list.back().name);

    // Values 3 to 9 make seven different CSeq entries; five stay and 9 is the last of them.
    for (unsigned cseq = 4; cseq <= 9; ++cseq)
        CRtspParser::extract_head_field(replyWithCseq(cseq).c_str(), list);
    std::vector<std::string> cseqs;
    for (const auto& element : list)
        if (element.name == "CSeq")
            cseqs.push_back(element.value);
    ASSERT_EQ(5u, cseqs.size());
    EXPECT_EQ(" 9", cseqs[4]);

    CRtspInfo::HeadFieldList untouched;
    CRtspParser::extract_head_field("RTSP/1.0 200 OK\r\nCSeq: 1\r\n", untouched);
    CRtspParser::extract_head_field(nullptr, untouched);
    EXPECT_TRUE(untouched.empty());
}

TEST(RtspHeadFields, ApplyOps)
{
    const std::string request = "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\nRequire: a\r\n\r\n";
    // Op r replaces a field or adds a missing one, a and p join the value behind or before the old
    // one, l adds a second line, and an unknown op changes nothing.
    struct {
        CRtspInfo::HeadFieldElement element;
        const char* expected;
    } cases[] = {
        {{"Connect-Type", "p2p", 'r'}, "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\nRequire: a\r\nConnect-Type: p2p\r\n\r\n"},
        {{"Require", "b", 'r'}, "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\nRequire: b\r\n\r\n"},
        {{"Require", "b", 'a'}, "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\nRequire: a b\r\n\r\n"},
        {{"Require", "b", 'p'}, "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\nRequire: b a\r\n\r\n"},
        {{"Require", "b", 'l'}, "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\nRequire: a\r\nRequire: b\r\n\r\n"},
        {{"Require", "b", 'x'}, "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\nRequire: a\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, apply(request, {c.element})) << c.element.op;

    EXPECT_EQ("no blank line", apply("no blank line", {{"A", "b", 'r'}}));
    // Called directly, because a std::string cannot be built from the null pointer expected here.
    EXPECT_EQ(nullptr, CRtspParser::modify_head_field(nullptr, {{"A", "b", 'r'}}));
}

TEST(RtspHeadFields, AdditionThatWouldOverflowTheBufferIsRefused)
{
    const std::string request = "OPTIONS rtsp://h RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    // The value alone is as long as the whole buffer, so the request must come back unchanged
    // rather than cut short.
    std::string huge(CRtspParser::kTextBufferSize, 'v');
    EXPECT_EQ(request, apply(request, {{"X-Big", huge, 'r'}}));
}
