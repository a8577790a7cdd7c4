// Device search over real multicast, broadcast and unicast UDP between two
// network namespaces: the SDK on one side, the stand-in device's search
// responder on the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "LanFixture.h"
#include "NetNamespace.h"
#include "SearchReplies.h"
#include "SearchReplyFixtures.h"
#include "SenderRunsLast.h"
#include "manager/CustomMulticast.h"
#include "manager/DevInit.h"
#include "manager/Manager.h"

using devsdktest::waitFor;

namespace {

struct Found {
    std::mutex mutex;
    std::vector<DEVICE_NET_INFO_EX> records;
    size_t size()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size();
    }
    static void add(const DEVICE_NET_INFO_EX* record, void* user)
    {
        auto* self = static_cast<Found*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->records.push_back(*record);
    }
};

class DeviceSearchOnLan : public LanFixture {
protected:
    void SetUp() override
    {
        LanFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        responder->setJsonReplies({devsearch::MakeQxipDatagram(searchfix::kBothFamilies)});
        const std::string good = searchfix::broadcastReply(std::string(searchfix::kMac) + "IPC", searchfix::kThreeIpv6);
        std::string wrongLength = good;
        wrongLength[4] = 87;
        responder->setBroadcastReplies({good, wrongLength});
    }
};

} // namespace

TEST_F(DeviceSearchOnLan, MulticastAndBroadcastRepliesBecomeRecords)
{
    Found found;
    long handle = 0;
    // Named local address: the pair still hears the group and the broadcast.
    const std::string local = ns.addressA();
    onA([&] { handle = devInit->StartSearchDevice(&Found::add, &found, local.c_str()); });
    ASSERT_NE(0, handle);
    // JSON with IPv4 and IPv6: two; 0xB3 with three IPv6 lines: four; the wrong length: none.
    ASSERT_TRUE(waitFor([&] { return found.size() >= 6; }, 3000)) << responder->requests().size() << " engine " << manager.GetEngine();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(6u, found.size());
    int multicast = 0, v6 = 0;
    for (const auto& r : found.records) {
        if (std::string(r.byReplyBody) == "Multicast") ++multicast;
        if (r.nIpVersion == 6) ++v6;
        EXPECT_STREQ(searchfix::kMac, r.szMac);
    }
    EXPECT_EQ(2, multicast);
    EXPECT_EQ(4, v6);
    const auto requests = responder->requests();
    EXPECT_EQ(1, std::count(requests.begin(), requests.end(), "json"));
    EXPECT_EQ(1, std::count(requests.begin(), requests.end(), "broadcast"));

    // A second start shares the pair; one stop silences the search but keeps the sockets.
    long again = 0;
    onA([&] { again = devInit->StartSearchDevice(&Found::add, &found, nullptr); });
    EXPECT_EQ(handle, again);
    ASSERT_TRUE(waitFor([&] { return found.size() >= 12; }));
    EXPECT_EQ(static_cast<int>(0x80000004), devInit->StopSearchDevice(handle + 1));
    EXPECT_EQ(0, devInit->StopSearchDevice(handle));
    EXPECT_EQ(-1, devInit->StopSearchDevice(handle));
    EXPECT_EQ(1, devInit->ReleaseMultiBroadcastSocketRef()); // the second start's count closes the pair
    EXPECT_EQ(0, devInit->ReleaseMultiBroadcastSocketRef());
}

TEST_F(DeviceSearchOnLan, AnswersReadBeforeTheStartReturnedAreKept)
{
    Found found;
    long handle = 0;
    onA([&] {
        devsdktest::SenderRunsLast order;
        ASSERT_TRUE(order.ready());
        handle = devInit->StartSearchDevice(&Found::add, &found, nullptr);
    });
    ASSERT_NE(0, handle);
    ASSERT_TRUE(waitFor([&] { return found.size() >= 6; }, 3000)) << found.size() << " records";
    EXPECT_EQ(0, devInit->StopSearchDevice(handle));
}

TEST_F(DeviceSearchOnLan, CleanupWithASearchRunningClosesItsSocketsFirst)
{
    Found found;
    long handle = 0;
    onA([&] { handle = devInit->StartSearchDevice(&Found::add, &found, nullptr); });
    ASSERT_NE(0, handle);
    // The host cleans up (or exits) without stopping the search: the sockets
    // close before the I/O engine they are registered with goes, and the
    // module's own end finds nothing left to remove.
    EXPECT_EQ(0, manager.Uninit());
    EXPECT_EQ(0, devInit->ReleaseMultiBroadcastSocketRef());
    EXPECT_EQ(-1, devInit->StopSearchDevice(handle));
    devInit = nullptr;  // already uninitialised
}

TEST_F(DeviceSearchOnLan, SynchronousSearchWritesShortRecords)
{
    std::vector<char> buffer(156 * 8, 'z');
    int written = -1;
    int result = 0;
    const std::string local = ns.addressA();
    onA([&] { result = devInit->SearchDevice(buffer.data(), static_cast<int>(buffer.size()), &written, 1500, local.c_str()); });
    EXPECT_EQ(1, result);
    EXPECT_EQ(4 * 156, written);
    DEVICE_NET_INFO_SHORT first;
    memcpy(&first, buffer.data(), sizeof first);
    EXPECT_STREQ("192.168.1.108", reinterpret_cast<const char*>(first.address));
    EXPECT_EQ(37777, first.port);
    EXPECT_EQ(0, buffer[4 * 156]); // the rest of the buffer was zeroed
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->SearchDevice(nullptr, 10, &written, 10, nullptr));
}

TEST_F(DeviceSearchOnLan, SearchByAddressesStopsAt256)
{
    auto info = std::make_unique<DEVICE_IP_SEARCH_INFO>();
    info->dwSize = sizeof *info;
    info->nIpCount = 1000;
    for (auto& address : info->szIPList) strcpy(address, ns.addressB().c_str());
    Found found;
    const std::string local = ns.addressA();
    int result = -1;
    onA([&] { result = devInit->SearchDevicesByIPs(info.get(), &Found::add, &found, local.c_str(), 2000); });
    EXPECT_EQ(0, result);
    const auto requests = responder->requests();
    EXPECT_EQ(256, std::count(requests.begin(), requests.end(), "unicast"));
    EXPECT_EQ(2u * 256, found.size());
    EXPECT_EQ(static_cast<int>(0x80000007), devInit->SearchDevicesByIPs(info.get(), nullptr, nullptr, nullptr, 10));
}

namespace {
std::mutex g_customMutex;
std::vector<CUSTOM_DEVICE_RECORD> g_custom;
void addCustom(const CUSTOM_DEVICE_RECORD* record, void*)
{
    std::lock_guard<std::mutex> lock(g_customMutex);
    g_custom.push_back(*record);
}
size_t customCount()
{
    std::lock_guard<std::mutex> lock(g_customMutex);
    return g_custom.size();
}
} // namespace

TEST_F(DeviceSearchOnLan, CustomFamilySearch)
{
    const std::string payload = std::string("\x00\x01\x00\x06\x03\x1A\x00\xFF\x10\x01\x00\x0D\x00\x02\x00\x04\x0A\x4D\x00\x09", 20);
    std::string reply = std::string("QXDD\x00\x02\x00", 7) + static_cast<char>(payload.size()) + payload;
    responder->setCustomReplies({reply});
    auto* custom = dynamic_cast<CCustomMulticast*>(manager.Module(ModuleSlot::CustomMulticast));
    ASSERT_NE(nullptr, custom);
    g_custom.clear();
    tagNET_IN_SEARCH_PARAM in{sizeof in, &addCustom, nullptr, nullptr, 0};
    tagNET_OUT_SEARCH_PARAM out{sizeof out};
    long handle = 0;
    onA([&] {
        // Its answer may be read before the start returns, and counts then too.
        devsdktest::SenderRunsLast order;
        ASSERT_TRUE(order.ready());
        handle = custom->StartSearchCustomDevice(&in, &out);
    });
    ASSERT_NE(0, handle);
    ASSERT_TRUE(waitFor([] { return customCount() >= 1; }));
    EXPECT_STREQ("3:1A:0:FF:10:1", g_custom[0].szMac);
    EXPECT_STREQ("10.77.0.9", g_custom[0].szIPAddress);
    EXPECT_EQ(handle, custom->StartSearchCustomDevice(&in, &out));
    EXPECT_EQ(static_cast<int>(0x80000004), custom->StopSearchCustomDevice(0));
    EXPECT_EQ(1, custom->StopSearchCustomDevice(handle));
    EXPECT_EQ(0, custom->StopSearchCustomDevice(0));

    // Wrong search types: a positive one is refused outright, a negative one after the socket counted.
    in.emSearchType = 1;
    EXPECT_EQ(0, custom->StartSearchCustomDevice(&in, &out));
    EXPECT_EQ(0x80000007u, manager.GetLastError());
    in.emSearchType = -1;
    onA([&] { EXPECT_EQ(0, custom->StartSearchCustomDevice(&in, &out)); });
    EXPECT_EQ(1, custom->ReleaseMulticastSocketRef());
}

namespace {
// Sockets bound to `port` in the calling thread's network namespace, as the
// kernel lists them.
int udpSocketsOnPort(unsigned port)
{
    std::ifstream table("/proc/thread-self/net/udp");
    std::string line;
    std::getline(table, line); // the column names
    char wanted[8];
    snprintf(wanted, sizeof wanted, ":%04X", port);
    int count = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local;
        fields >> slot >> local;
        if (local.size() > 5 && local.compare(local.size() - 5, 5, wanted) == 0) ++count;
    }
    return count;
}
} // namespace

TEST_F(DeviceSearchOnLan, CleanupWithACustomSearchRunningClosesItsSocket)
{
    auto* custom = dynamic_cast<CCustomMulticast*>(manager.Module(ModuleSlot::CustomMulticast));
    ASSERT_NE(nullptr, custom);
    tagNET_IN_SEARCH_PARAM in{sizeof in, &addCustom, nullptr, nullptr, 0};
    tagNET_OUT_SEARCH_PARAM out{sizeof out};
    long handle = 0;
    int open = -1;
    onA([&] {
        handle = custom->StartSearchCustomDevice(&in, &out);
        open = udpSocketsOnPort(2362);
    });
    ASSERT_NE(0, handle);
    EXPECT_EQ(1, open);
    // The host cleans up without stopping the search.
    EXPECT_EQ(0, manager.Uninit());
    onA([&] { open = udpSocketsOnPort(2362); });
    EXPECT_EQ(0, open);
    EXPECT_EQ(0, custom->StopSearchCustomDevice(handle)) << "the search ended with the clean-up";
    EXPECT_EQ(0, custom->ReleaseMulticastSocketRef());
}

namespace {

// A subscriber that stops its search from its first record.
struct StoppingFromCallback {
    CDevInit* devInit = nullptr;
    std::atomic<long> handle{0};
    std::atomic<int> calls{0}, stopped{-2};
    static void add(const DEVICE_NET_INFO_EX*, void* user)
    {
        auto* self = static_cast<StoppingFromCallback*>(user);
        if (self->calls++ != 0) return;
        while (self->handle.load() == 0) std::this_thread::yield();
        self->stopped = self->devInit->StopSearchDevice(self->handle.load());
    }
};

} // namespace

// The search's only holder stops it from inside its callback: the stop
// returns on the receiving thread, without waiting for the delivery it is
// part of, and the sockets outlive that delivery.
TEST_F(DeviceSearchOnLan, ACallbackStoppingItsOwnSearch)
{
    StoppingFromCallback s;
    s.devInit = devInit;
    long handle = 0;
    onA([&] { handle = devInit->StartSearchDevice(&StoppingFromCallback::add, &s, nullptr); });
    ASSERT_NE(0, handle);
    s.handle = handle;
    ASSERT_TRUE(waitFor([&] { return s.stopped.load() != -2; }, 5000)) << s.calls.load() << " calls";
    EXPECT_EQ(0, s.stopped.load());
    EXPECT_EQ(0, devInit->ReleaseMultiBroadcastSocketRef());
}

namespace {

// A subscriber whose first record holds its callback a while.
struct SlowSubscriber {
    std::atomic<bool> inside{false}, stopReturned{false};
    std::atomic<int> calls{0}, afterStop{0};
    static void add(const DEVICE_NET_INFO_EX*, void* user)
    {
        auto* self = static_cast<SlowSubscriber*>(user);
        if (self->stopReturned) ++self->afterStop;
        if (self->calls++ != 0) return;
        self->inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        self->inside = false;
    }
};

} // namespace

// A stop on another thread while the callback runs returns once that call
// is over, and nothing reaches the callback after it, though another holder
// keeps the sockets open (the caller frees its user data then).
TEST_F(DeviceSearchOnLan, AStopReturnsAfterTheRunningCallback)
{
    SlowSubscriber s;
    long handle = 0;
    onA([&] { handle = devInit->StartSearchDevice(&SlowSubscriber::add, &s, nullptr); });
    ASSERT_NE(0, handle);
    EXPECT_EQ(2, devInit->AddMultiBroadcastSocketRef());
    ASSERT_TRUE(waitFor([&] { return s.inside.load(); }, 5000));
    EXPECT_EQ(0, devInit->StopSearchDevice(handle));
    const bool stillInside = s.inside.load();
    s.stopReturned = true;
    EXPECT_FALSE(stillInside) << "the stop returned while its callback ran";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(0, s.afterStop.load());
    EXPECT_EQ(1, devInit->ReleaseMultiBroadcastSocketRef());
}
