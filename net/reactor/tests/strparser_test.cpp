// The protocol-text cursor.

#include <gtest/gtest.h>

#include <cstring>

#include "DudEzevorovu/StrParser.h"

using Velkor::DudEzevorovu::CStrParser;

TEST(StrParser, ReadsAStatusLine) {
    CStrParser p("RTSP/1.0 200 OK\r\n");
    char word[32];
    EXPECT_EQ(p.ConsumeWord(word, sizeof word), 8);
    EXPECT_STREQ(word, "RTSP/1.0");
    EXPECT_EQ(p.ConsumeWhitespaceInLine(), 1);
    EXPECT_EQ(p.ConsumeInt32(), 200);
    EXPECT_EQ(p.GetStatus(), 0);
    EXPECT_EQ(p.GetCurLinelength(), 15);
}

TEST(StrParser, NumbersFollowTheDelimitingRule) {
    struct Case {
        const char* text;
        int32_t value;
        int status;
        int offset;
    } cases[] = {
        {"abc", -1, -1, 0}, {"-7;", -7, 0, 2}, {"12.", 12, 0, 2}, {"12.5", 12, 0, 4}, {"42", 42, 0, 2},
        {"99999999999999999999999", -1, -1, 0},
    };
    for (const Case& c : cases) {
        CStrParser p(c.text);
        EXPECT_EQ(p.ConsumeInt32(), c.value) << c.text;
        EXPECT_EQ(p.GetStatus(), c.status) << c.text;
        EXPECT_EQ(p.GetCurOffset(), c.offset) << c.text;
    }
    CStrParser hex("1aF;");
    EXPECT_EQ(hex.ConsumeHexUint32(), 0x1AFu);
    EXPECT_EQ(hex.GetCurChar(), ';');
    CStrParser d("-2.5x");
    EXPECT_DOUBLE_EQ(d.ConsumeDouble(), -2.5);
}

TEST(StrParser, SentencesAndSkips) {
    char buf[16];
    CStrParser a("a=1;b");
    EXPECT_EQ(a.ConsumeSentence(";", buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "a=1");
    EXPECT_EQ(a.GetCurChar(), 'b');
    CStrParser b("a=1");
    EXPECT_EQ(b.ConsumeSentence(";", buf, sizeof buf), 3);
    EXPECT_EQ(b.GetCurOffset(), 3);
    CStrParser c("abx");
    EXPECT_EQ(c.GetThru('x'), 2);
    EXPECT_EQ(c.GetCurOffset(), 2);
    CStrParser d("axb");
    EXPECT_EQ(d.GetThru('x'), 2);
    EXPECT_EQ(d.GetCurChar(), 'b');
    CStrParser e("0123456789");
    EXPECT_EQ(e.LocateOffset(1000), 9);
    CStrParser f("line\r");
    f.LocateOffset(4);
    EXPECT_EQ(f.ExpectEOL(), -1);
    EXPECT_EQ(f.GetCurOffset(), 4);
    char small[4];
    CStrParser g("abcdefgh");
    EXPECT_EQ(g.ConsumeWord(small, sizeof small), 8);
    EXPECT_STREQ(small, "abc") << "copies are cut to the buffer";
}

TEST(StrParser, Addresses) {
    char buf[64];
    int family = 0;
    CStrParser a("192.168.001.002:554");
    EXPECT_EQ(a.ConsumeIpAddr(buf, sizeof buf, &family), 11);
    EXPECT_STREQ(buf, "192.168.1.2");
    EXPECT_EQ(family, 4);
    EXPECT_EQ(a.GetCurChar(), ':');
    CStrParser b("[fe80::1]:80");
    EXPECT_EQ(b.ConsumeIpAddr(buf, sizeof buf, &family), 7);
    EXPECT_STREQ(buf, "fe80::1");
    EXPECT_EQ(family, 6);
    EXPECT_EQ(b.GetCurChar(), ':');
    CStrParser c("camera.local/x");
    EXPECT_EQ(c.ConsumeIpAddr(buf, sizeof buf), 14);
    EXPECT_STREQ(buf, "camera.local/x");
    EXPECT_EQ(c.GetCurOffset(), 14);
    CStrParser d("[fe80::1");
    EXPECT_EQ(d.ConsumeIpAddr(buf, sizeof buf), -1);
    EXPECT_EQ(d.ConsumeIpAddr(buf, 6), -1);
}

TEST(StrParser, LinesWithHeads) {
    const char* sdp = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\nm=audio 0 RTP/AVP 8\r\na=x";
    CStrParser p(sdp);
    EXPECT_EQ(p.GetLineNumWithHead("m="), 2);
    EXPECT_EQ(p.GetLineNum(), 4);
    char line[64];
    EXPECT_EQ(p.GetLineWithHead("m=", line, sizeof line), 20);
    EXPECT_STREQ(line, "m=video 0 RTP/AVP 96");
    EXPECT_EQ(p.GetLineNumWithHead("m="), 1);
    EXPECT_EQ(p.GetLineWithHead("a=x", line, sizeof line), 3);
    EXPECT_EQ(p.GetCurOffset(), static_cast<int>(std::strlen(sdp)) - 1);
    EXPECT_EQ(p.GetLineWithHead("zz", line, sizeof line), -1);
}

TEST(StrParser, ReplacingKeepsTheTextConsistent) {
    CStrParser p("len=100\r\n");
    p.LocateOffset(4);
    EXPECT_EQ(p.ReplaceInt32(5), 1);
    EXPECT_STREQ(p.GetString(), "len=5\r\n");
    EXPECT_EQ(p.GetStringLen(), 7);
    p.LocateOffset(4);
    EXPECT_EQ(p.ReplaceInt32(123456), 6);
    EXPECT_STREQ(p.GetString(), "len=123456\r\n");
    CStrParser q("host=10.0.0.1");
    q.LocateOffset(5);
    EXPECT_EQ(q.ReplaceIpAddr(const_cast<char*>("192.168.100.200")), 15);
    EXPECT_STREQ(q.GetString(), "host=192.168.100.200\r\n") << "a longer text gains a line end";
    EXPECT_EQ(q.ReplaceInPlace(-1, 2, const_cast<char*>("x")), -1);
    int grown = q.Append("!");
    EXPECT_EQ(grown, q.GetStringLen());
    EXPECT_EQ(grown, 23);
    CStrParser r("abcdef");
    r.LocateOffset(4);
    EXPECT_EQ(r.ReplaceLength(10, const_cast<char*>("X")), 6);
    EXPECT_STREQ(r.GetString(), "abcdX ");
}

TEST(StrParser, EmbeddedZerosStayInsideTheCopy) {
    const char raw[] = {'a', '\0', 'b', '\n', 'c'};
    CStrParser p(raw, sizeof raw);
    EXPECT_EQ(p.GetStringLen(), 5);
    EXPECT_EQ(p.LocateString("c"), 4);
    EXPECT_EQ(p.GetCurLineHead(), 4);
    EXPECT_EQ(CStrParser().Attach(nullptr), -1);
}
