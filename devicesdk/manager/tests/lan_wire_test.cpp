// The exported search, initialisation, change and custom-search entries on
// the SDK's single manager across a veth pair, with a tshark capture of the
// SDK's end showing the groups, ports and framing on the wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "LanFixture.h"
#include "SearchReplies.h"
#include "SearchReplyFixtures.h"
#include "TsharkCapture.h"
#include "manager/DevInitExports.h"

using devsdktest::waitFor;

namespace {

std::mutex g_mutex;
int g_found = 0;
void countFound(const DEVICE_NET_INFO_EX*, void*)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_found;
}
int found()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_found;
}
void ignoreCustom(const CUSTOM_DEVICE_RECORD*, void*) {}

struct Packet {
    std::string destination;
    int sourcePort, destinationPort;
    std::string payload; // hexadecimal
};

std::vector<Packet> packets(const std::string& lines)
{
    std::vector<Packet> out;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Packet p{};
        fields >> p.destination >> p.sourcePort >> p.destinationPort >> p.payload;
        out.push_back(p);
    }
    return out;
}

bool sent(const std::vector<Packet>& all, const std::string& destination, int port, const std::string& hexAt0,
          size_t offset = 0)
{
    for (const Packet& p : all)
        if (p.destination == destination && p.destinationPort == port &&
            p.payload.compare(offset * 2, hexAt0.size(), hexAt0) == 0)
            return true;
    return false;
}

class LanWire : public LanFixture {
protected:
    void TearDown() override
    {
        if (globalStarted) g_Manager.Uninit();
        LanFixture::TearDown();
    }
    bool globalStarted = false;
};

} // namespace

TEST_F(LanWire, ExportedEntriesPutGroupsPortsAndFramingOnTheWire)
{
    responder->setJsonReplies({devsearch::MakeQxipDatagram(searchfix::kBothFamilies)});
    responder->setBroadcastReplies(
        {searchfix::broadcastReply(std::string(searchfix::kMac) + "IPC", searchfix::kThreeIpv6)});
    std::unique_ptr<MediaTools::TsharkCapture> capture;
    onA([&] { capture.reset(new MediaTools::TsharkCapture("va", "udp")); });
    ASSERT_TRUE(capture->started()) << "tshark could not capture on the veth end";
    const std::string local = ns.addressA();
    onA([&] { globalStarted = g_Manager.Init(nullptr, 0, 1) >= 0; });
    ASSERT_TRUE(globalStarted);

    long handle = 0;
    onA([&] { handle = mgrexports::CLIENT_StartSearchDevices(&countFound, nullptr, local.c_str()); });
    ASSERT_NE(0, handle);
    EXPECT_TRUE(waitFor([] { return found() >= 6; }));
    EXPECT_FALSE(mgrexports::CLIENT_StopSearchDevices(handle + 1));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    EXPECT_TRUE(mgrexports::CLIENT_StopSearchDevices(handle));

    // Unanswered requests still show their wire form.
    tagNET_IN_PWD_SPECI rules{};
    rules.dwSize = sizeof rules;
    strcpy(rules.szMac, searchfix::kMac);
    tagNET_OUT_PWD_SPECI rulesOut{};
    rulesOut.dwSize = sizeof rulesOut;
    // The last error belongs to the calling thread.
    onA([&] {
        EXPECT_FALSE(mgrexports::CLIENT_GetPwdSpecification(&rules, &rulesOut, 200, local.c_str()));
        EXPECT_EQ(0x80000002u, g_Manager.GetLastError());
    });
    DEVICE_NET_INFO_EX record{};
    record.nIpVersion = 4;
    strcpy(record.szIPAddress, "10.1.2.3");
    strcpy(record.szMac, searchfix::kMac);
    strcpy(record.szUserName, "admin");
    int error = 0;
    onA([&] { EXPECT_FALSE(mgrexports::CLIENT_ModifyDevice(&record, 200, &error, local.c_str(), nullptr)); });
    EXPECT_EQ(static_cast<int>(0x80000002), error);
    tagNET_IN_SEARCH_PARAM custom{sizeof custom, &ignoreCustom, nullptr, local.c_str(), 0};
    tagNET_OUT_SEARCH_PARAM customOut{sizeof customOut};
    long customHandle = 0;
    onA([&] { customHandle = mgrexports::CLIENT_StartSearchCustomDevices(&custom, &customOut); });
    EXPECT_NE(0, customHandle);
    // The checks of the capture below need the request on the wire: wait until
    // the responder has it, not for a fixed time.
    EXPECT_TRUE(waitFor([&] {
        const std::vector<std::string> seen = responder->requests();
        return std::find(seen.begin(), seen.end(), "custom") != seen.end();
    }));
    EXPECT_TRUE(mgrexports::CLIENT_StopSearchCustomDevices(customHandle));
    EXPECT_FALSE(mgrexports::CLIENT_InitDevAccount(nullptr, nullptr, 10, nullptr));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());

    const std::vector<Packet> all =
        packets(capture->ReadPackets("ip.src==" + local, "ip.dst -e udp.srcport -e udp.dstport -e udp.payload"));
    const std::string group = "239.255.255.251";
    // JSON search: "QXIP" at offset 4 to the group's port, from the group port.
    EXPECT_TRUE(sent(all, group, 37810, "20000000515849500000000000000000")) << all.size() << " packets";
    EXPECT_TRUE(sent(all, "255.255.255.255", 5050, "a3010001")); // the fixed-layout search
    EXPECT_TRUE(sent(all, "255.255.255.255", 5050, "c1011101")); // the change: the MAC as key text
    EXPECT_TRUE(sent(all, "224.0.5.128", 2362, "5158444400010006ffffffffffff"));
    bool rulesFromRandomPort = false, searchFromGroupPort = false;
    for (const Packet& p : all) {
        if (p.destination == group && p.sourcePort >= 37811 && p.sourcePort <= 47810) rulesFromRandomPort = true;
        if (p.destination == group && p.sourcePort == 37810) searchFromGroupPort = true;
    }
    EXPECT_TRUE(rulesFromRandomPort);
    EXPECT_TRUE(searchFromGroupPort);
}
