// Sub-connections against stand-in devices: the acknowledgement of newer
// protocols and the sub-link header of older ones, live view over a TCP or
// UDP sub-link, sockets the device opens towards the SDK, and retirement.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <string>
#include <thread>

#include "DeviceTestSupport.h"
#include "qxdvr/Net/UdpSocket.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

using devsdktest::at;
using devsdktest::ChannelLog;
using devsdktest::FakeDevice;
using devsdktest::LinkedDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {


afk_connect_param_t subLink(LinkedDevice& d, int port, uint32_t id, uint32_t netType = 0)
{
    afk_connect_param_t conn{};
    strcpy(conn.szIp, "127.0.0.1");
    conn.nPort = port;
    conn.nConnectID = id;
    conn.nRecvBufSize = 256000;
    conn.nConnTimeout = 3000;
    conn.nTryCount = 1;
    conn.nNetType = netType;
    conn.nAckWait = 5000;
    conn.lEngine = d.engine.handle;
    return conn;
}

std::string ackReply(const char* fault)
{
    return makePacket(0xF4, std::string("TransactionID:0\r\nParameterName:Velkor.Device.Network.ControlConnection."
                                        "AckSubChannel\r\nFaultCode:") +
                                fault + "\r\n\r\n");
}

} // namespace

TEST(DvrSubConnections, LiveViewOnAnAcknowledgedSubLink)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    int session = 77;
    d.device->device_set_info(5, &session);
    FakeDevice media;
    ChannelLog view;
    afk_media_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &view;
    param.nChannelID = 1;
    param.conn = subLink(d, media.port(), 0x1000005);
    auto opened = std::async(std::launch::async, [&] { return d.open(1, &param); });

    ASSERT_TRUE(media.acceptClient());
    const std::string ack = media.readPacket();
    ASSERT_FALSE(ack.empty());
    EXPECT_EQ(0xF4, at(ack, 0));
    EXPECT_EQ("TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.ControlConnection."
              "AckSubChannel\r\nSessionID:77\r\nConnectionID:5\r\n\r\n",
              ack.substr(32));
    media.sendBytes(ackReply("OK"));
    afk_channel_s* channel = opened.get();
    ASSERT_NE(nullptr, channel);
    // The start request goes on the main link as text; media comes on the sub-link.
    EXPECT_NE(std::string::npos, d.fake.readPacket().find("Monitor.General\r\nchannel:1\r\nstate:1"));
    const std::string frame = makePacket(0xBC, "on the sub-link", {{8, 1}});
    media.sendBytes(frame);
    ASSERT_TRUE(waitFor([&] { return view.count() == 1; }));
    EXPECT_EQ(frame, view.at(0).data);

    channel->close(channel);
    EXPECT_NE(std::string::npos, d.fake.readPacket().find("state:0"));
    const auto events = d.events.snapshot();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(6, events.back().first); // the retired socket waits for the clean-up
    EXPECT_EQ(0, d.device->device_set_info(30, nullptr));
}

TEST(DvrSubConnections, RefusedAcknowledgementsFailTheOpen)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    FakeDevice media;
    afk_media_channel_param_s param{};
    param.nChannelID = 0;
    param.conn = subLink(d, media.port(), 3);
    int error = 0;
    auto opened = std::async(std::launch::async, [&] { return d.open(1, &param, &error); });
    ASSERT_TRUE(media.acceptClient());
    media.readPacket();
    media.sendBytes(ackReply("Refused"));
    EXPECT_EQ(nullptr, opened.get());
    EXPECT_EQ(static_cast<int>(0x90002003), error);
    EXPECT_EQ(nullptr, d.device->get_channel(d.device, 1, 0, 0));

    param.conn.nTryCount = 0; // no attempt, no sub-connection
    EXPECT_EQ(nullptr, d.open(1, &param, &error));
    EXPECT_EQ(static_cast<int>(0x90002003), error);
}

TEST(DvrSubConnections, OlderProtocolsSendTheSubLinkHeader)
{
    LinkedDevice d(5);
    ASSERT_TRUE(d.connected);
    int session = 0x01020304;
    d.device->device_set_info(5, &session);
    FakeDevice sub;
    afk_connect_param_t conn = subLink(d, sub.port(), 255);
    auto made = std::async(std::launch::async, [&] { return d.device->CreateTcpSubConn(&conn); });
    ASSERT_TRUE(sub.acceptClient());
    const std::string header = sub.readPacket();
    ASSERT_EQ(32u, header.size());
    EXPECT_EQ(0xF1, at(header, 0));
    EXPECT_EQ(0x01, at(header, 2));
    EXPECT_EQ(0x01020304u, dvrproto::getLe32(reinterpret_cast<const unsigned char*>(header.data()) + 8));
    EXPECT_EQ(1, at(header, 12));
    EXPECT_EQ(0x00, at(header, 13));
    sub.sendBytes(makePacket(0xF1, "", {{14, 0}}));
    CTcpSocket* socket = made.get();
    ASSERT_NE(nullptr, socket);
    d.device->DestroySubConn(0, socket, 255);

    // Without an answer wait the header is trusted at once.
    conn.nAckWait = 0;
    conn.nConnectID = 4; // the channel count: the preview's sub-link
    CTcpSocket* unanswered = d.device->CreateTcpSubConn(&conn);
    ASSERT_NE(nullptr, unanswered);
    ASSERT_TRUE(sub.acceptClient());
    EXPECT_EQ(2, at(sub.readPacket(), 12));
    d.device->DestroySubConn(0, unanswered, 4);
    d.device->device_set_info(30, nullptr);
}

TEST(DvrSubConnections, LiveViewOverUdp)
{
    LinkedDevice d(5);
    ASSERT_TRUE(d.connected);
    ChannelLog view;
    afk_media_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &view;
    param.nChannelID = 2;
    param.conn = subLink(d, 9, 12, 1); // the device side of a UDP link is not used to send
    afk_channel_s* channel = d.open(1, &param);
    ASSERT_NE(nullptr, channel);
    const std::string start = d.fake.readPacket();
    ASSERT_EQ(72u, start.size());
    EXPECT_EQ(std::string("\x7F\0\0\x01", 4), start.substr(32, 4));
    const int port = at(start, 36) | at(start, 37) << 8;
    ASSERT_NE(0, port);

    // The device streams datagrams to the announced port.
    const int sender = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::string unit = std::string(8, 'L') + makePacket(0xBC, "udp frame", {{8, 2}});
    ASSERT_EQ(static_cast<ssize_t>(unit.size()),
              sendto(sender, unit.data(), unit.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to));
    ::close(sender);
    ASSERT_TRUE(waitFor([&] { return view.count() == 1; }));
    EXPECT_EQ(unit, view.at(0).data);
    channel->close(channel);
    d.device->device_set_info(30, nullptr);
}

TEST(DvrSubConnections, SocketsTheDeviceOpensAreAwaited)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    afk_connect_param_t conn = subLink(d, 0, 21, 3);
    auto* arriving = new CTcpSocket(d.engine.handle);
    auto found = std::async(std::launch::async, [&] { return d.device->FindSubSocket(&conn); });
    usleep(100 * 1000);
    struct {
        int nConnectId;
        CTcpSocket* pSocket;
        char szIp[128];
        int nPort;
    } registration{21, arriving, "127.0.0.1", 4000};
    EXPECT_EQ(0, d.device->device_set_info(74, &registration));
    EXPECT_EQ(1, d.device->device_set_info(74, &registration)); // the id is taken
    EXPECT_EQ(arriving, found.get());
    // Found at once the second time, without a wait object.
    EXPECT_EQ(arriving, d.device->FindSubSocket(&conn));
    // A refused acknowledgement takes it out of the list.
    conn.nAckWait = 0;
    EXPECT_EQ(0, d.device->AckSubSocket(&conn, arriving));
    conn.nConnTimeout = 50;
    EXPECT_EQ(nullptr, d.device->FindSubSocket(&conn));
    delete arriving;
}

TEST(DvrSubConnections, WaitObjectsAndRetirement)
{
    SyncObjManager waits;
    const uint32_t id = 9;
    EXPECT_EQ(0, waits.WaitSyncObj(id, 10000)); // unknown: at once
    EXPECT_EQ(-1, waits.DelSyncObj(id));
    EXPECT_EQ(0, waits.AddSyncObj(id));
    EXPECT_EQ(-1, waits.AddSyncObj(id));
    waits.SignalSyncObj(id);
    EXPECT_EQ(0, waits.WaitSyncObj(id, 10000));
    waits.ResetSyncObj(id);
    EXPECT_NE(0, waits.WaitSyncObj(id, 10));
    EXPECT_EQ(0, waits.DelSyncObj(id));

    LinkedDevice d;
    auto* udp = new CUdpSocket(d.engine.handle);
    d.device->DestroySubConn(4, udp, 1); // unknown type: untouched
    d.device->DestroySubConn(1, udp, 77); // not in the map: still retired
    EXPECT_EQ(6, d.events.snapshot().back().first);
    d.device->CleanDisConn(); // frees it (ASan watches)
}

// A lost sub-link of a newer device is made again, step by step as the
// manager's heartbeat drives it: the manager is asked for a new connection
// id, the socket reconnects and is acknowledged with it, the live view
// restarts and the channel is reported back.
TEST(DvrSubConnections, LostSubLinkIsMadeAgainWithANewConnectionId)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    afk_connect_param_t wait{};
    wait.nLoginWait = 10000; // as an asynchronously logged-in device's
    d.device->device_set_info(54, &wait);
    FakeDevice media;
    ChannelLog view;
    afk_media_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &view;
    param.nChannelID = 2;
    param.conn = subLink(d, media.port(), 4);
    param.conn.nSubConnKind = 1;
    auto opened = std::async(std::launch::async, [&] { return d.open(1, &param); });
    ASSERT_TRUE(media.acceptClient());
    media.readPacket();
    media.sendBytes(ackReply("OK"));
    afk_channel_s* channel = opened.get();
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket(); // the first start request

    // Nothing lost, nothing to do.
    EXPECT_EQ(0, d.device->device_set_info(43, nullptr));

    media.dropClient();
    ASSERT_TRUE(waitFor([&] { return d.device->device_set_info(43, nullptr) == 2; })); // a channel needs a new id
    afk_dynamic_param task{};
    d.device->device_get_info(39, &task);
    EXPECT_EQ(4, task.nChannel);
    EXPECT_EQ(1, task.nChannelKind);
    EXPECT_EQ(channel, task.pChannel);
    EXPECT_EQ(3, d.device->device_set_info(43, nullptr)); // still waiting for the manager

    // The manager's query answered 9: the channel and the task learn it.
    task.nNewConnectID = 0x2000009;
    d.device->device_set_info(39, &task);
    uint32_t newId = 9;
    static_cast<CDvrChannel*>(channel)->channel_set_info(1, &newId);
    int obtained = 1;
    d.device->device_set_info(42, &obtained);
    ASSERT_TRUE(waitFor([&] {
        EXPECT_EQ(0, d.device->device_set_info(43, nullptr));
        return media.acceptClient(50);
    }));
    std::string ack;
    ASSERT_TRUE(waitFor([&] {
        d.device->device_set_info(43, nullptr);
        ack = media.readPacket(50);
        return !ack.empty();
    }));
    EXPECT_NE(std::string::npos, ack.find("AckSubChannel\r\nSessionID:0\r\nConnectionID:9\r\n")) << ack;
    media.sendBytes(ackReply("OK"));
    ASSERT_TRUE(waitFor([&] {
        d.device->device_set_info(43, nullptr);
        std::lock_guard<std::mutex> lock(d.events.mutex);
        return d.events.reconnects == 1;
    }));
    const std::string restart = d.fake.readPacket();
    EXPECT_NE(std::string::npos, restart.find("channel:2\r\nstate:1\r\nConnectionID:9\r\n")) << restart;
    // Restored: nothing left to do.
    EXPECT_EQ(0, d.device->device_set_info(43, nullptr));
    channel->close(channel);
}
