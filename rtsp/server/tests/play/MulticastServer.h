#pragma once
// Multicast tests run in a network namespace of their own, entered before
// the server's threads start (they stay in the namespace they started in):
// loopback up with multicast on and a route for 224.0.0.0/4 over it, so
// groups reach real receivers (ffmpeg, tshark) forked from the test. The
// server starts with the device's configuration tables, the "Multicast"
// table as the test writes it.

#include "PlayServer.h"

#include "DeviceStandIns.h"

#include "StreamApp/IMulticastService.h"

#include <json/json.h>

#include <sched.h>

#include <cstdlib>

namespace PlayTest {

inline bool enterMulticastNetwork()
{
    static const bool entered = [] {
        if (unshare(CLONE_NEWNET) != 0)
            return false;
        return std::system("ip link set lo up && ip link set lo multicast on && "
                           "ip route add 224.0.0.0/4 dev lo") == 0;
    }();
    return entered;
}

// One multicast entry as the device's table holds it.
inline Json::Value MulticastEntry(const char* group, int port, int ttl = 1)
{
    Json::Value entry;
    entry["Enable"] = true;
    entry["Channel"] = 0;
    entry["StreamType"] = "Main";
    entry["MulticastAddr"] = group;
    entry["Port"] = port;
    entry["TTL"] = ttl;
    entry["IPType"] = "IPV4";
    entry["LocalAddr"] = "0.0.0.0";
    return entry;
}

class MulticastServer : public PlayServer {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enterMulticastNetwork()) << "no private network with a multicast route";
        StandIn::install();
        StandIn::putServerTables();
        Json::Value table(Json::objectValue);
        multicastTable(table);
        StandIn::ConfigManager::instance().putConfig("Multicast", table);
        // The library links its push services whole; a test executable
        // pulls them in by name.
        Velkor::StreamApp::initStreamAppTsMulticastServiceComponent();
        Velkor::StreamApp::initStreamAppUdpMulticastServiceComponent();
        PlayServer::SetUp();
    }
    void TearDown() override
    {
        PlayServer::TearDown();
        StandIn::uninstall();
    }
    virtual void multicastTable(Json::Value& table) = 0;
};

} // namespace PlayTest
