#include <gtest/gtest.h>

#include "StreamApp/HttpTalkBackParser.h"

using Velkor::StreamApp::CHttpTalkBackParser;

TEST(HttpTalkBackParser, RequestsAndTheFixedReply) {
    const std::string clientRequest =
        "POST /videotalk HTTP/1.1\r\nHOST: Talk Server/1.0\r\nUser-Agent:Talk Client\r\nConnection: keep-alive\r\n"
        "Cache-Control: no-cache\r\nContent-Type:Auido/QXAV\r\n\r\n";
    struct Case {
        std::string text;
        bool talk;
    } cases[] = {
        {clientRequest, true},
        {"GET /videotalk HTTP/1.1\r\n\r\n", true},
        {"GET /videotalk HTTP/1.0\r\n\r\n", false},
        {"POST /videotalk HTTP/1.1\r\nHOST: x\r\n", false},  // head not complete yet
        {"OPTIONS rtsp://cam/ RTSP/1.0\r\nCSeq: 1\r\n\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHttpTalkBackParser::parseRequest(c.text), c.talk) << c.text;
    std::string reply;
    CHttpTalkBackParser::getResponse(reply);
    EXPECT_EQ(reply.size(), 116u);
    EXPECT_NE(reply.find("Content-Type:Audio/QXAV\r\n\r\n"), std::string::npos);
    EXPECT_FALSE(CHttpTalkBackParser::parseRequest(reply)) << "a reply is not a request";
}
