#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Infra/Thread.h"
#include "Tou/ProxyChannelClient.h"
#include "Tou/ProxyChannelServer.h"
#include "Tou/ProxySession.h"
#include "Tou/TouMessage.h"
#include "connection_record.h"
#include "wait_for.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

Memory::CPacket bytes(std::vector<unsigned char> b) {
    Memory::CPacket p(b.size());
    if (!b.empty())
        std::memcpy(p.getBuffer(), b.data(), b.size());
    return p;
}

// A message of `length` bytes with the first byte `first` and bytes 2-3 = `payload`.
Memory::CPacket message(unsigned char first, size_t length, unsigned payload = 0) {
    std::vector<unsigned char> b(length, 0);
    if (length > 0)
        b[0] = first;
    if (length > 3) {
        b[2] = static_cast<unsigned char>(payload >> 8);
        b[3] = static_cast<unsigned char>(payload);
    }
    return bytes(b);
}

// What a session hands its channel, recorded.
struct Recorder {
    unsigned int send(Memory::CPacket& p) {
        std::lock_guard<std::mutex> lock(mutex);
        sent.push_back(std::string(reinterpret_cast<char*>(p.getBuffer()), p.size()));
        return static_cast<unsigned>(p.size());
    }
    unsigned int room() { return freeRoom; }
    unsigned int sendv(Memory::CPacket* p, int count, int& done) {
        for (done = 0; done < count; ++done)
            send(p[done]);
        return 1;
    }
    SessionHandler handler() {
        SessionHandler h;
        h.send = Infra::TFunction1<unsigned int, Memory::CPacket&>(&Recorder::send, this);
        h.room = Infra::TFunction0<unsigned int>(&Recorder::room, this);
        h.sendv = Infra::TFunction3<unsigned int, Memory::CPacket*, int, int&>(&Recorder::sendv, this);
        return h;
    }
    std::mutex mutex;
    std::vector<std::string> sent;
    unsigned int freeRoom = 131072;
};

struct SocketPair {
    SocketPair() { socketpair(AF_UNIX, SOCK_STREAM, 0, fds); }
    ~SocketPair() { ::close(fds[1]); }  // fds[0] goes to the session
    int fds[2];
};

Memory::CPacket dataMessage(uint32_t id, const std::string& payload) {
    Memory::CPacket p(payload.size() + TOU_DATA_HEADER_LENGTH);
    writeDataHeader(p.getBuffer(), static_cast<unsigned>(payload.size()), id);
    std::memcpy(p.getBuffer() + TOU_DATA_HEADER_LENGTH, payload.data(), payload.size());
    return p;
}

}  // namespace

TEST(TouMessage, LengthsAreCheckedPerType) {
    const struct {
        unsigned char first;
        size_t length;
        unsigned payload;
        bool valid;
    } cases[] = {
        {0x10, 12, 0, true},     {0x10, 112, 100, true},  {0x10, 112, 99, false}, {0x11, 20, 0, true},
        {0x11, 16, 0, false},    {0x12, 16, 0, true},     {0x13, 12, 0, true},    {0x14, 12, 0, true},
        {0x15, 30, 10, true},    {0x16, 20, 0, true},     {0x17, 12, 0, true},    {0x18, 16, 0, true},
        {0x19, 16, 0, true},     {0x1A, 16, 0, true},     {0x1B, 12, 0, true},    {0x1B, 16, 0, false},
        {0x1D, 12, 0, false},    {0x1D, 16, 0, false},    {0x10, 11, 0, false},   {0x00, 0, 0, false},
        {0xF3, 12, 0, true},  // the high nibble is not read
    };
    for (const auto& c : cases) {
        Memory::CPacket p = message(c.first, c.length, c.payload);
        EXPECT_EQ(CProxyChannel::checkTouPacket(p), c.valid) << std::hex << int(c.first) << " " << std::dec << c.length;
    }
    Memory::CPacket data = message(0x10, 12), ext = message(0x15, 20), syn = message(0x11, 20), tiny = message(0x10, 11);
    EXPECT_TRUE(CProxyChannel::isSessionData(data));
    EXPECT_TRUE(CProxyChannel::isSessionData(ext));
    EXPECT_FALSE(CProxyChannel::isSessionData(syn));
    EXPECT_FALSE(CProxyChannel::isSessionData(tiny));
    Memory::CPacket ack = makeAck(0x01020304, touStateInvalid);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(ack.getBuffer()), 16),
              std::string("\x12\x00\x00\x00\x01\x02\x03\x04\x00\x00\x00\x00SINV", 16));
    Memory::CPacket resume = makeSwitch(touTypeResume, 0xA1B2C3D4);
    EXPECT_EQ(touSwitchValue(resume), 0xA1B2C3D4u);
    EXPECT_EQ(resume.getBuffer()[12], 0xD4) << "switch values travel in the machine's own order";
    Memory::CPacket synText = makeSyn(9, "10.1.2.3", 554);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(synText.getBuffer()) + 14, 6), std::string("\x02\x2a\x0a\x01\x02\x03", 6));
}

TEST(ProxySession, ReadsOnlyWhatTheTunnelCanTakeInMtuPieces) {
    const struct {
        unsigned room, want;
    } sizes[] = {{131072, 129848}, {651, 639}, {652, 640}, {12, 0}, {1292, 1280}};
    for (const auto& s : sizes)
        EXPECT_EQ(CProxySession::wantedBytes(s.room, 1280), s.want) << s.room;

    Recorder recorder;
    SocketPair pair;
    CProxySession session(77, recorder.handler(), "127.0.0.1", 80, 0);
    session.setSessionFd(pair.fds[0]);
    std::string input(3000, 'x');
    for (size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<char>(i * 7);
    ASSERT_EQ(::send(pair.fds[1], input.data(), input.size(), 0), 3000);
    bool full = false;
    EXPECT_TRUE(session.readTcp(full));
    EXPECT_FALSE(full);
    ASSERT_EQ(recorder.sent.size(), 3u);
    std::string joined;
    const size_t expected[] = {1280, 1280, 440};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& m = recorder.sent[i];
        ASSERT_EQ(m.size(), expected[i] + 12);
        EXPECT_EQ(m.substr(0, 8), std::string("\x10\x00", 2) + char(expected[i] >> 8) + char(expected[i] & 0xFF) +
                                      std::string("\x00\x00\x00\x4d", 4));
        joined += m.substr(12);
    }
    EXPECT_EQ(joined, input);

    recorder.freeRoom = 651;  // not even half an MTU of room: nothing read, reported full
    ::send(pair.fds[1], "more", 4, 0);
    recorder.sent.clear();
    EXPECT_TRUE(session.readTcp(full));
    EXPECT_TRUE(full);
    EXPECT_TRUE(recorder.sent.empty());

    ::shutdown(pair.fds[1], SHUT_WR);
    recorder.freeRoom = 131072;
    session.readTcp(full);  // the pending "more"
    EXPECT_FALSE(session.readTcp(full)) << "the local connection ended";
    EXPECT_EQ(session.getState(), sessionDisConnect);
}

TEST(ProxySession, AcknowledgementsMoveTheState) {
    Recorder recorder;
    const struct {
        const char* code;
        SessionState after;
    } codes[] = {{"CONN", static_cast<SessionState>(5)}, {"SINV", sessionConnRepeatId},
                 {"DISC", sessionDisConnect}, {"XXXX", sessionInit}};
    for (const auto& c : codes) {
        CProxySession session(1, recorder.handler(), "127.0.0.1", 80, 1280);
        Memory::CPacket ack = makeAck(1, touStateConnect);
        std::memcpy(ack.getBuffer() + 12, c.code, 4);
        bool consumed = true;
        session.onData(ack, consumed);
        EXPECT_EQ(session.getState(), c.after) << c.code;
    }
    CProxySession session(1, recorder.handler(), "127.0.0.1", 80, 1280);
    Memory::CPacket conn = makeAck(1, touStateConnect);
    bool consumed = true;
    session.onData(conn, consumed);
    session.heartbeat();
    EXPECT_EQ(session.getState(), sessionConnSucess);
    recorder.sent.clear();
    {
        CProxySession ending(5, recorder.handler(), "127.0.0.1", 80, 1280);
    }
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0].substr(12), "DISC") << "a session says goodbye";
}

// A data message the local connection takes only in part keeps the rest
// pending; the next message waits in the stream until the rest is written.
TEST(ProxySession, SlowLocalReaderHoldsDataWithoutLosingIt) {
    Recorder recorder;
    SocketPair pair;
    int small = 4096;
    setsockopt(pair.fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    CProxySession session(3, recorder.handler(), "127.0.0.1", 80, 1280);
    session.setSessionFd(pair.fds[0]);
    setsockopt(pair.fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    std::string first(60000, 'a'), second(1000, 'b');
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = static_cast<char>('a' + i % 26);
    Memory::CPacket m1 = dataMessage(3, first), m2 = dataMessage(3, second);
    bool consumed = true;
    session.onData(m1, consumed);
    EXPECT_TRUE(consumed);
    ASSERT_FALSE(session.isBufferEmpty()) << "the socket could not take 60000 bytes at once";
    consumed = true;
    session.onData(m2, consumed);
    EXPECT_FALSE(consumed) << "the second message stays queued";

    std::string got;
    std::vector<char> buffer(65536);
    while (got.size() < first.size()) {
        const ssize_t n = ::recv(pair.fds[1], buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n > 0)
            got.append(buffer.data(), static_cast<size_t>(n));
        session.sendBufferMessage();
    }
    EXPECT_TRUE(session.isBufferEmpty());
    consumed = true;
    session.onData(m2, consumed);
    EXPECT_TRUE(consumed);
    while (got.size() < first.size() + second.size()) {
        const ssize_t n = ::recv(pair.fds[1], buffer.data(), buffer.size(), 0);
        ASSERT_GT(n, 0);
        got.append(buffer.data(), static_cast<size_t>(n));
    }
    EXPECT_EQ(got, first + second);
}

TEST(ProxyChannelClient, TenSessionIdsInARowAreDistinct) {
    std::set<unsigned int> ids;
    for (int i = 0; i < 10; ++i)
        ids.insert(CProxyChannelClient::createSessionId());
    EXPECT_EQ(ids.size(), 10u);
}

namespace {

// The device end of a tunnel against a scripted client: a bare stream over
// loopback UDP through which the test sends tou messages and reads replies.
struct DeviceEndUnderTest {
    DeviceEndUnderTest() : config(new CProxyServerConfig()) {
        NATTraver::Address clientAddress("127.0.0.1", 0), deviceAddress("127.0.0.1", 0);
        clientSocket = Memory::TSharedPtr<NATTraver::Socket>(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
        deviceSocket = Memory::TSharedPtr<NATTraver::Socket>(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
        clientSocket->bind(clientAddress);
        deviceSocket->bind(deviceAddress);
        NATTraver::ConnectionInfo toDevice = connectionTo(clientAddress, deviceAddress, clientSocket->getFd());
        NATTraver::ConnectionInfo toClient = connectionTo(deviceAddress, clientAddress, deviceSocket->getFd());
        device.reset(new CProxyChannelServer("client", deviceSocket, toClient, 2, config, LinkThroughTypeP2P,
                                             SwitchHandler(&DeviceEndUnderTest::onSwitch, this)));
        device->listen();
        client = CPtcpChannelMng::create(4, 131072, 65535, ChannelHandler(&DeviceEndUnderTest::onReply, this),
                                         toDevice, clientSocket, "device", LinkThroughTypeP2P);
        client->connect();
        driver = std::thread([this] {
            while (!stop) {
                device->heartbeat();
                Infra::CThread::sleep(10);
            }
        });
    }
    ~DeviceEndUnderTest() {
        stop = true;
        driver.join();
        device.reset();
        // The device end's farewells still arrive on the stream's thread and
        // land in onReply: stop its deliveries (this waits for one under way)
        // before the replies and their lock go, as the channels do themselves.
        client->stopRecvTimer();
        ChannelHandler none;
        client->setChannelHandler(none);
        CPtcpChannelMng::destroy(client->getChannelId());
    }
    bool onSwitch(unsigned int, unsigned int) { return false; }
    void onReply(unsigned long long, unsigned int) {
        Memory::CPacket m;
        while (client->recv(m) > 0) {
            const bool pauseAck = touType(m) == touTypePauseAck;
            {
                std::lock_guard<std::mutex> lock(mutex);
                replies.push_back(std::string(reinterpret_cast<char*>(m.getBuffer()), m.size()));
            }
            client->pop();
            if (pauseAck && answerPauseAck)
                answerPauseAck();
        }
    }
    bool connected() {
        return waitFor([this] {
            return client->getState() == ptcpChannelConnSuccess && device->getState() == proxyChannelConnSucess;
        }, 10000);
    }
    void send(Memory::CPacket m) { client->send(m); }
    // The first reply of `type` (for session `id` when given); empty after 10 s.
    std::string reply(unsigned type, int id = -1) {
        std::string found;
        waitFor([&] {
            std::lock_guard<std::mutex> lock(mutex);
            for (auto it = replies.begin(); it != replies.end(); ++it) {
                Memory::CPacket p = bytes(std::vector<unsigned char>(it->begin(), it->end()));
                if (touType(p) == type && (id < 0 || touSessionId(p) == static_cast<uint32_t>(id))) {
                    found = *it;
                    replies.erase(it);
                    return true;
                }
            }
            return false;
        }, 10000);
        return found;
    }
    Memory::TSharedPtr<CProxyServerConfig> config;
    Memory::TSharedPtr<NATTraver::Socket> clientSocket, deviceSocket;
    std::unique_ptr<CProxyChannelServer> device;
    Memory::TSharedPtr<CPtcpChannel> client;
    std::mutex mutex;
    std::vector<std::string> replies;
    // Runs on the stream's thread as a pause acknowledgement arrives, as a client answers it.
    std::function<void()> answerPauseAck;
    std::atomic<bool> stop{false};
    std::thread driver;
};

}  // namespace

TEST(ProxyChannelServer, OpensAllowedTargetsOnlyAndRefusesARepeatedId) {
    NATTraver::Socket target(NATTraver::SOCKET_TYPE_TCP);
    NATTraver::Address targetAddress("127.0.0.1", 0);
    ASSERT_EQ(target.bind(targetAddress), 0);
    target.listen();
    DeviceEndUnderTest end;
    ASSERT_TRUE(end.connected());

    end.send(makeSyn(7, "127.0.0.1", targetAddress.getPort()));
    EXPECT_EQ(end.reply(touTypeAck, 7).substr(12), "CONN");
    end.send(makeSyn(7, "127.0.0.1", targetAddress.getPort()));
    EXPECT_EQ(end.reply(touTypeAck, 7).substr(12), "SINV") << "the open session is kept";
    EXPECT_EQ(end.device->sessionCount(), 1u);

    // Nothing listens there: the refused connect is reported as such, not as up.
    const unsigned short closed = static_cast<unsigned short>(targetAddress.getPort() == 65535 ? 65534 : targetAddress.getPort() + 1);
    end.send(makeSyn(6, "127.0.0.1", closed));
    EXPECT_EQ(end.reply(touTypeAck, 6).substr(12), "DISC");

    end.send(makeSyn(8, "10.9.9.9", 80));
    EXPECT_EQ(end.reply(touTypeAck, 8).substr(12), "DISC") << "a client cannot name any address";
    end.config->setAllowedTargets({{"127.0.0.1", static_cast<unsigned short>(targetAddress.getPort() + 1)}});
    end.send(makeSyn(9, "127.0.0.1", targetAddress.getPort()));
    EXPECT_EQ(end.reply(touTypeAck, 9).substr(12), "DISC") << "nor another port of an allowed address";

    // Data both ways through session 7.
    NATTraver::Address from;
    const int accepted = target.accept(from, 2000);
    ASSERT_GT(accepted, 0);
    end.send(dataMessage(7, "hello device"));
    std::string text;
    waitFor([&] {
        char buffer[64];
        const ssize_t n = ::recv(accepted, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
            text.append(buffer, static_cast<size_t>(n));
        return text.size() >= 12;
    }, 5000);
    EXPECT_EQ(text, "hello device");
    EXPECT_EQ(::send(accepted, "hello client", 12, 0), 12);
    const std::string data = end.reply(touTypeData, 7);
    EXPECT_EQ(data.size() > 12 ? data.substr(12) : data, "hello client");
    ::close(accepted);
}

TEST(ProxyChannelServer, RemoteOptionsOnlyWhenTheDeviceAllowsThem) {
    DeviceEndUnderTest end;
    ASSERT_TRUE(end.connected());
    end.send(makeOption(proxyOptionRemoteCommand, 1));
    end.send(makeOption(proxyOptionMtu, 500));
    end.send(makeControl(touTypeKeepAlive));  // a marker: everything before it has been read
    Infra::CThread::sleep(300);
    EXPECT_EQ(end.config->getConfig(proxyOptionMtu), 1280);
    EXPECT_EQ(end.config->getConfig(proxyOptionRemoteCommand), 0) << "not even itself";

    end.config->setConfig(proxyOptionRemoteCommand, 1);
    end.send(makeOption(proxyOptionMtu, 500));
    EXPECT_TRUE(waitFor([&] { return end.config->getConfig(proxyOptionMtu) == 500; }, 5000));
}

// Pause, then resume on the same stream (a fall-back): acknowledged with the
// channel's id and no exchange; reading starts again on the resume success.
TEST(ProxyChannelServer, ResumeAfterPauseIsAcknowledgedWithoutAnExchange) {
    DeviceEndUnderTest end;
    ASSERT_TRUE(end.connected());
    const unsigned int id = end.device->getChannelId();
    end.send(makeControl(touTypePause));
    const std::string ack = end.reply(touTypePauseAck);
    ASSERT_EQ(ack.size(), 16u);
    EXPECT_EQ(touSwitchValue(bytes(std::vector<unsigned char>(ack.begin(), ack.end()))), id);
    EXPECT_EQ(end.device->getSwitchState(), switchStatePauseAck);
    end.send(makeSwitch(touTypeResume, id));
    const std::string resumed = end.reply(touTypeResumeAck);
    ASSERT_EQ(resumed.size(), 16u);
    EXPECT_EQ(touSwitchValue(bytes(std::vector<unsigned char>(resumed.begin(), resumed.end()))), id);
    EXPECT_EQ(end.device->getChannelId(), id) << "no exchange";
    end.send(makeControl(touTypeResumeSuccess));
    EXPECT_TRUE(waitFor([&] { return end.device->getSwitchState() == switchStateInit; }, 5000));
}

// A client answers the pause acknowledgement the moment it arrives: its resume
// can reach the device before the device's heartbeat has run on past sending
// that acknowledgement. Several cycles, as each gives the race one chance.
TEST(ProxyChannelServer, ResumeAnsweringThePauseAckAtOnceIsAcknowledged) {
    DeviceEndUnderTest end;
    ASSERT_TRUE(end.connected());
    const unsigned int id = end.device->getChannelId();
    end.answerPauseAck = [&] { end.send(makeSwitch(touTypeResume, id)); };
    for (int cycle = 0; cycle < 30; ++cycle) {
        end.send(makeControl(touTypePause));
        ASSERT_EQ(end.reply(touTypePauseAck).size(), 16u) << "cycle " << cycle;
        ASSERT_EQ(end.reply(touTypeResumeAck).size(), 16u) << "cycle " << cycle << ": the resume was dropped";
        end.send(makeControl(touTypeResumeSuccess));
        ASSERT_TRUE(waitFor([&] { return end.device->getSwitchState() == switchStateInit; }, 5000)) << "cycle " << cycle;
    }
}
