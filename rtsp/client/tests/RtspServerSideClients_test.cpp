// The answering side of the text layer (request reader, reply writer) with the
// server request queue, against real RTSP clients: GStreamer's rtspsrc and
// ffprobe must reach PLAY over TCP interleaving on our replies alone, and a
// tshark capture of our replies must show no malformed RTSP.

#include "StreamApp/RtspRspParser.h"
#include "StreamApp/StateMachine.h"

#include "RtspClientTestSupport.h"

#include "MediaTools.h"
#include "SpawnedProcess.h"
#include "TsharkCapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Velkor::StreamApp;
using namespace Velkor::StreamRuv;

namespace {

const char* const kServedSdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Test\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\na=control:*\r\n"
                         "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                         "a=fmtp:96 packetization-mode=1\r\na=control:trackID=0\r\n";

// One server connection: requests go through the server state machine, the
// session reads them into the record and answers with the reply writer.
class AnsweringSession : public CRtspRuvSession_IF {
public:
    explicit AnsweringSession(int fd) : m_fd(fd), m_machine(new CServerStateMachine(this))
    {
        m_info.describe_rsp.content.content_type = "application/sdp";
        m_info.describe_rsp.content.body = kServedSdp;
    }
    ~AnsweringSession() override
    {
        m_machine->stop();
        m_machine->Close();
    }

    int dealRequest(unsigned int seq, unsigned int status, RtspMethod method, const char* text) override
    {
        std::string copy = text;
        if (status == 200)
            status = static_cast<unsigned>(m_parser.parseRequest(seq, method, &copy[0], &m_info));
        m_machine->CheckResponse(seq, method, status, true);
        return 0;
    }

    int sendResponse(unsigned int seq, RtspMethod method, unsigned int status) override
    {
        std::unique_ptr<char[]> reply(m_parser.getReply(seq, method, status, &m_info));
        if (!reply)
            reply.reset(m_parser.getReply(seq, status, &m_info));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answered.push_back(std::string(CRtspParser::m_rtsp_method[method]) + " " + std::to_string(status));
        }
        std::string out = reply ? reply.get() : "";
        return ::send(m_fd, out.data(), out.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(out.size()) ? 0 : -1;
    }

    // Reads requests until the connection ends or `done` is set.
    void serve(const std::atomic<bool>& done)
    {
        std::string buffer;
        while (!done) {
            pollfd p = {m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char chunk[4096];
            ssize_t n = ::recv(m_fd, chunk, sizeof(chunk), 0);
            if (n <= 0)
                return;
            buffer.append(chunk, static_cast<size_t>(n));
            for (;;) {
                int len = static_cast<int>(buffer.size());
                CRtspParser::RtspPacketInfo packet;
                if (buffer.empty() || m_parser.preParse(buffer.c_str(), len, packet) != 0)
                    break;
                std::string text = buffer.substr(0, static_cast<size_t>(len));
                buffer.erase(0, static_cast<size_t>(len));
                m_machine->CheckRequest(packet.cseq, packet.method, &text[0]);
            }
        }
    }

    std::vector<std::string> answered()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_answered;
    }

private:
    int m_fd;
    CRtspRspParser m_parser;
    CRtspInfo m_info;
    CServerStateMachine* m_machine;
    std::mutex m_mutex;
    std::vector<std::string> m_answered;
};

int listenOnLoopback(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(a);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

bool contains(const std::vector<std::string>& list, const std::string& item)
{
    for (const std::string& entry : list)
        if (entry == item)
            return true;
    return false;
}

struct ServerSideClient {
    const char* name;
    std::vector<std::string> (*command)(const std::string& url);
};

std::vector<std::string> gstreamer(const std::string& url)
{
    return {"/usr/bin/gst-launch-1.0", "-q", "rtspsrc", "location=" + url, "protocols=tcp", "!", "fakesink"};
}

std::vector<std::string> ffprobe(const std::string& url)
{
    return {"/usr/bin/ffprobe", "-v", "error", "-rtsp_transport", "tcp", "-i", url};
}

} // namespace

TEST(RtspServerSideAgainstClients, RealClientsReachPlayOnOurReplies)
{
    rtsptest::ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    for (const ServerSideClient& client : {ServerSideClient{"gstreamer", &gstreamer}, ServerSideClient{"ffprobe", &ffprobe}}) {
        SCOPED_TRACE(client.name);
        int port = 0;
        int listener = listenOnLoopback(port);
        ASSERT_GE(listener, 0);
        MediaTools::TsharkCapture capture(port);
        ASSERT_TRUE(capture.started()) << "tshark did not start capturing";
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/live";
        const std::string log = MediaTools::FixtureDir("rtsp") + "/" + client.name + "_" + std::to_string(port) + ".log";
        MediaTools::SpawnedProcess peer(client.command(url), log);
        ASSERT_TRUE(peer.running()) << client.name << " could not be started";

        pollfd p = {listener, POLLIN, 0};
        ASSERT_EQ(1, ::poll(&p, 1, 30000)) << client.name << " never connected";
        int fd = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        ASSERT_GE(fd, 0);
        std::vector<std::string> answered;
        {
            AnsweringSession session(fd);
            std::atomic<bool> done{false};
            std::thread server([&] { session.serve(done); });
            for (int i = 0; i < 3000 && !contains(session.answered(), "PLAY 200"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            peer.stop(SIGKILL);
            done = true;
            server.join();
            answered = session.answered();
        }
        ::close(fd);
        for (const char* step : {"OPTIONS 200", "DESCRIBE 200", "SETUP 200", "PLAY 200"})
            EXPECT_TRUE(contains(answered, step)) << step << "; log: " << log;
        for (const std::string& entry : answered)
            EXPECT_EQ(std::string::npos, entry.find(" 4")) << entry;

        const std::string fromServer = "tcp.srcport == " + std::to_string(port);
        EXPECT_EQ("", capture.Read("rtsp", fromServer + " && (_ws.malformed || _ws.expert.severity == error)"));
        EXPECT_NE("", capture.Read("rtsp", fromServer + " && rtsp.response"));
    }
}
