#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Component/ComPtr.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "NATTraver/StunClient.h"
#include "coturn_server.h"

#include <zlib.h>

using namespace Velkor;
using namespace Velkor::NATTraver;

namespace {

struct Result {
    std::atomic<int> calls{0};
    bool ok = false;
    NATInfo info{};
};

void onResult(bool ok, const NATInfo& info, void* user) {
    Result* result = static_cast<Result*>(user);
    result->ok = ok;
    result->info = info;
    ++result->calls;
}

StunConfigInfo configFor(int fd, unsigned short serverPort, int timeout, bool async, Result& result) {
    StunConfigInfo config{};
    config.fd = fd;
    std::snprintf(config.serverIp, sizeof config.serverIp, "127.0.0.1");
    config.serverPort = serverPort;
    config.async = async ? 1 : 0;
    config.timeout = timeout;
    config.handler = StunResultProc(&onResult);
    config.user = &result;
    return config;
}

// A scripted STUN server on loopback: answers each request as `reply` says.
class ScriptedServer {
public:
    typedef std::vector<uint8_t> (*Reply)(const CStunMSG& request, const sockaddr_storage& from);
    // Datagrams sent ahead of each answer.
    typedef std::vector<std::vector<uint8_t>> (*Before)(const CStunMSG& request);
    explicit ScriptedServer(Reply reply, Before before = nullptr) : m_reply(reply), m_before(before) {
        m_address = Address("127.0.0.1", 0);
        EXPECT_EQ(m_socket.bind(m_address), 0);
        m_thread = std::thread([this] { run(); });
    }
    ~ScriptedServer() {
        m_stop = true;
        m_thread.join();
    }
    unsigned short port() { return m_address.getPort(); }
    int requests() const { return m_requests; }

private:
    void run() {
        uint8_t buffer[2048];
        while (!m_stop) {
            Address from;
            const int n = m_socket.recvFrom(buffer, sizeof buffer, from, 20);
            if (n <= 0)
                continue;
            ++m_requests;
            CStunMSG request;
            if (request.parseMessage(buffer, static_cast<unsigned>(n)) != 0 || m_reply == nullptr)
                continue;
            sockaddr_storage peer{};
            std::memcpy(&peer, from.sockAddr(), from.length());
            if (m_before != nullptr)
                for (const std::vector<uint8_t>& first : m_before(request))
                    m_socket.sendTo(first.data(), static_cast<unsigned>(first.size()), from);
            const std::vector<uint8_t> answer = m_reply(request, peer);
            if (!answer.empty())
                m_socket.sendTo(answer.data(), static_cast<unsigned>(answer.size()), from);
        }
    }
    Reply m_reply;
    Before m_before;
    Socket m_socket{SOCKET_TYPE_UDP};
    Address m_address;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

std::vector<uint8_t> bytesOf(CStunMSG& message) {
    std::vector<uint8_t> out(message.getLen());
    message.copyTo(out.data(), static_cast<unsigned>(out.size()));
    return out;
}

std::vector<uint8_t> mappedAnswer(const CStunMSG& request, const sockaddr_storage& from, uint16_t type,
                                  bool foreignId) {
    uint8_t id[12];
    request.getMessageId(id);
    if (foreignId)
        id[0] ^= 0xFF;
    CStunMSG answer;
    answer.createBindingResponse(id);
    answer.addMappedAddress(reinterpret_cast<const sockaddr*>(&from));
    std::vector<uint8_t> bytes = bytesOf(answer);
    bytes[0] = static_cast<uint8_t>(type >> 8);
    bytes[1] = static_cast<uint8_t>(type);
    return bytes;
}

// Appends FINGERPRINT (RFC 5389 section 15.5), its CRC taken as zlib computes
// it; `spoil` flips a bit of the value.
void appendFingerprint(std::vector<uint8_t>& bytes, bool spoil) {
    const unsigned length = static_cast<unsigned>(bytes.size()) - 20 + 8;
    bytes[2] = static_cast<uint8_t>(length >> 8);
    bytes[3] = static_cast<uint8_t>(length);
    uint32_t crc = static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size()))) ^ 0x5354554eu;
    if (spoil)
        crc ^= 1;
    const uint8_t attribute[8] = {0x80, 0x28, 0, 4, uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8),
                                  uint8_t(crc)};
    bytes.insert(bytes.end(), attribute, attribute + 8);
}

const char kStunPassword[] = "stun-pass";

enum class Integrity { None, Right, Wrong };

// A Binding success response for `request` naming `mapped`, with the
// integrity and fingerprint asked for.
std::vector<uint8_t> signedAnswer(const CStunMSG& request, const sockaddr_storage& mapped, Integrity integrity,
                                  int fingerprint /* 0 none, 1 right, 2 wrong */) {
    uint8_t id[12];
    request.getMessageId(id);
    CStunMSG answer;
    answer.createBindingResponse(id);
    answer.addMappedAddress(reinterpret_cast<const sockaddr*>(&mapped));
    if (integrity != Integrity::None) {
        const char* key = integrity == Integrity::Right ? kStunPassword : "not-the-password";
        answer.addIntegrity(reinterpret_cast<const uint8_t*>(key), static_cast<unsigned>(std::strlen(key)));
    }
    std::vector<uint8_t> bytes = bytesOf(answer);
    if (fingerprint != 0)
        appendFingerprint(bytes, fingerprint == 2);
    return bytes;
}

sockaddr_storage forged() {
    sockaddr_storage address{};
    auto* in = reinterpret_cast<sockaddr_in*>(&address);
    in->sin_family = AF_INET;
    in->sin_port = htons(666);
    inet_pton(AF_INET, "6.6.6.6", &in->sin_addr);
    return address;
}

std::vector<uint8_t> goodAnswer(const CStunMSG& r, const sockaddr_storage& f) { return mappedAnswer(r, f, 0x0101, false); }
std::vector<uint8_t> errorAnswer(const CStunMSG& r, const sockaddr_storage& f) { return mappedAnswer(r, f, 0x0111, false); }
std::vector<uint8_t> foreignAnswer(const CStunMSG& r, const sockaddr_storage& f) { return mappedAnswer(r, f, 0x0101, true); }

// A Binding success for `request` with XOR-MAPPED-ADDRESS naming `mapped`
// (RFC 5389 section 15.2) and, when `plain` is set, a MAPPED-ADDRESS naming it.
std::vector<uint8_t> xorAnswer(const CStunMSG& request, const sockaddr_storage& mapped, const sockaddr_storage* plain) {
    uint8_t id[12];
    request.getMessageId(id);
    CStunMSG answer;
    answer.createBindingResponse(id);
    if (plain != nullptr)
        answer.addMappedAddress(reinterpret_cast<const sockaddr*>(plain));
    std::vector<uint8_t> bytes = bytesOf(answer);
    const auto* in = reinterpret_cast<const sockaddr_in*>(&mapped);
    const uint16_t port = ntohs(in->sin_port) ^ 0x2112;
    uint8_t ip[4];
    std::memcpy(ip, &in->sin_addr, 4);
    const uint8_t cookie[4] = {0x21, 0x12, 0xA4, 0x42};
    const uint8_t attribute[12] = {0x00, 0x20, 0, 8, 0, 1, uint8_t(port >> 8), uint8_t(port),
                                   uint8_t(ip[0] ^ cookie[0]), uint8_t(ip[1] ^ cookie[1]), uint8_t(ip[2] ^ cookie[2]),
                                   uint8_t(ip[3] ^ cookie[3])};
    bytes.insert(bytes.end(), attribute, attribute + 12);
    const unsigned length = static_cast<unsigned>(bytes.size()) - 20;
    bytes[2] = static_cast<uint8_t>(length >> 8);
    bytes[3] = static_cast<uint8_t>(length);
    return bytes;
}

// Enough datagrams ahead of each answer that reading one per step (every
// 10 ms) never reaches the answer within the time-out of the tests below.
const int kBurst = 200;

std::vector<std::vector<uint8_t>> zeroFilled(const CStunMSG&) {
    return std::vector<std::vector<uint8_t>>(kBurst, std::vector<uint8_t>(20, 0));
}
std::vector<std::vector<uint8_t>> forgedAnswers(const CStunMSG& request) {
    std::vector<std::vector<uint8_t>> out;
    for (int i = 0; i < kBurst; ++i) {
        std::vector<uint8_t> answer = mappedAnswer(request, forged(), 0x0101, true);
        answer[8 + 4 + (i % 12)] ^= static_cast<uint8_t>(i + 1);  // every one another foreign id
        out.push_back(answer);
    }
    return out;
}
std::vector<std::vector<uint8_t>> mixedJunk(const CStunMSG& request) {
    std::vector<std::vector<uint8_t>> out;
    for (int i = 0; i < kBurst; ++i) {
        if (i % 3 == 0)
            out.push_back(std::vector<uint8_t>(1 + i % 40, uint8_t(i)));  // does not parse
        else if (i % 3 == 1)
            out.push_back(mappedAnswer(request, forged(), 0x0111, false));  // our id, an error response
        else
            out.push_back(std::vector<uint8_t>(20, 0));
    }
    return out;
}

}  // namespace

// What anyone can send to the client's port before the server's answer, and
// answers of current servers: the real answer is taken, and its address is
// the one the server meant.
TEST(StunClient, HostileDatagramsBeforeTheAnswerAndTheXorForm) {
    struct Case {
        ScriptedServer::Reply reply;
        ScriptedServer::Before before;
        const char* what;
    } cases[] = {
        {&goodAnswer, &zeroFilled, "zero-filled datagrams"},
        {&goodAnswer, &forgedAnswers, "forged answers with foreign transaction ids"},
        {&goodAnswer, &mixedJunk, "datagrams that do not parse, error responses and zeros"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return xorAnswer(r, f, nullptr); }, nullptr,
         "XOR-MAPPED-ADDRESS alone"},
        {[](const CStunMSG& r, const sockaddr_storage& f) {
             const sockaddr_storage rewritten = forged();
             return xorAnswer(r, f, &rewritten);
         },
         nullptr, "a MAPPED-ADDRESS rewritten on the way beside the XOR form"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return xorAnswer(r, f, nullptr); }, &forgedAnswers,
         "the XOR form alone behind forged answers"},
    };
    for (const Case& c : cases) {
        ScriptedServer server(c.reply, c.before);
        Socket socket(SOCKET_TYPE_UDP);
        Address local("127.0.0.1", 0);
        ASSERT_EQ(socket.bind(local), 0);
        int room = 1 << 20;  // the whole burst stays queued (the kernel caps it at its maximum)
        setsockopt(socket.getFd(), SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
        Result result;
        CStunClient client;
        ASSERT_TRUE(client.setConfig(configFor(socket.getFd(), server.port(), 1000, false, result)));
        EXPECT_TRUE(client.sendBindingRequest()) << c.what;
        EXPECT_EQ(result.calls, 1) << c.what;
        EXPECT_STREQ(result.info.ip, "127.0.0.1") << c.what;
        EXPECT_EQ(result.info.port, local.getPort()) << c.what;
    }
}

TEST(StunClient, BlockingRequestLearnsTheMappedAddress) {
    ScriptedServer server(&goodAnswer);
    Socket socket(SOCKET_TYPE_UDP);
    Address local("127.0.0.1", 0);
    ASSERT_EQ(socket.bind(local), 0);
    Result result;
    CStunClient client;
    ASSERT_TRUE(client.setConfig(configFor(socket.getFd(), server.port(), 3000, false, result)));
    EXPECT_TRUE(client.sendBindingRequest());
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(result.ok);
    EXPECT_STREQ(result.info.ip, "127.0.0.1");
    EXPECT_EQ(result.info.port, local.getPort());
    EXPECT_EQ(result.info.fd, socket.getFd());
    EXPECT_EQ(client.state(), stunClientIdle);
}

TEST(StunClient, IgnoredAnswersEndInATimeOutWithRetries) {
    struct Case {
        ScriptedServer::Reply reply;
        bool invert;
        const char* what;
    } cases[] = {
        {&errorAnswer, false, "an error response"},
        {&foreignAnswer, false, "an answer to a request we never sent"},
        {&goodAnswer, true, "an answer that is not inverted while inversion is on"},
        {nullptr, false, "silence"},
    };
    for (const Case& c : cases) {
        ScriptedServer server(c.reply);
        Socket socket(SOCKET_TYPE_UDP);
        Address local("127.0.0.1", 0);
        ASSERT_EQ(socket.bind(local), 0);
        Result result;
        CStunClient client;
        StunConfigInfo config = configFor(socket.getFd(), server.port(), 1000, false, result);
        config.invert = c.invert;
        ASSERT_TRUE(client.setConfig(config));
        const uint64_t start = Infra::CTime::getCurrentMilliSecond();
        EXPECT_FALSE(client.sendBindingRequest()) << c.what;
        const uint64_t took = Infra::CTime::getCurrentMilliSecond() - start;
        EXPECT_EQ(result.calls, 1) << c.what;
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_STREQ(result.info.ip, "0.0.0.0") << c.what;
        EXPECT_GE(took, 1000u) << c.what;
        // A request at once, then one every tenth of the time-out.
        if (!c.invert) {
            EXPECT_GE(server.requests(), 8) << c.what;
            EXPECT_LE(server.requests(), 12) << c.what;
        }
    }
}

TEST(StunClient, AsynchronousRequestRefusesASecondUntilDone) {
    ScriptedServer server(&goodAnswer);
    Socket socket(SOCKET_TYPE_UDP);
    Address local("127.0.0.1", 0);
    ASSERT_EQ(socket.bind(local), 0);
    Result result;
    CStunClient client;
    EXPECT_FALSE(client.sendBindingRequest()) << "no handler yet";
    StunConfigInfo bad = configFor(0, server.port(), 3000, true, result);
    EXPECT_FALSE(client.setConfig(bad)) << "descriptor 0";
    ASSERT_TRUE(client.setConfig(configFor(socket.getFd(), server.port(), 3000, true, result)));
    ASSERT_TRUE(client.sendBindingRequest());
    EXPECT_FALSE(client.sendBindingRequest()) << "one request at a time";
    EXPECT_FALSE(client.setConfig(configFor(socket.getFd(), server.port(), 3000, true, result)));
    for (int i = 0; i < 500 && (result.calls == 0 || client.state() != stunClientIdle); ++i)
        Infra::CThread::sleep(10);
    ASSERT_EQ(result.calls, 1);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(client.sendBindingRequest()) << "accepted again after the result";
    for (int i = 0; i < 500 && result.calls < 2; ++i)
        Infra::CThread::sleep(10);
    EXPECT_EQ(result.calls, 2);
}

TEST(StunClient, ComponentAndCoturn) {
    initStunClientComponentLibrary();
    Component::TComPtr<IStunClient> client = Component::createComponentObject<IStunClient>("StunClient");
    ASSERT_TRUE(client);
    EXPECT_STREQ(client->getVersion().name, "StunClient");

    CoturnServer server;
    ASSERT_TRUE(server.started());
    Socket socket(SOCKET_TYPE_UDP);
    Address local("127.0.0.1", 0);
    ASSERT_EQ(socket.bind(local), 0);
    Result result;
    ASSERT_TRUE(client->setConfig(configFor(socket.getFd(), server.port(), 10000, false, result)));
    ASSERT_TRUE(client->sendBindingRequest()) << "coturn answered with a MAPPED-ADDRESS";
    EXPECT_STREQ(result.info.ip, "127.0.0.1");
    EXPECT_EQ(result.info.port, local.getPort());
}

TEST(StunClient, AnswersWithAWrongIntegrityOrFingerprintAreDiscarded) {
    typedef std::vector<uint8_t> (*Reply)(const CStunMSG&, const sockaddr_storage&);
    struct Case {
        Reply reply;
        bool credentials;
        bool accepted;
        const char* what;
    } cases[] = {
        {[](const CStunMSG& r, const sockaddr_storage& f) { return signedAnswer(r, f, Integrity::None, 1); }, false,
         true, "a right fingerprint"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return signedAnswer(r, f, Integrity::None, 2); }, false,
         false, "a wrong fingerprint"},
        {[](const CStunMSG& r, const sockaddr_storage&) { return signedAnswer(r, forged(), Integrity::Wrong, 2); },
         false, false, "6.6.6.6:666 with a wrong integrity and fingerprint"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return signedAnswer(r, f, Integrity::Right, 1); }, true,
         true, "credentials: a right integrity and fingerprint"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return signedAnswer(r, f, Integrity::Right, 0); }, true,
         true, "credentials: a right integrity"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return signedAnswer(r, f, Integrity::Wrong, 1); }, true,
         false, "credentials: a wrong integrity under a right fingerprint"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return signedAnswer(r, f, Integrity::None, 1); }, true,
         false, "credentials: no integrity"},
        {[](const CStunMSG& r, const sockaddr_storage& f) { return signedAnswer(r, f, Integrity::Right, 2); }, true,
         false, "credentials: a right integrity under a wrong fingerprint"},
    };
    for (const Case& c : cases) {
        ScriptedServer server(c.reply);
        Socket socket(SOCKET_TYPE_UDP);
        Address local("127.0.0.1", 0);
        ASSERT_EQ(socket.bind(local), 0);
        Result result;
        CStunClient client;
        StunConfigInfo config = configFor(socket.getFd(), server.port(), 1000, false, result);
        if (c.credentials) {
            config.username = "stun-user";
            config.password = kStunPassword;
        }
        ASSERT_TRUE(client.setConfig(config));
        EXPECT_EQ(client.sendBindingRequest(), c.accepted) << c.what;
        EXPECT_EQ(result.ok, c.accepted) << c.what;
        EXPECT_STREQ(result.info.ip, c.accepted ? "127.0.0.1" : "0.0.0.0") << c.what;
    }
}

TEST(StunClient, RequestsWithCredentialsCarryAnIntegrityUnderThePassword) {
    static std::atomic<int> checked{0};
    checked = 0;
    ScriptedServer server([](const CStunMSG& request, const sockaddr_storage& from) {
        const turn_message& m = request.getMessage();
        if (m.username != nullptr && ntohs(m.username->length) == 9 &&
            std::memcmp(m.username->value, "stun-user", 9) == 0 &&
            request.checkIntegrity(reinterpret_cast<const uint8_t*>(kStunPassword), std::strlen(kStunPassword)))
            ++checked;
        return signedAnswer(request, from, Integrity::Right, 1);
    });
    Socket socket(SOCKET_TYPE_UDP);
    Address local("127.0.0.1", 0);
    ASSERT_EQ(socket.bind(local), 0);
    Result result;
    CStunClient client;
    StunConfigInfo config = configFor(socket.getFd(), server.port(), 3000, false, result);
    config.username = "stun-user";
    config.password = kStunPassword;
    ASSERT_TRUE(client.setConfig(config));
    EXPECT_TRUE(client.sendBindingRequest());
    EXPECT_GE(checked.load(), 1);
}
