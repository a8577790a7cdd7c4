// The client's device search and account initialisation through the
// exported functions, across a veth pair between two network namespaces:
// the stand-in device answers the multicast search and the "DevInit"
// requests, and openssl decrypts the account the SDK sent.
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "manager/CustomMulticast.h"
#include "manager/DevInit.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "manager/DevNetInfo.h"
#include "manager/NetParam.h"

#include "ApiTestSupport.h"
#include "InitDeviceFixture.h"
#include "NetNamespace.h"
#include "SearchReplies.h"
#include "SearchReplyFixtures.h"

namespace {

struct Found {
    std::mutex mutex;
    std::vector<DEVICE_NET_INFO_EX> records;
    static void add(const DEVICE_NET_INFO_EX* record, void* user)
    {
        auto* self = static_cast<Found*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->records.push_back(*record);
    }
    std::vector<DEVICE_NET_INFO_EX> seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records;
    }
};

} // namespace

TEST(FamilySearchInit, SearchThenInitialiseTheAccount)
{
    devsdktest::NetNamespacePair ns;
    if (ns.notPermitted()) GTEST_SKIP() << "network namespaces need root: " << ns.error();
    ASSERT_EQ("", ns.error());
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    std::unique_ptr<devsdktest::SearchResponder> responder;
    initfix::InitDevice device;
    ASSERT_TRUE(ns.runInB([&] { responder.reset(new devsdktest::SearchResponder("239.255.255.251", 37810, 5050)); }));
    ASSERT_TRUE(responder->ready());
    responder->setJsonReplies({devsearch::MakeQxipDatagram(searchfix::kBothFamilies)});
    responder->setGroupHandler(std::ref(device));
    apitest::Session sdk;
    const std::string local = ns.addressA();

    Found found;
    LLONG search = 0;
    ASSERT_TRUE(ns.runInA([&] { search = CLIENT_StartSearchDevices(&Found::add, &found, local.c_str()); }));
    ASSERT_NE(0, search);
    ASSERT_TRUE(devsdktest::waitFor([&] { return !found.seen().empty(); }, 5000));
    const DEVICE_NET_INFO_EX first = found.seen().front();
    EXPECT_STREQ(searchfix::kMac, first.szMac);
    EXPECT_EQ(37777, first.nPort);
    // Another handle is refused and the search goes on; the second stop of
    // the right handle fails with the module's -1.
    EXPECT_FALSE(CLIENT_StopSearchDevices(search + 1));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_StopSearchDevices(search));
    EXPECT_FALSE(CLIENT_StopSearchDevices(search));
    EXPECT_EQ(0xFFFFFFFFu, CLIENT_GetLastError());

    // The administrator account of the device found, by its MAC.
    tagNET_IN_INIT_DEVICE_ACCOUNT in{};
    in.dwSize = sizeof in;
    strcpy(in.szMac, first.szMac);
    strcpy(in.szUserName, "admin");
    strcpy(in.szPwd, "Ini7-Secret");
    strcpy(in.szMail, "owner@example.org");
    in.byInitState = first.byInitState;
    in.byFindWays = 2;
    tagNET_OUT_INIT_DEVICE_ACCOUNT out{};
    out.dwSize = sizeof out;
    BOOL done = FALSE;
    ASSERT_TRUE(ns.runInA([&] { done = CLIENT_InitDevAccount(&in, &out, 5000, local.c_str()); }));
    EXPECT_TRUE(done) << std::hex << CLIENT_GetLastError();
    const DuzADE::Json::Value sent = device.last();
    EXPECT_EQ("DevInit.account", sent["method"].asString());
    const DuzADE::Json::Value content = initfix::decrypted(sent);
    EXPECT_EQ("admin", content["name"].asString());
    EXPECT_EQ("Ini7-Secret", content["pwd"].asString());
    EXPECT_EQ("owner@example.org", content["Mail"].asString());

    // A record without its size fails before anything is sent; a null
    // local address is written as NULL.
    in.dwSize = 0;
    EXPECT_FALSE(CLIENT_InitDevAccount(&in, &out, 100, nullptr));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());

    // The search ports: the switch restores the built-in ones whatever is given.
    EXPECT_FALSE(CLIENT_SetDeviceSearchParam(nullptr));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    tagNET_DEVICE_SEARCH_PARAM ports{sizeof ports, 1, 6000, 6001, 6002};
    EXPECT_TRUE(CLIENT_SetDeviceSearchParam(&ports));
    tagNET_DEVICE_SEARCH_PARAM now{};
    now.dwSize = sizeof now;
    g_Manager.GetDeviceSearchParam(now);
    EXPECT_EQ(5050, now.wBroadcastLocalPort);
    EXPECT_EQ(37810, now.wMulticastPort);

    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_InitDevAccount. [pInParam="));
    EXPECT_NE(std::string::npos, log.find("szLocalIp=NULL]."));
    EXPECT_EQ(std::string::npos, log.find("Ini7-Secret"));
    responder.reset();
}
