/*
 * Provides an IPv4 or IPv6 datagram socket that can bind, join a multicast group, remember a
 * default peer, and send and receive. Open comes first: it creates the descriptor, fixes the
 * address family for later calls, and joins the group when the local address is a multicast one.
 * SetRemote then stores the peer that Send falls back on and WriteV requires, and connects the
 * socket if that peer is unicast. Peer, group and family live in one record that the next Open
 * resets. Changing the multicast interface or loopback needs the group that Open joined, while the
 * TTL does not.
 */
#include "DudEzevorovu/SockDgram.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "DudEzevorovu/SockAddr.h"
#include "NetLog.h"
#include "SockIo.h"

namespace Velkor {
namespace DudEzevorovu {

// Owns both address objects through raw pointers. Clearing puts them back to null, so it can run
// in Open and again in the destructor without deleting anything twice.
struct CSockDgram::Record {
    CSockAddr* remote = nullptr;
    CSockAddr* group = nullptr;  // the joined multicast group (the bound local address)
    // Family chosen by the last Open; SetMulticastTTL relies on it to pick between the IPv4 and
    // the IPv6 option.
    bool ipv4 = true;
    void clear() {
        delete remote;
        delete group;
        remote = group = nullptr;
    }
};

namespace {

// A copy of the binary address as an IPv4 or IPv6 object.
CSockAddr* copyOf(const sockaddr_storage& ss) {
    // The caller owns the result. A family other than these two gives null, which SetRemote turns
    // into an error.
    if (ss.ss_family == AF_INET) return new CSockAddrIPv4(*reinterpret_cast<const sockaddr_in*>(&ss));
    if (ss.ss_family == AF_INET6) return new CSockAddrIPv6(reinterpret_cast<const sockaddr_in6*>(&ss));
    return nullptr;
}
int setInt(int fd, int level, int name, int v) { return ::setsockopt(fd, level, name, &v, sizeof v); }
}  // namespace

CSockDgram::CSockDgram() : CSock(-1, SOCK_TYPE_DGRAM), m_record(new Record) {}
CSockDgram::~CSockDgram() {
    m_record->clear();
    delete m_record;
}

bool CSockDgram::IsMulticastJoined() const { return m_record->group != nullptr; }
bool CSockDgram::IsIPv4() const { return m_record->ipv4; }

int CSockDgram::Open(const CSockAddr* local, bool reuse) { return Open(local, reuse, 2); }

// With reuse off, a taken port makes bind fail. That failure is logged at level 4 instead of 2,
// and errno still tells the caller the reason.
int CSockDgram::OpenIfFree(const CSockAddr* local) { return Open(local, false, 4); }

// searchLevel is the log level for socket and bind failures; the option failures below are logged
// at 2. Without a local address the result is an unbound IPv4 socket, whose port the system picks
// at the first send or connect. Reuse without an address is refused, as there is no port to share.
int CSockDgram::Open(const CSockAddr* local, bool reuse, int searchLevel) {
    if (local == nullptr && reuse) {
        NET_OBJ_LOG(2, "%s : open failed!Invalid parameter: reuseaddr:%d, addr:%p \n", __FUNCTION__, reuse ? 1 : 0,
                    static_cast<const void*>(local));
        return -1;
    }
    int family = local ? sockAddrFamilyType(*local) : SOCKADDR_TYPE_IPV4;
    // Opening again drops the old descriptor, and clearing the record keeps the previous peer and
    // group from being applied to the new socket.
    if (m_fd >= 0) Close();
    m_record->clear();
    m_record->ipv4 = family == SOCKADDR_TYPE_IPV4;
    m_fd = ::socket(m_record->ipv4 ? AF_INET : AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        // Logging may overwrite errno, so it is saved first and put back for the caller.
        const int error = errno;
        NET_OBJ_LOG(searchLevel, "%s : create socket failed, %s\n.", __FUNCTION__, std::strerror(error));
        errno = error;
        return -1;
    }
    if (applyBlock() != 0) return -1;
    if (local == nullptr) return 0;

    sockaddr_storage given{};
    if (local->GetAddr(reinterpret_cast<sockaddr*>(&given)) == nullptr) return -1;
    // The bind address is rebuilt from the text and port of the given one.
    char text[64] = {};
    sockaddr_storage bindTo{};
    socklen_t bindLen;
    unsigned short port;
    if (m_record->ipv4) {
        const sockaddr_in* a = reinterpret_cast<const sockaddr_in*>(&given);
        port = ntohs(a->sin_port);
        inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        CSockAddrIPv4 rebuilt;
        rebuilt.SetPort(port);
        if (rebuilt.SetIp(text) != 0) return -1;
        rebuilt.GetAddr(reinterpret_cast<sockaddr*>(&bindTo));
        bindLen = sizeof(sockaddr_in);
    } else {
        const sockaddr_in6* a = reinterpret_cast<const sockaddr_in6*>(&given);
        port = ntohs(a->sin6_port);
        // The binary copy keeps the scope id, which a link-local address needs to bind and which
        // plain address text would lose.
        sockaddr_in6 b = *a;
        bindTo = sockaddr_storage{};
        std::memcpy(&bindTo, &b, sizeof b);
        bindLen = sizeof(sockaddr_in6);
    }
    bool multicast = m_record->ipv4
                         ? (reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in*>(&given)->sin_addr)[0] & 0xF0) == 0xE0
                         : reinterpret_cast<const sockaddr_in6*>(&given)->sin6_addr.s6_addr[0] == 0xFF;
    // Has to happen before bind to have an effect on it. Port 0 is left out because the system
    // then picks a free port itself.
    if (reuse && port != 0 && setInt(m_fd, SOL_SOCKET, SO_REUSEADDR, 1) != 0) {
        NET_OBJ_LOG(2, "%s : set reuseaddr failed!, %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&bindTo), bindLen) != 0) {
        const int error = errno;
        NET_OBJ_LOG(searchLevel, "%s : bind failed! This port is %d %s\n", __FUNCTION__, port, std::strerror(error));
        errno = error;
        return -1;
    }
    if (multicast) {
        if (m_record->ipv4) {
            ip_mreq mreq{};
            mreq.imr_multiaddr = reinterpret_cast<const sockaddr_in*>(&given)->sin_addr;
            // Lets the system choose the interface. SetMulticastIF later drops the membership with
            // this same value, so the two must stay in step.
            mreq.imr_interface.s_addr = htonl(INADDR_ANY);
            if (::setsockopt(m_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &mreq, sizeof mreq) != 0) {
                NET_OBJ_LOG(2, "%s : IP_ADD_MEMBERSHIP failed, %s\n", __FUNCTION__, std::strerror(errno));
                return -1;
            }
        } else {
            ipv6_mreq mreq{};
            mreq.ipv6mr_multiaddr = reinterpret_cast<const sockaddr_in6*>(&given)->sin6_addr;
            mreq.ipv6mr_interface = 0;
            if (::setsockopt(m_fd, IPPROTO_IPV6, IPV6_JOIN_GROUP, &mreq, sizeof mreq) != 0) {
                NET_OBJ_LOG(2, "%s : IPV6_JOIN_GROUP failed, %s\n", __FUNCTION__, std::strerror(errno));
                return -1;
            }
        }
        // Stored after the join succeeded, so IsMulticastJoined does not report a group whose join
        // failed.
        m_record->group = copyOf(given);
    }
    return 0;
}

// Replaces the default peer. The old one is deleted before the new one is checked, so an
// unreadable address or an unsupported family leaves no peer at all. A unicast peer is also
// connected, whereas a group is just remembered: a connected datagram socket accepts datagrams
// from its peer's address alone, and members of a group answer from their own addresses.
int CSockDgram::SetRemote(const CSockAddr* remote) {
    if (remote == nullptr) {
        NET_OBJ_LOG(2, "%s : invalid remote addresst type!\n", __FUNCTION__);
        return -1;
    }
    delete m_record->remote;
    m_record->remote = nullptr;
    sockaddr_storage ss{};
    if (remote->GetAddr(reinterpret_cast<sockaddr*>(&ss)) == nullptr) {
        NET_OBJ_LOG(2, "%s : invalid remote addresst type!\n", __FUNCTION__);
        return -1;
    }
    bool onlyRemember = false;
    if (ss.ss_family == AF_INET6) {
        m_record->remote = copyOf(ss);
        onlyRemember = reinterpret_cast<sockaddr_in6*>(&ss)->sin6_addr.s6_addr[0] == 0xFF;
    } else if (ss.ss_family == AF_INET) {
        m_record->remote = copyOf(ss);
        uint32_t host = ntohl(reinterpret_cast<sockaddr_in*>(&ss)->sin_addr.s_addr);
        if ((host & 0xF) == 0xF) {
            if (setInt(m_fd, SOL_SOCKET, SO_BROADCAST, 1) != 0) {
                NET_OBJ_LOG(2, "%s : set SO_BROADCAST failed,errno:%d, errmsg %s\n", __FUNCTION__, errno, std::strerror(errno));
                return -1;
            }
            onlyRemember = true;
        }
        if ((host & 0xF0000000u) == 0xE0000000u) onlyRemember = true;
    }
    if (m_record->remote == nullptr) {
        NET_OBJ_LOG(2, "%s : CSockDgram::SetRemote error!\n", __FUNCTION__);
        return -1;
    }
    if (onlyRemember) return 0;
    socklen_t len = ss.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&ss), len) == 0 || errno == EINPROGRESS || errno == EAGAIN) return 0;
    NET_OBJ_LOG(2, "%s : connect faield! %s\n", __FUNCTION__, std::strerror(errno));
    // A refused connect closes the socket, so the caller has to Open it again before further use.
    Close();
    return -1;
}

// An address passed in serves for this datagram alone and leaves the stored peer unchanged. The
// result 0 means the socket could not take the datagram now and the whole of it must be sent
// again; empty input is rejected beforehand, so 0 has no second meaning.
int CSockDgram::Send(const char* data, unsigned int len, const CSockAddr* remote) {
    if (data == nullptr || len == 0) {
        NET_OBJ_LOG(2, "%s : send to failed! Invalid parameter: buf:%p, len:%u \n", __FUNCTION__, static_cast<const void*>(data), len);
        return -1;
    }
    const CSockAddr* to = remote ? remote : m_record->remote;
    if (to == nullptr) {
        NET_OBJ_LOG(2, "%s : send to failed! remote is null \n", __FUNCTION__);
        return -1;
    }
    if (!to->IsValid()) {
        NET_OBJ_LOG(2, "%s : send to failed! remote is invalid \n", __FUNCTION__);
        return -1;
    }
    sockaddr_storage ss{};
    to->GetAddr(reinterpret_cast<sockaddr*>(&ss));
    ssize_t n = ::sendto(m_fd, data, len, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&ss), static_cast<socklen_t>(to->GetAddrLen()));
    if (n >= 0) return static_cast<int>(n);
    if (wouldBlock(errno)) return 0;
    NET_OBJ_LOG(2, "%s : send to failed! %s\n", __FUNCTION__, std::strerror(errno));
    return -1;
}

// The pieces leave together as one datagram. No address is passed along, so the connection made in
// SetRemote decides where it goes.
int CSockDgram::WriteV(const iovec* vec, int count) {
    if (vec == nullptr || m_record->remote == nullptr) {
        NET_OBJ_LOG(2, "%s : WriteV failed! Invalid parameter: vector:%p, m_remote_addr:%p \n", __FUNCTION__,
                    static_cast<const void*>(vec), static_cast<void*>(m_record->remote));
        return -1;
    }
    return sendVector(m_fd, vec, count, this);
}

// Takes one datagram per call; bytes beyond size are discarded by the system, not kept for the
// next call. The result 0 stands for nothing waiting as well as for an empty datagram, and in both
// cases from is left as it was.
int CSockDgram::Recv(char* buf, unsigned int size, CSockAddr* from) {
    if (buf == nullptr || size == 0) {
        NET_OBJ_LOG(2, "%s : recv failed! invalid parameter: buf:%p, len:%u \n", __FUNCTION__, static_cast<void*>(buf), size);
        return -1;
    }
    // Checked before receiving, because recvfrom removes the datagram from the queue and a later
    // refusal would lose it.
    if (from != nullptr && from->GetType() != SOCKADDR_TYPE_IPV4 && from->GetType() != SOCKADDR_TYPE_IPV6 &&
        from->GetType() != SOCKADDR_TYPE_STORAGE) {
        NET_OBJ_LOG(2, "%s : recv failed! invalid parameter,remote type:%u \n", __FUNCTION__, static_cast<unsigned>(from->GetType()));
        return -1;
    }
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    ssize_t n = ::recvfrom(m_fd, buf, size, 0, reinterpret_cast<sockaddr*>(&ss), &len);
    if (n < 0) {
        if (wouldBlock(errno)) return 0;
        NET_OBJ_LOG(2, "%s : recv from failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    if (from != nullptr && n > 0) {
        // The data is still returned to the caller when the sender's address does not fit; from
        // then keeps its old value.
        if (from->GetType() == SOCKADDR_TYPE_IPV4 && ss.ss_family != AF_INET)
            NET_OBJ_LOG(2, "%s : a ipv6 address can not put into CSockAddrIPv4!\n", __FUNCTION__);
        else
            storeSockAddr(&ss, from);
    }
    return static_cast<int>(n);
}

int CSockDgram::SetMulticastIF(unsigned int iface_ip) {
    CSockAddr* group = m_record->group;
    if (group == nullptr || m_fd < 0) return -1;
    sockaddr_in g{};
    group->GetAddr(reinterpret_cast<sockaddr*>(&g));
    if (g.sin_family != AF_INET) return -1;
    ip_mreq mreq{};
    mreq.imr_multiaddr = g.sin_addr;
    mreq.imr_interface.s_addr = htonl(INADDR_ANY);
    if (::setsockopt(m_fd, IPPROTO_IP, IP_DROP_MEMBERSHIP, &mreq, sizeof mreq) != 0) {
        NET_OBJ_LOG(2, "%s : IP_DROP_MEMBERSHIP failed,errno:%d, errmsg %s\n", __FUNCTION__, errno, std::strerror(errno));
        return -1;
    }
    mreq.imr_interface.s_addr = htonl(iface_ip);
    if (::setsockopt(m_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &mreq, sizeof mreq) != 0) {
        NET_OBJ_LOG(2, "%s : IP_ADD_MEMBERSHIP failed, %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    // Membership governs which interface receives the group; the interface for outgoing multicast
    // is a separate setting and has to be changed too.
    in_addr iface{};
    iface.s_addr = htonl(iface_ip);
    if (::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_IF, &iface, sizeof iface) != 0) {
        NET_OBJ_LOG(2, "%s : IP_MULTICAST_IF failed, %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return 0;
}

int CSockDgram::SetMulticastIF(const char* iface) {
    if (iface == nullptr || m_record->group == nullptr) return -1;
    if (m_record->group->GetType() == SOCKADDR_TYPE_IPV4) {
        in_addr a{};
        if (inet_pton(AF_INET, iface, &a) != 1) {
            NET_OBJ_LOG(2, "%s : inet_pton failed,, %s\n", __FUNCTION__, std::strerror(errno));
            return -1;
        }
        // inet_pton yields network order while the overload expects host order and converts back
        // itself.
        return SetMulticastIF(ntohl(a.s_addr));
    }
    if (setInt(m_fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, 0) != 0) {
        NET_OBJ_LOG(2, "%s : IPV6_MULTICAST_IF faied, %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return 0;
}

// Limits how many routers a multicast datagram may cross. It depends on the family alone, so a
// socket that just sends to a group can use it as well.
int CSockDgram::SetMulticastTTL(unsigned char ttl) {
    if (m_record->ipv4) {
        if (::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl) != 0) {
            NET_OBJ_LOG(2, "%s : IP_MULTICAST_TTL failed, %s\n", __FUNCTION__, std::strerror(errno));
            return -1;
        }
        return 0;
    }
    // The IPv6 option takes an int, so the byte is widened by setInt; the IPv4 option above
    // accepts a single byte.
    if (setInt(m_fd, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, ttl) != 0) {
        NET_OBJ_LOG(2, "%s : IP_MULTICAST_HOPS failed, %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return 0;
}

// Decides whether multicast sent from this host is also delivered back to it. The type of the
// joined group selects the option, so a group is required.
int CSockDgram::SetMulticastLoop(bool loop) {
    CSockAddr* group = m_record->group;
    if (group == nullptr) {
        NET_OBJ_LOG(2, "%s : IP_MULTICAST_LOOP failed, multicast addr:%p\n", __FUNCTION__, static_cast<void*>(group));
        return -1;
    }
    if (group->GetType() == SOCKADDR_TYPE_IPV4) {
        if (setInt(m_fd, IPPROTO_IP, IP_MULTICAST_LOOP, loop ? 1 : 0) != 0) {
            NET_OBJ_LOG(2, "%s : IP_MULTICAST_LOOP failed, %s\n", __FUNCTION__, std::strerror(errno));
            return -1;
        }
        return 0;
    }
    if (setInt(m_fd, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, loop ? 1 : 0) != 0) {
        NET_OBJ_LOG(2, "%s : IPV6_MULTICAST_LOOP failed, %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return 0;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
