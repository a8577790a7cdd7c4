#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "NATTraver/Socket.h"
#include "Tou/MultiStunClient.h"

using namespace Velkor;
using NATTraver::Address;
using NATTraver::Socket;
using Tou::CMultiStunClient;

TEST(MultiStunClient, ValueTFromReportedPorts) {
    struct Case {
        std::vector<unsigned> ports;
        int expected;
    } cases[] = {
        {{40001, 40002, 40003}, 1}, {{50000, 50000, 50000}, 0}, {{40000, 40020, 40055}, 1},
        {{40009, 40000, 40003}, 3}, {{40000}, 77}, {{}, 77},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMultiStunClient::calculateValueT(c.ports, 77), c.expected);
}

TEST(MultiStunClient, ServerAnswerNamesTheProbePorts) {
    struct Case {
        const char* stun;
        const char* portNum;
        bool read;
        std::vector<unsigned> ports;
    } cases[] = {
        {"198.51.100.9:3478", "3", true, {3478, 3479, 3480}},
        {"198.51.100.9:", "3", false, {}},
        {"198.51.100.9", "3", false, {}},
        {"198.51.100.9:65534", "2147483647", true, {65534, 65535}},
        {"198.51.100.9:40000", "-4", true, {}},
        // A port outside 0-65535 refuses the answer rather than probe ports made of it.
        {"198.51.100.9:-1", "3", false, {}},
        {"198.51.100.9:70000", "3", false, {}},
        {"198.51.100.9:4294967295", "3", false, {}},
        {"198.51.100.9:65535", "3", true, {65535}},
    };
    for (const Case& c : cases) {
        CMultiStunClient::StunService service;
        const Tou::BodyMap body{{"STUN", c.stun}, {"PortNum", c.portNum}};
        EXPECT_EQ(CMultiStunClient::readStunService(body, service), c.read) << c.stun;
        EXPECT_EQ(service.ports, c.ports) << c.stun << " " << c.portNum;
    }
    CMultiStunClient::StunService service;
    EXPECT_FALSE(CMultiStunClient::readStunService({{"STUN", "198.51.100.9:3478"}}, service)) << "no PortNum";
}

TEST(MultiStunClient, ProbeAnswerNamesAPort) {
    const struct {
        const char* port;
        bool read;
        unsigned value;
    } cases[] = {
        {"40001", true, 40001}, {"0", true, 0},          {"65535", true, 65535},
        {"65536", false, 0},    {"70000", false, 0},     {"-1", false, 0},
    };
    for (const auto& c : cases) {
        unsigned seq = 9, port = 9;
        EXPECT_EQ(CMultiStunClient::readProbeAnswer({{"ip", "198.51.100.9"}, {"port", c.port}, {"seq", "5"}}, seq, port),
                  c.read)
            << c.port;
        EXPECT_EQ(port, c.read ? c.value : 9u) << c.port;
        EXPECT_EQ(seq, c.read ? 5u : 9u) << c.port;
    }
}

namespace {

// Stand-ins for the P2P server and the STUN service's consecutive probe ports:
// the probe ports report public ports stepping by `step`.
class StunService {
public:
    explicit StunService(unsigned step) : m_step(step) {
        m_server.reset(new Socket(NATTraver::SOCKET_TYPE_UDP));
        Address any("127.0.0.1", 0);
        EXPECT_EQ(m_server->bind(any), 0);
        m_serverPort = any.getPort();
        std::mt19937 random(static_cast<unsigned>(Infra::CTime::getCurrentMicroSecond()));
        for (int attempt = 0; attempt < 200 && m_probes.size() < 3; ++attempt) {
            m_probes.clear();
            m_base = 20000 + random() % 40000;
            for (unsigned i = 0; i < 3; ++i) {
                std::unique_ptr<Socket> probe(new Socket(NATTraver::SOCKET_TYPE_UDP));
                Address at("127.0.0.1", static_cast<unsigned short>(m_base + i));
                if (probe->bind(at) != 0)
                    break;
                m_probes.push_back(std::move(probe));
            }
        }
        m_thread = std::thread([this] { run(); });
    }
    ~StunService() {
        m_stop = true;
        m_thread.join();
    }
    unsigned short serverPort() const { return m_serverPort; }
    bool ready() const { return m_probes.size() == 3; }

private:
    void reply(Socket& socket, Address& to, const std::string& body) {
        const std::string text = "HTTP/1.1 200 OK\r\nCSeq: 0\r\nContent-Type: \r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n" + body;
        socket.sendTo(text.data(), static_cast<unsigned>(text.size()), to);
    }
    void run() {
        char buffer[2048];
        while (!m_stop) {
            Address from;
            if (m_server->recvFrom(buffer, sizeof buffer, from, 0) > 0)
                reply(*m_server, from,
                      "<body><PortNum>3</PortNum><STUN>127.0.0.1:" + std::to_string(m_base) + "</STUN></body>");
            for (size_t i = 0; i < m_probes.size(); ++i) {
                const int n = m_probes[i]->recvFrom(buffer, sizeof buffer - 1, from, 0);
                if (n <= 0)
                    continue;
                buffer[n] = '\0';
                const std::string text(buffer, static_cast<size_t>(n));
                const size_t at = text.find("<seq>"), end = text.find("</seq>");
                if (at == std::string::npos || end == std::string::npos)
                    continue;
                const std::string seq = text.substr(at + 5, end - at - 5);
                reply(*m_probes[i], from,
                      "<body><ip>198.51.100.7</ip><port>" + std::to_string(41000 + m_step * i) + "</port><seq>" + seq +
                          "</seq></body>");
            }
            usleep(2000);
        }
    }
    unsigned m_step, m_base = 0;
    unsigned short m_serverPort = 0;
    std::unique_ptr<Socket> m_server;
    std::vector<std::unique_ptr<Socket>> m_probes;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::atomic<int> s_released{0};
std::vector<unsigned long long> s_releaseTimes;
void firstRequest() {
    s_releaseTimes.push_back(Infra::CTime::getCurrentMilliSecond());
    ++s_released;
}
void secondRequest() { firstRequest(); }

}  // namespace

TEST(MultiStunClient, MeasuresTheNatStepAndSpacesLinkSwitches) {
    StunService service(3);
    ASSERT_TRUE(service.ready()) << "three consecutive free ports";
    CMultiStunClient* client = CMultiStunClient::instance();
    EXPECT_EQ(client->getValueT(), 0x0FFFFFFF) << "nothing measured yet";
    Tou::ServerInfo server;
    server.host = "127.0.0.1";
    server.port = service.serverPort();
    client->setConfig(server);
    for (int i = 0; i < 500 && client->getState() != Tou::multiStunMeasured; ++i)
        Infra::CThread::sleep(10);
    EXPECT_EQ(client->getState(), Tou::multiStunMeasured);
    EXPECT_EQ(client->getValueT(), 3);

    client->setLinkSwitchSpace(400);
    ASSERT_TRUE(client->regist(200, Tou::LinkSwitchProc(&secondRequest)));
    ASSERT_TRUE(client->regist(100, Tou::LinkSwitchProc(&firstRequest)));
    EXPECT_FALSE(client->regist(100, Tou::LinkSwitchProc(&secondRequest))) << "the key is queued already";
    for (int i = 0; i < 300 && s_released < 2; ++i)
        Infra::CThread::sleep(10);
    ASSERT_EQ(s_released, 2);
    EXPECT_GE(s_releaseTimes[1] - s_releaseTimes[0], 400u) << "one release per interval";
    ASSERT_TRUE(client->regist(300, Tou::LinkSwitchProc(&firstRequest)));
    client->unregist(Tou::LinkSwitchProc(&firstRequest));
    Infra::CThread::sleep(600);
    EXPECT_EQ(s_released, 2) << "an unregistered request is never released";
}
