// The RTSP text layer, the client request sequencing and the authenticator
// against GStreamer's RTSP server (tests/support/rtsp_server.py): OPTIONS,
// DESCRIBE answered after a challenge, SETUP per track over TCP interleaving,
// PLAY until H.264 and G.711 packets arrive, TEARDOWN. A tshark capture of the
// exchange must show no malformed RTSP.

#include "StreamApp/RtspClientAuth.h"
#include "StreamApp/RtspReqParser.h"
#include "StreamApp/StateMachine.h"

#include "DudEzevorovu/StrParser.h"
#include "StreamRuv/SdpParser.h"

#include "RtspServerStandIn.h"
#include "RtspSessionTestSupport.h"
#include "TsharkCapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using namespace Velkor::StreamApp;
using namespace Velkor::StreamRuv;
using RtspSessionTest::kLaunch;

namespace {


// One RTSP connection driven by the text layer, the way the session engine
// drives it: requests go out when the client state machine says so, every
// request carries the current Authorization once a challenge came.
class TextLayerClient : public CRtspClientSession_IF {
public:
    TextLayerClient(int port, const std::string& url) : m_machine(this)
    {
        m_info.common.url = url;
        m_info.common.user_agent = "Rtsp Client/3.0";
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval tv = {20, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    }
    ~TextLayerClient() override { ::close(m_fd); }

    bool connected() const { return m_connected; }
    CRtspClientAuth& auth() { return m_auth; }
    CRtspInfo& info() { return m_info; }

    int SendRequest(unsigned int seq, RtspMethod method) override
    {
        m_sendFailed = true;
        std::unique_ptr<char[]> text(m_parser.getRequest(seq, method, &m_info));
        if (!text)
            return -1;
        if (m_challenged) {
            // The Request-URI of this very request, as the request line holds it.
            std::string line(text.get(), strcspn(text.get(), "\r\n"));
            size_t from = line.find(' ') + 1;
            m_auth.SetUrl(line.substr(from, line.rfind(' ') - from));
            m_auth.SetMethod(method);
            std::string value;
            if (!m_auth.GetAuthorization(value))
                return -1;
            CRtspParser::modify_head_field(text.get(), {{"Authorization", value, 'r'}});
        }
        std::string out = text.get();
        m_sendFailed = ::send(m_fd, out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size());
        return m_sendFailed ? -1 : 0;
    }

    int ParseResponse(unsigned int seq, unsigned int status, RtspMethod method, const char* text) override
    {
        m_statuses[method] = status;
        if (status == 401) {
            CStrParser parser(text);
            char challenge[1024];
            if (CRtspParser::get_attr_value(parser, "WWW-Authenticate:", challenge, sizeof(challenge)) >= 0) {
                m_auth.SetWWWAuthenticate(challenge);
                m_challenged = true;
            }
            return 0;
        }
        return status < 300 ? m_parser.parseResponse(seq, method, text, &m_info) : 0;
    }

    // Asks for a request through the state machine.
    void ask(RtspMethod method) { m_machine.SendRequest(m_info.next_cseq++, method); }

    // Reads until one RTSP reply is complete and hands it to the machine;
    // interleaved packets met on the way are counted. False on time-out.
    bool answerOne()
    {
        if (m_sendFailed)
            return false;  // nothing went out, so nothing will come back
        for (;;) {
            if (takeInterleaved())
                continue;
            int len = static_cast<int>(m_buffer.size());
            CRtspParser::RtspPacketInfo packet;
            int kind = m_buffer.empty() ? 2 : m_parser.preParse(m_buffer.c_str(), len, packet);
            if (kind == 1) {
                std::string text = m_buffer.substr(0, static_cast<size_t>(len));
                m_buffer.erase(0, static_cast<size_t>(len));
                m_machine.CheckResponse(packet.cseq, packet.status, &text[0]);
                return true;
            }
            if (kind != 2 || !receive())
                return false;
        }
    }

    // Reads interleaved packets until every listed channel has `count` of them.
    bool readPackets(const std::vector<int>& channels, int count)
    {
        for (;;) {
            bool enough = true;
            for (int channel : channels)
                enough = enough && m_packets[channel] >= count;
            if (enough)
                return true;
            if (!takeInterleaved() && !receive())
                return false;
        }
    }

    unsigned status(RtspMethod method) { return m_statuses.count(method) ? m_statuses[method] : 0; }
    int packets(int channel) { return m_packets[channel]; }
    int payloadType(int channel) { return m_payloadTypes.count(channel) ? m_payloadTypes[channel] : -1; }

private:
    bool receive()
    {
        char chunk[8192];
        ssize_t n = ::recv(m_fd, chunk, sizeof(chunk), 0);
        if (n <= 0)
            return false;
        m_buffer.append(chunk, static_cast<size_t>(n));
        return true;
    }

    // Removes one complete "$" channel length packet from the front.
    bool takeInterleaved()
    {
        if (m_buffer.size() < 4 || m_buffer[0] != '$')
            return false;
        size_t length = (static_cast<uint8_t>(m_buffer[2]) << 8) | static_cast<uint8_t>(m_buffer[3]);
        if (m_buffer.size() < 4 + length)
            return false;
        int channel = static_cast<uint8_t>(m_buffer[1]);
        if (length >= 12 && (static_cast<uint8_t>(m_buffer[4]) >> 6) == 2) {
            ++m_packets[channel];
            m_payloadTypes[channel] = static_cast<uint8_t>(m_buffer[5]) & 0x7f;
        }
        m_buffer.erase(0, 4 + length);
        return true;
    }

    CRtspReqParser m_parser;
    CRtspInfo m_info;
    CRtspClientAuth m_auth;
    CClientStateMachine m_machine;
    bool m_challenged = false;
    bool m_sendFailed = false;
    int m_fd = -1;
    bool m_connected = false;
    std::string m_buffer;
    std::map<RtspMethod, unsigned> m_statuses;
    std::map<int, int> m_packets;
    std::map<int, int> m_payloadTypes;
};

// DESCRIBE, answering one challenge; true when the SDP arrived.
bool describe(TextLayerClient& client)
{
    client.ask(RTSP_METHOD_OPTIONS);
    client.ask(RTSP_METHOD_DESCRIBE);
    if (!client.answerOne() || !client.answerOne())
        return false;
    if (client.status(RTSP_METHOD_DESCRIBE) == 401) {
        client.ask(RTSP_METHOD_DESCRIBE);
        if (!client.answerOne())
            return false;
    }
    return client.status(RTSP_METHOD_DESCRIBE) == 200;
}

std::vector<std::string> authOptions(const char* scheme)
{
    return {std::string("--auth=") + scheme, "--user=viewer", "--password=s3cret pass"};
}

} // namespace

TEST(RtspAgainstGStreamer, DigestSessionOverTcpInterleavingDeliversH264AndG711)
{
    MediaTools::RtspServerStandIn server({kLaunch}, authOptions("digest"));
    ASSERT_NE(0, server.port()) << "GStreamer RTSP server stand-in did not start";
    MediaTools::TsharkCapture capture(server.port());
    ASSERT_TRUE(capture.started()) << "tshark did not start capturing";
    {
        TextLayerClient client(server.port(), server.url());
        ASSERT_TRUE(client.connected());
        client.auth().SetUserInfo("viewer", "s3cret pass");
        ASSERT_TRUE(describe(client));
        EXPECT_EQ(200u, client.status(RTSP_METHOD_OPTIONS));

        CSdpParser sdp;
        ASSERT_GE(sdp.attach(client.info().describe_rsp.content.body.c_str()), 0);
        ASSERT_EQ(2, sdp.getMediaTotal());
        for (int i = 0; i < 2; ++i) {
            CRtspInfo::setup_req media;
            media.control = sdp.getMediaAttrByIndex(i, "control");
            media.track_id = i;
            media.transport.profile = 2;
            media.transport.lower_transport = 0;
            media.transport.cli_rtp_channel = 2 * i;
            media.transport.cli_rtcp_channel = 2 * i + 1;
            client.info().setup_reqs.push_back(media);
        }
        // Asked at once; the state machine lets each out after the reply before it.
        client.ask(RTSP_METHOD_SETUP);
        client.ask(RTSP_METHOD_SETUP);
        client.ask(RTSP_METHOD_PLAY);
        for (int reply = 0; reply < 3; ++reply)
            ASSERT_TRUE(client.answerOne()) << "reply " << reply;
        EXPECT_EQ(200u, client.status(RTSP_METHOD_SETUP));
        EXPECT_EQ(200u, client.status(RTSP_METHOD_PLAY));
        EXPECT_EQ(2u, client.info().setup_rsps.size());
        EXPECT_FALSE(client.info().common.session.empty());
        EXPECT_EQ(RangeInfo::npt, client.info().play_rsp.range.kind);

        ASSERT_TRUE(client.readPackets({0, 2}, 20));
        EXPECT_EQ(96, client.payloadType(0));  // H.264
        EXPECT_EQ(0, client.payloadType(2));   // G.711 mu-law
        client.ask(RTSP_METHOD_TEARDOWN);
        EXPECT_TRUE(client.answerOne());
        EXPECT_EQ(200u, client.status(RTSP_METHOD_TEARDOWN));
    }
    // Only what our client sent is judged: the server's SDP carries x264's own parameter sets.
    const std::string fromClient = "tcp.dstport == " + std::to_string(server.port());
    EXPECT_EQ("", capture.Read("rtsp", fromClient + " && (_ws.malformed || _ws.expert.severity == error)"));
    std::string methods = capture.Read("rtsp", fromClient + " && rtsp.request", "rtsp.method");
    for (const char* method : {"OPTIONS", "DESCRIBE", "SETUP", "PLAY", "TEARDOWN"})
        EXPECT_NE(std::string::npos, methods.find(method)) << methods;
}

TEST(RtspAgainstGStreamer, BasicOnlyWhenAllowed)
{
    MediaTools::RtspServerStandIn server({kLaunch}, authOptions("basic"));
    ASSERT_NE(0, server.port()) << "GStreamer RTSP server stand-in did not start";
    {
        TextLayerClient refused(server.port(), server.url());
        ASSERT_TRUE(refused.connected());
        refused.auth().SetUserInfo("viewer", "s3cret pass");
        EXPECT_FALSE(describe(refused));  // no credentials go out in the clear
        EXPECT_EQ(401u, refused.status(RTSP_METHOD_DESCRIBE));
    }
    TextLayerClient allowed(server.port(), server.url());
    ASSERT_TRUE(allowed.connected());
    allowed.auth().SetUserInfo("viewer", "s3cret pass");
    allowed.auth().SetBasicAllowed(true);
    EXPECT_TRUE(describe(allowed));

    TextLayerClient wrong(server.port(), server.url());
    wrong.auth().SetUserInfo("viewer", "guess");
    wrong.auth().SetBasicAllowed(true);
    EXPECT_FALSE(describe(wrong));
    EXPECT_EQ(401u, wrong.status(RTSP_METHOD_DESCRIBE));
}
