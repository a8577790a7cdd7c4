// The base64 requests of a tunnel's POST connection, as reads cut them.
#include "TunnelRequestDecoder.h"
#include "Base64Text.h"

#include <gtest/gtest.h>

using Velkor::StreamApp::CTunnelRequestDecoder;

namespace {
// These 39 bytes fill 13 base64 groups exactly, so the text has 52 characters and no padding.
const std::string kOptions = "OPTIONS rtsp://h/ RTSP/1.0\r\nCSeq: 1\r\n\r\n";
const std::string kDescribe = "DESCRIBE rtsp://h/ RTSP/1.0\r\nCSeq: 2\r\n\r\n";
} // namespace

TEST(TunnelDecoder, GroupsCutBetweenReadsAreJoined)
{
    const std::string text = base64(kOptions);
    // Both parts are non-empty at each cut. Cuts that are not a multiple of four split a group,
    // and the decoder must then hold one to three characters until the next append.
    for (size_t cut = 1; cut < text.size(); ++cut) {
        CTunnelRequestDecoder decoder;
        std::string request;
        ASSERT_TRUE(decoder.append(text.data(), cut));
        // Even a cut before the last character holds back part of the closing blank line, so no
        // request is complete yet.
        EXPECT_FALSE(decoder.next(request));
        ASSERT_TRUE(decoder.append(text.data() + cut, text.size() - cut));
        ASSERT_TRUE(decoder.next(request)) << cut;
        EXPECT_EQ(request, kOptions);
    }
}

TEST(TunnelDecoder, EveryCompleteRequestOfOneReadComesOut)
{
    // Separately padded requests and line breaks inside the base64 text.
    std::string text = base64(kOptions) + "\r\n" + base64(kDescribe);
    text.insert(8, "\r\n");
    CTunnelRequestDecoder decoder;
    ASSERT_TRUE(decoder.append(text.data(), text.size()));
    std::string request;
    ASSERT_TRUE(decoder.next(request));
    EXPECT_EQ(request, kOptions);
    ASSERT_TRUE(decoder.next(request));
    EXPECT_EQ(request, kDescribe);
    EXPECT_FALSE(decoder.next(request));
    // An empty read is no request.
    ASSERT_TRUE(decoder.append("", 0));
    EXPECT_FALSE(decoder.next(request));
}

TEST(TunnelDecoder, DecodedTextStaysBelowItsCapacity)
{
    CTunnelRequestDecoder decoder;
    // Neither block contains a blank line, so the first 3000 bytes stay pending. The next 1200
    // would bring the decoded text to 4200, which append must refuse.
    const std::string head = base64(std::string(3000, 'a'));
    ASSERT_TRUE(decoder.append(head.data(), head.size()));
    const std::string more = base64(std::string(1200, 'b'));
    EXPECT_FALSE(decoder.append(more.data(), more.size()));
    EXPECT_FALSE(decoder.append(nullptr, 1));
}
