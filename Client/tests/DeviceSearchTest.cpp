// Device search from the main window's page across a veth pair between two
// network namespaces: the program (its page's server, the web engine, the
// plug-in and their threads) lives in namespace A, the stand-in device
// answers in namespace B. "SearchDevice" brings one "DeviceInfo" and then
// "GetDevFinish"; "InitDeviceAccount" of the device found answers "true",
// the page hears "NotifyInitDevAccount" with its "class", and the first
// account that reaches the device, decrypted by openssl, is "admin" with the
// page's password.
#include "DevicePageFixture.h"
#include "EnteredNamespace.h"
#include "FakeDevice.h"
#include "InitDeviceFixture.h"
#include "NetNamespace.h"
#include "SearchReplies.h"
#include "SearchReplyFixtures.h"

namespace {

class DeviceSearchTest : public clienttest::DevicePageTest {
protected:
    void SetUp() override {
        // Everything of the program must start inside namespace A.
        if (frameOpened)
            GTEST_SKIP() << "needs a process of its own (ctest runs each test in one)";
        ASSERT_FALSE(ns.notPermitted()) << "network namespaces need root: " << ns.error();
        ASSERT_EQ(ns.error(), "");
        ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
        ASSERT_TRUE(ns.runInB([&] {
            responder = std::make_unique<devsdktest::SearchResponder>("239.255.255.251", 37810, 5050);
        }));
        ASSERT_TRUE(responder->ready());
        responder->setJsonReplies({devsearch::MakeQxipDatagram(searchfix::kBothFamilies)});
        responder->setGroupHandler(std::ref(device));
        inA = std::make_unique<devsdktest::EnteredNamespace>(ns.nameA());
        ASSERT_TRUE(inA->entered());
        site.SetUp("device-search");
        if (HasFatalFailure())
            return;
        openFrame("127.0.0.1", 8800);
    }
    void TearDown() override {
        frame.reset();
        site.server.reset();
        inA.reset();
        responder.reset();
    }

    devsdktest::NetNamespacePair ns;
    initfix::InitDevice device;
    std::unique_ptr<devsdktest::SearchResponder> responder;
    std::unique_ptr<devsdktest::EnteredNamespace> inA;
};

TEST_F(DeviceSearchTest, FindsTheDeviceThenItsFirstAccountIsAdmin) {
    EXPECT_EQ(ask("SearchDevice", "2"), "");
    ASSERT_EQ(message("GetDevFinish"), "") << messages();
    EXPECT_EQ(message("DeviceInfo"), "{\"bNeedInitialized\":true,\"devInfo\":\"ABC123\",\"devType\":\"IPC-HFW\"}")
        << messages();
    EXPECT_EQ(js("window.received.filter(function(m) { return m[0] === 'DeviceInfo'; }).length").toInt(), 1)
        << "one report for the device's two families: " << messages();

    EXPECT_EQ(ask("InitDeviceAccount", R"({"deviceSN":"ABC123","strPwd":"Ini7-Secret","class":"first",)"
                                       R"("strPhone":"","strEmail":"owner@example.org"})"),
              "true");
    EXPECT_EQ(message("NotifyInitDevAccount"), "{\"class\":\"first\",\"result\":true}") << messages();
    const DuzADE::Json::Value content = initfix::decrypted(device.last());
    EXPECT_EQ(content["name"].asString(), "admin");
    EXPECT_EQ(content["pwd"].asString(), "Ini7-Secret");
}

}  // namespace
