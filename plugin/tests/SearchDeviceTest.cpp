// Device search across a veth pair between two network namespaces: the
// widget (and its worker) live in namespace A, the stand-in device answers
// in namespace B. One DeviceInfo per device (it answers for IPv4 and IPv6),
// one GetDevFinish when the search time ends, and the first account that
// reaches the device, decrypted by openssl, is "admin".
#include "PluginTestSupport.h"
#include "strovin.h"

#include "FakeDevice.h"
#include "EnteredNamespace.h"
#include "InitDeviceFixture.h"
#include "NetNamespace.h"
#include "SearchReplies.h"
#include "SearchReplyFixtures.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using plugintest::WaitFor;

namespace {

TEST(SearchDevice, OneReportPerDeviceThenTheFirstAccount) {
    devsdktest::NetNamespacePair ns;
    ASSERT_FALSE(ns.notPermitted()) << "network namespaces need root: " << ns.error();
    ASSERT_EQ("", ns.error());
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    std::unique_ptr<devsdktest::SearchResponder> responder;
    initfix::InitDevice device;
    ASSERT_TRUE(ns.runInB([&] { responder.reset(new devsdktest::SearchResponder("239.255.255.251", 37810, 5050)); }));
    ASSERT_TRUE(responder->ready());
    responder->setJsonReplies({devsearch::MakeQxipDatagram(searchfix::kBothFamilies)});
    responder->setGroupHandler(std::ref(device));

    devsdktest::EnteredNamespace inA(ns.nameA());
    ASSERT_TRUE(inA.entered());
    {
        strovin widget;
        QSignalSpy found(&widget, &strovin::DeviceInfo);
        QSignalSpy finished(&widget, &strovin::GetDevFinish);
        ASSERT_TRUE(widget.SearchDevice(2));
        ASSERT_TRUE(WaitFor(finished, 1, 20000));
        QTest::qWait(300);
        ASSERT_EQ(1, found.count());
        EXPECT_EQ((QList<QVariant>{"ABC123", "IPC-HFW", true}), found.front());
        EXPECT_EQ(1, finished.count());

        QSignalSpy account(&widget, &strovin::NotifyInitDevAccount);
        EXPECT_TRUE(widget.InitDeviceAccount("first", "ABC123", "Ini7-Secret", "", "owner@example.org"));
        ASSERT_TRUE(WaitFor(account, 1, 30000));
        EXPECT_EQ((QList<QVariant>{"first", true}), account.front());
        const DuzADE::Json::Value content = initfix::decrypted(device.last());
        EXPECT_EQ("admin", content["name"].asString());
        EXPECT_EQ("Ini7-Secret", content["pwd"].asString());
    }
    responder.reset();
}

}  // namespace
