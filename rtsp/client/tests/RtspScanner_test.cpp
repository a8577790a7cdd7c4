#include "StreamApp/RtspParser.h"

#include "DudEzevorovu/SockAddr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Velkor::StreamApp::CRtspParser;
using Velkor::DudEzevorovu::CSockAddrStorage;

namespace {

struct ScanCase {
    const char* text;
    int result;
    int len;  // expected len after the scan
    int method;
    unsigned cseq;
    unsigned status;
};

class RtspScanner : public ::testing::Test {
protected:
    int scan(const std::string& text, int& len, CRtspParser::RtspPacketInfo& info)
    {
        len = static_cast<int>(text.size());
        return parser->preParse(text.c_str(), len, info);
    }
    std::unique_ptr<CRtspParser> parser = std::make_unique<CRtspParser>();
};

} // namespace

TEST_F(RtspScanner, ClassifiesMessages)
{
    const ScanCase cases[] = {
        {"OPTIONS rtsp://h/x RTSP/1.0\r\nCSeq: 2\r\n\r\n", 0, 40, 0, 2, 0},
        {"RTSP/1.0 200 OK\r\nCSeq: 7\r\n\r\n", 1, 28, 10, 7, 200},
        {"rtsp/1.0 401 Unauthorized\r\nCSeq: 3\r\n\r\n", 1, 38, 10, 3, 401},
        {"GET_PARAMETER rtsp://h RTSP/1.0\r\nCSeq: 9\r\n\r\n", 0, 44, 9, 9, 0},
        {"RTSP/1.0 200 OK\r\nSession: 1\r\n\r\n", 3, 31, 10, 0, 0},
        {"HELLO rtsp://h RTSP/1.0\r\nCSeq: 1\r\n\r\n", 3, 36, 10, 1, 0},
        {"RTSP/1.0\r\nCSeq: 1\r\n\r\n", 3, 21, 10, 1, 0},
        {"RTSP/1.0 200 OK\r\nCSeq: 1\r\n", 2, 0, 10, 0, 0},
        {"RTSP/1.0 200 OK\r\nCSeq: 4\r\nContent-Length: 10\r\n\r\nabc", 2, 58, 10, 0, 0},
        {"RTSP/1.0 200 OK\r\nCSeq: 4\r\nContent-Length: 3\r\n\r\nabcRTSP/1.0", 1, 50, 10, 4, 200},
    };
    for (const ScanCase& c : cases) {
        CRtspParser::RtspPacketInfo info;
        int len = 0;
        EXPECT_EQ(c.result, scan(c.text, len, info)) << c.text;
        EXPECT_EQ(c.len, len) << c.text;
        if (c.result < 2) {
            EXPECT_EQ(c.method, info.method) << c.text;
            EXPECT_EQ(c.cseq, info.cseq) << c.text;
            EXPECT_EQ(c.status, info.status) << c.text;
        }
    }
}

TEST_F(RtspScanner, MessageSizeLimit)
{
    std::string head = "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n";
    std::string fits = head + std::string(65539 - head.size(), 'x');
    CRtspParser::RtspPacketInfo info;
    int len = 0;
    EXPECT_EQ(1, scan(fits, len, info));
    EXPECT_EQ(3, scan(fits + "x", len, info));
    EXPECT_EQ(3, parser->preParse(nullptr, len, info));
}

TEST_F(RtspScanner, BufferHoldsTheLastMessage)
{
    std::string out;
    EXPECT_EQ(-1, parser->getBuffer(out));
    CRtspParser::RtspPacketInfo info;
    int len = 0;
    scan("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n", len, info);
    EXPECT_EQ(0, parser->getBuffer(out));
    EXPECT_EQ("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n", out);
}

TEST(RtspUrlHost, ReadsNumericHostAndPort)
{
    struct {
        const char* url;
        int result;
        const char* ip;
        unsigned short port;
    } cases[] = {
        {"rtsp://192.168.1.10:8554/live", 0, "192.168.1.10", 8554},
        {"RTSP://10.0.0.1/live", 0, "10.0.0.1", 554},
        {"http://10.0.0.1/live", -1, "", 0},
        {"rtsp://camera.local/live", -1, "", 0},  // names are not looked up
        {"rtsp://[::1]:8554/live", 0, "::1", 8554},
        {"rtsp://10.0.0.1:port/live", -1, "", 0},
    };
    for (const auto& c : cases) {
        CSockAddrStorage addr;
        EXPECT_EQ(c.result, CRtspParser::getIPFromUrl(c.url, static_cast<int>(strlen(c.url)), &addr)) << c.url;
        if (c.result == 0) {
            char ip[64];
            EXPECT_STREQ(c.ip, addr.GetIpStr(ip, sizeof(ip)));
            EXPECT_EQ(c.port, addr.GetPort());
        }
    }
    CSockAddrStorage addr;
    EXPECT_EQ(-1, CRtspParser::getIPFromUrl("rtsp://1.2.3.4", 0, &addr));
}
