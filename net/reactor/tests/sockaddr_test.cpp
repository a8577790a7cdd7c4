// Socket addresses, their text forms and the resolver behind host names.

#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>

#include "DudEzevorovu/GetHostByName.h"
#include "DudEzevorovu/SockAddr.h"

using namespace Velkor::DudEzevorovu;

// Checks the address classes by converting between text, binary and socket structures and
// comparing each result with a known value. The storage class takes either family and tells apart
// the form an address was given in from the family it really belongs to. Most cases sit on a
// boundary: a buffer one byte short, a port just inside or outside a reserved range, an IPv6
// address that wraps an IPv4 one. The last test goes through the shared resolver instance and
// destroys it at the end.
TEST(SockAddrIPv4, TextForms) {
    CSockAddrIPv4 a;
    EXPECT_EQ(a.SetIp("::ffff:10.1.2.3"), 0);
    EXPECT_EQ(a.GetIp(), 0x0A010203u);
    EXPECT_EQ(a.SetIp("::1"), -1);
    EXPECT_EQ(a.SetIp(""), 0);
    EXPECT_EQ(a.GetIp(), 0u);
    EXPECT_EQ(a.SetIp(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(a.SetIp("localhost"), 0) << "host names resolve";
    EXPECT_EQ(a.GetIp(), 0x7F000001u);
    // 16 bytes hold the longest dotted text, 15 characters, and its terminator.
    char buf[16];
    CSockAddrIPv4 b("192.168.1.10", 554);
    EXPECT_STREQ(b.GetIpStr(buf, sizeof buf), "192.168.1.10");
    EXPECT_EQ(b.GetIpStr(buf, 6), nullptr);
    EXPECT_EQ(b.GetPort(), 554);
    CSockAddrIPv4 c(b);
    EXPECT_TRUE(c == b);
}

TEST(SockAddrIPv4, Validity) {
    EXPECT_TRUE(CSockAddrIPv4().IsValid());
    // An all-ones address is invalid only together with port 0; with port 1 it passes.
    EXPECT_FALSE(CSockAddrIPv4(0xFFFFFFFFu, 0).IsValid());
    EXPECT_TRUE(CSockAddrIPv4(0xFFFFFFFFu, 1).IsValid());
}

TEST(SockAddrIPv6, Validity) {
    EXPECT_FALSE(CSockAddrIPv6().IsValid());
    EXPECT_FALSE(CSockAddrIPv6("::", 554).IsValid());
    CSockAddrIPv6 a("fe80::1", 554, 3);
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(a.GetScopeID(), 3u);
    char small[16];
    // The text fe80::1 would fit into 16 bytes, yet the call refuses: the size needed does not
    // depend on the length of this address.
    EXPECT_EQ(a.GetIpStr(small, sizeof small), nullptr);
    char buf[64];
    EXPECT_STREQ(a.GetIpStr(buf, sizeof buf), "fe80::1");
}

TEST(SockAddrStorage, Families) {
    struct Case {
        const char* text;
        int real, input, len;
    } cases[] = {{"192.168.1.10", 1, 1, 16}, {"fe80::1", 2, 2, 28}, {"::ffff:192.168.1.10", 1, 2, 28}};
    for (const Case& c : cases) {
        CSockAddrStorage s(c.text, 554);
        EXPECT_EQ(s.GetRealType(), c.real) << c.text;
        EXPECT_EQ(s.GetInputType(), c.input) << c.text;
        EXPECT_EQ(s.GetAddrLen(), c.len) << c.text;
        char buf[64];
        EXPECT_STREQ(s.GetIpStr(buf, sizeof buf), c.text);
        // sockaddr_storage has room for either family, and the family written into it decides
        // where the port is read.
        sockaddr_storage ss{};
        ASSERT_NE(s.GetAddr(reinterpret_cast<sockaddr*>(&ss)), nullptr);
        int port = ss.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port)
                                           : ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port);
        EXPECT_EQ(port, 554) << c.text;
    }
    char exact[13];
    CSockAddrStorage s("192.168.1.10", 1);
    // The text has 12 characters and so needs 13 bytes.
    EXPECT_EQ(s.GetIpStr(exact, 12), nullptr) << "no room for the terminator";
    CSockAddrIPv4 v4;
    EXPECT_TRUE(s.GetRealSockAddr(&v4));
    EXPECT_EQ(v4.GetIp(), 0xC0A8010Au);
    CSockAddrIPv6 v6;
    // The stored address is really IPv4, so it cannot be handed out as IPv6.
    EXPECT_FALSE(s.GetRealSockAddr(&v6));
}

TEST(SockAddrStorage, KeepsTheScopeOfABinaryIPv6Address) {
    sockaddr_in6 raw{};
    raw.sin6_family = AF_INET6;
    raw.sin6_port = htons(80);
    raw.sin6_scope_id = 4;
    raw.sin6_addr.s6_addr[0] = 0xfe;
    raw.sin6_addr.s6_addr[1] = 0x80;
    raw.sin6_addr.s6_addr[15] = 1;
    CSockAddrStorage s;
    // The cast only satisfies the parameter type; the family field in the structure marks it as
    // IPv6, and scope 4 must survive the round trip.
    ASSERT_EQ(s.SetAddr(reinterpret_cast<sockaddr_in*>(&raw)), 0);
    sockaddr_in6 out{};
    s.GetAddr(reinterpret_cast<sockaddr*>(&out));
    EXPECT_EQ(out.sin6_scope_id, 4u);
    EXPECT_EQ(s.GetPort(), 80);
}

TEST(SockAddr, ReservedPorts) {
    // The pairs sit on the edges of the ranges: 1024 is reserved and 1025 is not, 8121 is and 8122
    // is not, 37780 to 37880 are and their neighbours are not.
    struct Case {
        unsigned short port;
        bool reserved;
    } cases[] = {{554, true},    {1024, true},   {1025, false},  {8090, true},  {8121, true},  {8122, false},
                 {37779, false}, {37780, true},  {37880, true},  {37881, false}, {39999, true}, {5000, true}};
    for (const Case& c : cases) {
        CSockAddrIPv4 a(0x7F000001u, c.port);
        EXPECT_EQ(a.IsReserved(), c.reserved) << c.port;
    }
    // Port 554 is reserved for IPv4 above, but the IPv6 class does not report it.
    CSockAddrIPv6 v6("::1", 554);
    EXPECT_FALSE(v6.IsReserved());
}

TEST(Resolver, LooksUpOneAddressOfTheFamily) {
    CGetHostByName* r = CGetHostByName::Instance();
    sockaddr_storage out{};
    // 16 is the size of an IPv4 socket address, the room the result may use.
    EXPECT_TRUE(r->GetAddressInfo("localhost", AF_INET, reinterpret_cast<sockaddr*>(&out), 16, 2000));
    EXPECT_EQ(out.ss_family, AF_INET);
    // A name that does not resolve, without a time-out, ends as soon as the lookup did.
    EXPECT_FALSE(r->GetAddressInfo("no-such-host.invalid", AF_INET, reinterpret_cast<sockaddr*>(&out), 16, 0));
    CGetHostByName::Destroy();
}
