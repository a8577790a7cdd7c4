// The device's "Qos" table marks the server's live-video sockets: the
// session's connection and the UDP sockets of a SETUP carry the table's DSCP
// in their type-of-service byte, as getsockopt reads it on the server's side.
#include "PlayServer.h"
#include "RtspScriptClient.h"

#include "DeviceStandIns.h"

#include <json/json.h>

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
using PlayTest::ScriptClient;
using PlayTest::Status;

const int kDscp = 46;
const int kTos = kDscp << 2;

class QosServer : public PlayTest::PlayServer {
protected:
    void SetUp() override
    {
        StandIn::install();
        StandIn::putServerTables();
        Json::Value qos;
        qos["LiveVideo"] = kDscp;
        StandIn::ConfigManager::instance().putConfig("Qos", qos);
        PlayServer::SetUp();
    }
    void TearDown() override
    {
        PlayServer::TearDown();
        StandIn::uninstall();
    }
};

// The port of one end of a socket: getsockname or getpeername.
int portOf(int fd, int (*end)(int, sockaddr*, socklen_t*))
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (end(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    return address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                         : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}
int localPort(int fd) { return portOf(fd, &::getsockname); }
int peerPort(int fd) { return portOf(fd, &::getpeername); }

int tosOf(int fd)
{
    int tos = -1;
    socklen_t length = sizeof tos;
    getsockopt(fd, IPPROTO_IP, IP_TOS, &tos, &length);
    return tos;
}

// Every socket of this process (the server runs in it), with its type.
std::vector<std::pair<int, int>> processSockets()
{
    std::vector<std::pair<int, int>> found;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr)
        return found;
    while (dirent* entry = readdir(dir)) {
        const int fd = atoi(entry->d_name);
        int type = 0;
        socklen_t length = sizeof type;
        if (fd > 2 && getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) == 0)
            found.emplace_back(fd, type);
    }
    closedir(dir);
    return found;
}

TEST_F(QosServer, SessionAndUdpSocketsCarryTheTablesDscp)
{
    ScriptClient client(port);
    ASSERT_TRUE(client.ok());
    ASSERT_EQ(Status(client.request("OPTIONS", Url(), 1)), 200);
    // The client's own socket is the one whose peer is the server's port and
    // whose local port the server's socket has as peer.
    int serverSide = -1, clientPort = -1;
    for (const auto& socket : processSockets())
        if (socket.second == SOCK_STREAM && peerPort(socket.first) == port)
            clientPort = localPort(socket.first);
    for (const auto& socket : processSockets())
        if (socket.second == SOCK_STREAM && localPort(socket.first) == port && peerPort(socket.first) == clientPort)
            serverSide = socket.first;
    ASSERT_GE(serverSide, 0) << "the session's connection";
    EXPECT_EQ(tosOf(serverSide), kTos);

    ASSERT_EQ(Status(client.request("DESCRIBE", Url(), 2)), 200);
    const std::string setup =
        client.request("SETUP", Url() + "/trackID=0", 3, "Transport: RTP/AVP;unicast;client_port=45000-45001\r\n");
    ASSERT_EQ(Status(setup), 200) << setup;
    const size_t at = setup.find("server_port=");
    ASSERT_NE(at, std::string::npos) << setup;
    const int rtpPort = std::stoi(setup.substr(at + 12));
    int marked = 0;
    for (const auto& socket : processSockets()) {
        const int local = localPort(socket.first);
        if (socket.second == SOCK_DGRAM && (local == rtpPort || local == rtpPort + 1)) {
            EXPECT_EQ(tosOf(socket.first), kTos) << "port " << local;
            ++marked;
        }
    }
    EXPECT_EQ(marked, 2) << "the RTP and RTCP sockets";
}

} // namespace
