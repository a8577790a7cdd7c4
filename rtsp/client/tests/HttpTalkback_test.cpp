// Talk-back over one TCP connection: the separator's cuts of heads and audio
// frames, and the client against a loopback peer that checks the request
// byte for byte and the framing of the audio it receives.

#include "RtspSessionTestSupport.h"

#include "StreamApp/HttpTalkBackParser.h"
#include "StreamApp/HttpTalkback.h"
#include "StreamApp/StreamAppComponent.h"

#include "Component/ComPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

using namespace Velkor::StreamApp;
using Velkor::StreamRuv::CMediaFrame;
using RtspSessionTest::pollFor;

namespace {

std::string talkbackReply()
{
    std::string text;
    CHttpTalkBackParser::getResponse(text);
    return text;
}

std::string audioFrame(const std::string& payload, unsigned char channel = 0)
{
    const uint32_t n = uint32_t(payload.size());
    std::string out = {'$', char(channel), char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return out + payload;
}

// A new client through the registry, released by the pointer.
Velkor::Component::TComPtr<ITalkback> makeTalk()
{
    initStreamAppComponentLibrary();
    Velkor::Component::IClient* none = nullptr;
    auto* factory = dynamic_cast<ITalkback::IFactory*>(Velkor::Component::Detail::CComponentHelper::getComponentFactory(
        ITalkback::IFactory::iid(), "Local", Velkor::Component::ServerInfo::none, none));
    if (factory == nullptr)
        return Velkor::Component::TComPtr<ITalkback>();
    return Velkor::Component::TComPtr<ITalkback>(
        Velkor::Component::Detail::CComponentHelper::makeComponentObject(factory->create()));
}

struct Cut {
    int channel;
    std::string bytes;
};

// Feeds pieces one after another; the entries of the last piece, or the result -1.
struct Feeder {
    int feed(const std::string& piece)
    {
        int room = 0;
        unsigned char* at = separator.getBuffer(room);
        if (at == nullptr || size_t(room) < piece.size())
            return -2;
        std::memcpy(at, piece.data(), piece.size());
        const int n = separator.separate(unsigned(piece.size()));
        cuts.clear();
        int count = 0;
        Velkor::StreamRuv::IStreamSeparator::FrameEntry* entries = separator.getFrames(count);
        for (int i = 0; n > 0 && i < count; ++i)
            cuts.push_back({entries[i].channel, std::string(reinterpret_cast<char*>(entries[i].frame.getBuffer()),
                                                            entries[i].frame.size())});
        return n;
    }
    CHttpTalkbackStreamSeparator separator;
    std::vector<Cut> cuts;
};

TEST(HttpTalkbackSeparator, CutsHeadsAndFramesAndKeepsWhatIsIncomplete)
{
    const std::string a(320, 'a'), b(160, 'b');
    Feeder f;
    ASSERT_EQ(f.feed(talkbackReply() + audioFrame(a) + audioFrame(b)), 3);
    EXPECT_EQ(f.cuts[0].channel, -1);
    EXPECT_EQ(f.cuts[0].bytes, talkbackReply());
    EXPECT_EQ(f.cuts[1].channel, 0);
    EXPECT_EQ(f.cuts[1].bytes, a);
    EXPECT_EQ(f.cuts[2].bytes, b);

    // A frame that promises more than has arrived waits for the rest.
    const std::string c = audioFrame(std::string(100, 'c'), 3);
    EXPECT_EQ(f.feed(c.substr(0, 50)), 0);
    ASSERT_EQ(f.feed(c.substr(50)), 1);
    EXPECT_EQ(f.cuts[0].channel, 3);
    EXPECT_EQ(f.cuts[0].bytes, std::string(100, 'c'));

    // The request is recognised too and handed on as its canonical text.
    ASSERT_EQ(f.feed(CHttpTalkbackStreamSeparator::kRequest), 1);
    EXPECT_EQ(f.cuts[0].bytes, CHttpTalkbackStreamSeparator::kRequest);
}

TEST(HttpTalkbackSeparator, FailsOnWhatCannotBeTalk)
{
    {
        // A reply in two pieces: the first has no blank line yet.
        Feeder f;
        const std::string r = talkbackReply();
        EXPECT_EQ(f.feed(r.substr(0, 40)), -1);
    }
    {
        // More bytes pending than the buffer holds.
        Feeder f;
        ASSERT_EQ(f.feed(audioFrame(std::string(32762, 'x')).substr(0, 32006)), 0);
        EXPECT_EQ(f.separator.separate(1000), -1);
    }
    {
        // A length the buffer can never hold would stall the connection.
        Feeder f;
        EXPECT_EQ(f.feed(std::string("$\0\xff\xff\xff\xff", 6)), -1);
    }
    {
        // A shorter head that still names the talk server: audio behind it is not eaten.
        Feeder f;
        ASSERT_EQ(f.feed("HTTP/1.1 200 OK\r\nHOST: Talk Server/1.0\r\n\r\n" + audioFrame("pcm")), 2);
        EXPECT_EQ(f.cuts[0].bytes, talkbackReply());
        EXPECT_EQ(f.cuts[1].bytes, "pcm");
    }
}

// One connection on loopback: checks the request, answers with the reply
// and one audio frame, then records what it receives.
class TalkPeer {
public:
    TalkPeer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(m_listen, 1) == 0 &&
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~TalkPeer()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    std::string received()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }
    void answer() { m_answer = true; }

    int port = 0;
    std::atomic<bool> requestMatched{false};

private:
    void serve()
    {
        m_fd = ::accept(m_listen, nullptr, nullptr);
        if (m_fd < 0)
            return;
        const std::string request = CHttpTalkbackStreamSeparator::kRequest;
        std::string got;
        char buf[4096];
        for (ssize_t n; got.size() < request.size() && (n = ::recv(m_fd, buf, sizeof(buf), 0)) > 0;)
            got.append(buf, size_t(n));
        requestMatched = got == request;
        while (!m_answer)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string out = talkbackReply() + audioFrame("hello");
        ::send(m_fd, out.data(), out.size(), MSG_NOSIGNAL);
        for (ssize_t n; (n = ::recv(m_fd, buf, sizeof(buf), 0)) > 0;) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_received.append(buf, size_t(n));
        }
    }

    int m_listen = -1;
    int m_fd = -1;
    std::atomic<bool> m_answer{false};
    std::thread m_thread;
    std::mutex m_lock;
    std::string m_received;
};

struct Listener {
    void onFrame(const CMediaFrame& frame)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!frame.valid()) {
            ++errors;
            return;
        }
        audio.append(reinterpret_cast<char*>(frame.getBuffer()), frame.size());
        types += char(frame.getType());
    }
    ITalkback::FrameProc proc() { return ITalkback::FrameProc(&Listener::onFrame, this); }
    std::mutex lock;
    std::string audio, types;
    std::atomic<int> errors{0};
};

TEST(HttpTalkbackClient, TalksWithAPeerOnceItAnswered)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    Velkor::Component::TComPtr<ITalkback> talk = makeTalk();
    ASSERT_TRUE(talk);
    TalkPeer peer;
    Listener listener;
    EXPECT_FALSE(talk->attach(ITalkback::FrameProc()));
    ASSERT_TRUE(talk->attach(listener.proc()));
    EXPECT_FALSE(talk->start("127.0.0.1", 0, 0));
    EXPECT_FALSE(talk->start(nullptr, peer.port, 0));
    ASSERT_TRUE(talk->start("127.0.0.1", peer.port, 0));
    ASSERT_TRUE(pollFor([&] { return peer.requestMatched.load(); }, 20)) << "request not byte-exact";

    const std::string pcm(320, '\x55');
    EXPECT_FALSE(talk->put(reinterpret_cast<const unsigned char*>(pcm.data()), 320)) << "no reply yet";
    peer.answer();
    ASSERT_TRUE(pollFor([&] {
        std::lock_guard<std::mutex> guard(listener.lock);
        return listener.audio == "hello";
    }, 20));
    EXPECT_EQ(listener.types, "A");
    ASSERT_TRUE(pollFor([&] { return talk->put(reinterpret_cast<const unsigned char*>(pcm.data()), 320); }, 20));
    ASSERT_TRUE(pollFor([&] { return peer.received().size() == 326; }, 20));
    EXPECT_EQ(peer.received(), std::string("\x24\x00\x00\x00\x01\x40", 6) + pcm);

    EXPECT_TRUE(talk->close());
    EXPECT_FALSE(talk->put(reinterpret_cast<const unsigned char*>(pcm.data()), 320)) << "closed";
    EXPECT_EQ(listener.errors, 0);
}

TEST(HttpTalkbackClient, RefusedConnectionReachesTheOwner)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    Velkor::Component::TComPtr<ITalkback> talk = makeTalk();
    ASSERT_TRUE(talk);
    Listener listener;
    ASSERT_TRUE(talk->attach(listener.proc()));
    const int port = RtspSessionTest::freeTcpPort();
    ASSERT_GT(port, 0);
    ASSERT_TRUE(talk->start("127.0.0.1", port, 0));
    EXPECT_TRUE(pollFor([&] { return listener.errors == 1; }, 20));
    talk->close();
}

} // namespace
