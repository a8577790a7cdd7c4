#pragma once
// Two hosts behind their own masquerading NATs in network namespaces, and
// a way to make sockets inside one of them.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "NATTraver/Socket.h"

inline int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// A UDP socket made inside a network namespace: a socket keeps the namespace
// it was created in, whichever thread uses it afterwards.
inline int socketInNamespace(const std::string& ns, Velkor::NATTraver::Address& bound) {
    int fd = -1;
    std::thread inside([&] {
        const int nsFd = open(("/run/netns/" + ns).c_str(), O_RDONLY);
        if (nsFd < 0 || setns(nsFd, CLONE_NEWNET) != 0)
            return;
        ::close(nsFd);
        auto* socket = new Velkor::NATTraver::Socket(Velkor::NATTraver::SOCKET_TYPE_UDP);
        bound = Velkor::NATTraver::Address("0.0.0.0", 0);
        if (socket->bind(bound) == 0) {
            socket->setAutoClose(false);
            fd = socket->getFd();
        }
        delete socket;
    });
    inside.join();
    return fd;
}

// Two hosts, each behind its own masquerading NAT, the NATs joined by one
// public link: host-a (10.1.0.2) - nat-a (203.0.113.1) = nat-b (203.0.113.2) - host-b (10.2.0.2).
struct NattedHosts {
    explicit NattedHosts(const std::string& tag) : prefix("strovin-ice-" + tag + "-") {}
    ~NattedHosts() {
        for (const char* name : {"ha", "na", "nb", "hb"})
            run("ip netns del " + prefix + name);
    }
    std::string ns(const char* name) const { return prefix + name; }
    bool build() {
        const char* script[] = {
            "ip netns add {ha}", "ip netns add {na}", "ip netns add {nb}", "ip netns add {hb}",
            "ip link add a0 netns {ha} type veth peer name a1 netns {na}",
            "ip link add b0 netns {hb} type veth peer name b1 netns {nb}",
            "ip link add p0 netns {na} type veth peer name p1 netns {nb}",
            "ip -n {ha} addr add 10.1.0.2/24 dev a0", "ip -n {na} addr add 10.1.0.1/24 dev a1",
            "ip -n {hb} addr add 10.2.0.2/24 dev b0", "ip -n {nb} addr add 10.2.0.1/24 dev b1",
            "ip -n {na} addr add 203.0.113.1/24 dev p0", "ip -n {nb} addr add 203.0.113.2/24 dev p1",
            "ip -n {ha} link set a0 up", "ip -n {na} link set a1 up", "ip -n {na} link set p0 up",
            "ip -n {hb} link set b0 up", "ip -n {nb} link set b1 up", "ip -n {nb} link set p1 up",
            "ip -n {ha} route add default via 10.1.0.1", "ip -n {hb} route add default via 10.2.0.1",
            "ip netns exec {na} sysctl -qw net.ipv4.ip_forward=1", "ip netns exec {nb} sysctl -qw net.ipv4.ip_forward=1",
            "ip netns exec {na} nft add table ip nat",
            "ip netns exec {na} nft add chain ip nat post '{ type nat hook postrouting priority 100 ; }'",
            "ip netns exec {na} nft add rule ip nat post oifname p0 masquerade",
            "ip netns exec {nb} nft add table ip nat",
            "ip netns exec {nb} nft add chain ip nat post '{ type nat hook postrouting priority 100 ; }'",
            "ip netns exec {nb} nft add rule ip nat post oifname p1 masquerade",
            // Like a home router, drop what nobody inside asked for rather than
            // take it in: an accepted stray datagram would hold the port the
            // masquerade wants to keep.
            "ip netns exec {na} nft add table ip filter",
            "ip netns exec {na} nft add chain ip filter input '{ type filter hook input priority 0 ; }'",
            "ip netns exec {na} nft add rule ip filter input iifname p0 meta l4proto udp drop",
            "ip netns exec {nb} nft add table ip filter",
            "ip netns exec {nb} nft add chain ip filter input '{ type filter hook input priority 0 ; }'",
            "ip netns exec {nb} nft add rule ip filter input iifname p1 meta l4proto udp drop",
        };
        for (std::string step : script) {
            for (const char* name : {"ha", "na", "nb", "hb"}) {
                const std::string key = std::string("{") + name + "}";
                for (size_t at; (at = step.find(key)) != std::string::npos;)
                    step.replace(at, key.size(), ns(name));
            }
            if (run(step) != 0) {
                failed = step;
                return false;
            }
        }
        return true;
    }
    std::string prefix, failed;
};


// Runs `body` on a thread inside the namespace: sockets it makes stay there.
inline bool runInNamespace(const std::string& ns, const std::function<void()>& body) {
    bool entered = false;
    std::thread inside([&] {
        const int nsFd = open(("/run/netns/" + ns).c_str(), O_RDONLY);
        if (nsFd < 0 || setns(nsFd, CLONE_NEWNET) != 0)
            return;
        ::close(nsFd);
        entered = true;
        body();
    });
    inside.join();
    return entered;
}
