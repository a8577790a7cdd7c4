// A "/videotalk" connection handed to the server: the fixed reply, the
// device's talk audio framed to the client, and the client's audio reaching
// the loudspeaker unchanged.
#include "FakeMedia.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/HttpTalkBackParser.h"
#include "StreamApp/HttpTalkback.h"
#include "StreamApp/IHttpTalkbackRuvSession.h"
#include "StreamApp/RtspServiceLoader.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Velkor::StreamApp;

namespace {
// A connected loopback pair: the client's end and the server's end.
bool tcpPair(int& client, int& server)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listener);
        return false;
    }
    client = ::socket(AF_INET, SOCK_STREAM, 0);
    const bool ok = ::connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    server = ok ? ::accept(listener, nullptr, nullptr) : -1;
    ::close(listener);
    return ok && server >= 0;
}

// Reads exactly n bytes within the time.
bool readExactly(int fd, std::string& out, size_t n, int seconds = 10)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (out.size() < n && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0)
            continue;
        char buf[4096];
        const ssize_t got = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
        if (got <= 0)
            return false;
        out.append(buf, size_t(got));
    }
    return out.size() == n;
}

struct Talkback : ::testing::Test {
    void SetUp() override
    {
        if (!Velkor::DudEzevorovu::CNetThread::IsStarted()) {
            ASSERT_EQ(Velkor::DudEzevorovu::CNetThread::CreateThreadPool(2, false), 0);
        }
        initStreamAppHttpTalkbackRuvComponent();
    }
};
} // namespace

TEST(TalkbackParser, RequestAndReply)
{
    EXPECT_TRUE(CHttpTalkBackParser::parseRequest(CHttpTalkbackStreamSeparator::kRequest));
    EXPECT_TRUE(CHttpTalkBackParser::parseRequest("GET /videotalk HTTP/1.1\r\n\r\n"));
    EXPECT_FALSE(CHttpTalkBackParser::parseRequest("POST /videotalk HTTP/1.0\r\n\r\n"));
    std::string reply;
    CHttpTalkBackParser::getResponse(reply);
    EXPECT_EQ(reply.size(), 116u);
    EXPECT_NE(reply.find("Content-Type:Audio/QXAV\r\n"), std::string::npos);
}

TEST_F(Talkback, AudioBothWaysAfterTheFixedReply)
{
    FakeMedia::Device device(1, 2);
    int client = -1;
    int server = -1;
    ASSERT_TRUE(tcpPair(client, server));
    const std::string request = CHttpTalkbackStreamSeparator::kRequest;
    ASSERT_EQ(CRtspServiceLoader::instance()->addNewConnect(server, request.data(), int(request.size()), nullptr), 0);

    std::string reply;
    ASSERT_TRUE(readExactly(client, reply, 116));
    std::string expected;
    CHttpTalkBackParser::getResponse(expected);
    EXPECT_EQ(reply, expected);

    // Device audio: '$', the encoder's channel, a 32-bit length, one QXAV
    // frame; both encoders' channels are heard (the two start one after the
    // other, so the first frames may all be one channel's).
    std::set<int> channels;
    for (int frame = 0; frame < 200 && channels.size() < 2; ++frame) {
        std::string head;
        ASSERT_TRUE(readExactly(client, head, 6));
        ASSERT_EQ(head[0], '$') << frame;
        channels.insert(head[1]);
        const uint32_t length = uint32_t(uint8_t(head[2])) << 24 | uint32_t(uint8_t(head[3])) << 16 |
                                uint32_t(uint8_t(head[4])) << 8 | uint8_t(head[5]);
        ASSERT_GT(length, 0u);
        ASSERT_LT(length, 65536u);
        std::string body;
        ASSERT_TRUE(readExactly(client, body, length));
        EXPECT_EQ(body.compare(0, 4, "QXAV"), 0);
    }
    EXPECT_EQ(channels, (std::set<int>{0, 1}));

    // Client audio goes to the loudspeaker byte for byte, whatever the channel.
    std::string audio(160, '\0');
    for (size_t i = 0; i < audio.size(); ++i)
        audio[i] = char(i * 7);
    const std::string framed = std::string("$\x03\x00\x00\x00\xa0", 6) + audio;
    ASSERT_EQ(::send(client, framed.data(), framed.size(), MSG_NOSIGNAL), ssize_t(framed.size()));
    std::vector<uint8_t> decoded;
    for (int i = 0; i < 100 && decoded.size() < audio.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        decoded = device.decoded();
    }
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), audio);
    ::close(client);
    // The session ends on the closed connection and frees itself later.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(device.runningEncoders(), 0);
}

TEST_F(Talkback, NoLoudspeakerNoSessionAndTheConnectionIsClosed)
{
    int client = -1;
    int server = -1;
    ASSERT_TRUE(tcpPair(client, server));
    const std::string request = CHttpTalkbackStreamSeparator::kRequest;
    EXPECT_EQ(CRtspServiceLoader::instance()->addNewConnect(server, request.data(), int(request.size()), nullptr), -1);
    std::string nothing;
    EXPECT_FALSE(readExactly(client, nothing, 1, 5));
    ::close(client);
}
