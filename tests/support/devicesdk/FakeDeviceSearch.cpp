/*
 * Answers device discovery over UDP from one background thread that waits on three sockets: a
 * multicast group, the broadcast port and a second, custom group. The constructor opens the
 * sockets and a stop pipe before it starts the thread; the destructor writes to the pipe, joins,
 * then closes them. Tests load canned replies or handlers through the setters and read back short
 * tags of the requests recognised. One mutex guards the replies, handlers and tags, which the test
 * and the thread share.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "FakeDevice.h"

namespace devsdktest {

namespace {

// Opens a UDP socket on the port for all local addresses, as the zeroed address stands for
// INADDR_ANY. Returns -1 on failure; if socket() itself failed, bind fails on the bad descriptor
// and ends in the same result.
int udpBound(int port)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    // Must come before bind to have effect: it lets other sockets that also set it share the port
    // on this host.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Without this the kernel refuses a sendto to 255.255.255.255.
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Takes the port in host byte order, so a port read from a received address needs ntohs first.
sockaddr_in to(const char* ip, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(ip);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// The interface field stays zero, which leaves the choice of interface to the system.
bool join(int fd, const std::string& group)
{
    ip_mreq membership{};
    membership.imr_multiaddr.s_addr = inet_addr(group.c_str());
    return setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) == 0;
}

} // namespace

SearchResponder::SearchResponder(const std::string& group, int multicastPort, int broadcastPort,
                                 const std::string& customGroup, int customPort)
    : m_group(group), m_customGroup(customGroup), m_multicastPort(multicastPort), m_broadcastPort(broadcastPort),
      m_customPort(customPort)
{
    m_multicast = udpBound(multicastPort);
    m_broadcast = udpBound(broadcastPort);
    m_custom = udpBound(customPort);
    if (m_custom != -1 && !join(m_custom, customGroup)) {
        close(m_custom);
        m_custom = -1;
    }
    if (m_multicast != -1) {
        // The destination tells group requests from requests to this host alone.
        const int on = 1;
        if (!join(m_multicast, group) || setsockopt(m_multicast, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0) {
            close(m_multicast);
            m_multicast = -1;
        }
    }
    if (pipe(m_stop) != 0) m_stop[0] = m_stop[1] = -1;
    if (ready()) m_thread = std::thread([this] { run(); });
}

SearchResponder::~SearchResponder()
{
    // One byte makes the pipe readable and so ends the endless poll in run(). The join has to
    // precede the closing, since the thread uses these descriptors until it returns.
    if (m_stop[1] != -1 && write(m_stop[1], "x", 1) != 1) m_stop[1] = -1;
    if (m_thread.joinable()) m_thread.join();
    for (int fd : {m_multicast, m_broadcast, m_custom, m_stop[0], m_stop[1]})
        if (fd != -1) close(fd);
}

// Replaces the whole list; the next matching request gets each entry as a datagram of its own, in
// this order.
void SearchResponder::setJsonReplies(const std::vector<std::string>& replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jsonReplies = replies;
}

void SearchResponder::setBroadcastReplies(const std::vector<std::string>& replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_broadcastReplies = replies;
}

void SearchResponder::setCustomReplies(const std::vector<std::string>& replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_customReplies = replies;
}

// The handler runs on the responder's thread with m_mutex held, so calling requests() or a setter
// from inside it would deadlock.
void SearchResponder::setGroupHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_groupHandler = std::move(handler);
}

void SearchResponder::setBroadcastHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_broadcastHandler = std::move(handler);
}

std::vector<std::string> SearchResponder::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so the caller can go through it while the thread adds more.
    return m_requests;
}

void SearchResponder::run()
{
    for (;;) {
        // poll skips entries whose descriptor is -1, so a socket that failed to open stays quiet
        // here.
        pollfd fds[] = {{m_multicast, POLLIN, 0}, {m_broadcast, POLLIN, 0}, {m_stop[0], POLLIN, 0},
                        {m_custom, POLLIN, 0}};
        if (poll(fds, 4, -1) <= 0) continue;
        // Stop is looked at first: datagrams waiting in the same round are dropped.
        if (fds[2].revents) return;
        unsigned char data[2048];
        sockaddr_in from{};
        if (fds[0].revents) {
            // recvmsg rather than recvfrom, because only the control data carries the packet's
            // destination address.
            iovec part{data, sizeof data};
            char control[256];
            msghdr message{};
            message.msg_name = &from;
            message.msg_namelen = sizeof from;
            message.msg_iov = &part;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t got = recvmsg(m_multicast, &message, 0);
            bool toGroup = false;
            for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO)
                    toGroup = reinterpret_cast<in_pktinfo*>(CMSG_DATA(c))->ipi_addr.s_addr ==
                              inet_addr(m_group.c_str());
            // Only search requests: the device's own replies to the group are no requests.
            const std::string text(reinterpret_cast<const char*>(data), got > 0 ? static_cast<size_t>(got) : 0);
            // The length test comes first, so the compare at bytes 4 to 7 never reads past what
            // arrived; a failed receive (-1) matches neither branch.
            if (got >= 32 && memcmp(data + 4, "QXIP", 4) == 0 && text.find("QXDiscover.search") != std::string::npos) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(toGroup ? "json" : "unicast");
                // A request to the group is answered to the whole group on the multicast port, one
                // sent to this host alone only to its sender.
                const sockaddr_in target = toGroup ? to(m_group.c_str(), m_multicastPort) : from;
                for (const std::string& reply : m_jsonReplies)
                    sendto(m_multicast, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                           sizeof target);
            } else if (got > 0 && toGroup) {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Other group datagrams are answered to the group too, but on the sender's port: a
                // query from port 5000 gets its replies at group:5000. They leave no tag in
                // m_requests. The device's own looped-back replies can land here, so a handler
                // should return nothing for datagrams it does not know.
                const sockaddr_in target = to(m_group.c_str(), ntohs(from.sin_port));
                for (const std::string& reply : m_groupHandler ? m_groupHandler(text) : std::vector<std::string>())
                    sendto(m_multicast, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                           sizeof target);
            }
        }
        if (fds[3].revents) {
            const ssize_t got = recv(m_custom, data, sizeof data, 0);
            // The exact length of 14 is checked before the bytes, so data left from an earlier
            // receive in this round cannot match.
            if (got == 14 && memcmp(data, "QXDD", 4) == 0 && data[5] == 1) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back("custom");
                const sockaddr_in target = to(m_customGroup.c_str(), m_customPort);
                for (const std::string& reply : m_customReplies)
                    sendto(m_custom, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                           sizeof target);
            }
        }
        if (fds[1].revents) {
            socklen_t size = sizeof from;
            const ssize_t got =
                recvfrom(m_broadcast, data, sizeof data, 0, reinterpret_cast<sockaddr*>(&from), &size);
            // A request is exactly 32 bytes starting with 0xA3; any other non-empty datagram goes
            // to the handler below, untagged.
            if (got == 32 && data[0] == 0xA3) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back("broadcast");
                const sockaddr_in target = to("255.255.255.255", m_broadcastPort);
                for (const std::string& reply : m_broadcastReplies)
                    sendto(m_broadcast, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                           sizeof target);
            } else if (got > 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Replies go to everyone on the broadcast port, whatever port the sender used, so
                // a client must listen there.
                const sockaddr_in target = to("255.255.255.255", m_broadcastPort);
                const std::string datagram(reinterpret_cast<const char*>(data), static_cast<size_t>(got));
                for (const std::string& reply : m_broadcastHandler ? m_broadcastHandler(datagram) : std::vector<std::string>())
                    sendto(m_broadcast, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                           sizeof target);
            }
        }
    }
}

} // namespace devsdktest
