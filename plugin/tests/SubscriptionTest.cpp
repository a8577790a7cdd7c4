// Push subscriptions from a real plug-in widget to the stand-in device: the
// two records (one per phone platform) as the device receives them, with
// the account id of md5sum and the device user but never its password; and
// the device tables' answers for devices they do not hold.
#include "ChannelNameDevice.h"
#include "MessageDealThread.h"
#include "PluginTestSupport.h"
#include "strovin.h"

#include "FakeDevice.h"

#include <QProcess>

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>

using plugintest::WaitFor;

namespace {

const char kSubscribedSerial[] = "SUB0001";

Json::Value Parse(const std::string& text) {
    return plugintest::ParseJson(QString::fromStdString(text));
}

QString AccountId(const QString& account) {
    QProcess md5;
    md5.start("/usr/bin/md5sum", QStringList());
    md5.write(account.toUtf8());
    md5.closeWriteChannel();
    md5.waitForFinished(10000);
    return QString::fromLatin1(md5.readAllStandardOutput()).section(' ', 0, 0).toUpper();
}

class Subscription : public testing::Test {
protected:
    void SetUp() override {
        widget = std::make_unique<strovin>();
        MessageDealThread::Intervals quick;
        quick.passMs = 20;
        widget->worker()->SetIntervals(quick);
        logins = std::make_unique<plugintest::TunnelledLogins>(*widget);
    }
    void TearDown() override {
        widget.reset();
        logins.reset();
    }
    // The JSON texts of the subscription writes the device received.
    std::vector<std::string> Writes(const devsdktest::ConfigResponder& responder) {
        std::vector<std::string> writes;
        for (const devsdktest::ConfigRequest& r : responder.seen())
            if (r.text.find("configManager.setConfig") != std::string::npos)
                writes.push_back(r.text);
        return writes;
    }

    devsdktest::FakeDevice device;
    std::unique_ptr<strovin> widget;
    std::unique_ptr<plugintest::TunnelledLogins> logins;
};

TEST_F(Subscription, OpenSendsBothRecordsWithoutThePassword) {
    // Logged in before the responder starts reading the device's link.
    ASSERT_NE(0, logins->Connect(kSubscribedSerial, device, "owner", "Dev1ce-Pwd"));
    const auto responder = plugintest::ChannelNameDevice(device, true);
    QSignalSpy results(widget.get(), &strovin::NotifySetSubscribe);
    EXPECT_TRUE(widget->SetSubscribe("Gate", "user@example.org", "push.example.org", kSubscribedSerial, 3, true));
    ASSERT_TRUE(WaitFor(results));
    EXPECT_EQ((QList<QVariant>{kSubscribedSerial, true, true}), results.front());

    const std::vector<std::string> writes = Writes(*responder);
    ASSERT_EQ(2u, writes.size());
    const std::string id = AccountId("user@example.org").toStdString();
    ASSERT_EQ(32u, id.size());
    const Json::Value android = Parse(writes[0])["params"]["table"][id + "_Android"];
    EXPECT_EQ("https://push.example.org/accounts/Clientlogin", android["AuthServerAddr"].asString()) << writes[0];
    EXPECT_EQ("https://push.example.org/gcm/send", android["PushServerAddr"].asString()) << writes[0];
    EXPECT_EQ(15900, android["PushServerPort"].asInt());
    EXPECT_EQ("owner", android["User"].asString());
    const Json::Value ios = Parse(writes[1])["params"]["table"][id + "_IOS"];
    EXPECT_EQ("push.example.org", ios["AuthServerAddr"].asString()) << writes[1];
    EXPECT_EQ(15901, ios["AuthServerPort"].asInt());
    for (const std::string& w : writes) {
        EXPECT_NE(std::string::npos, w.find("VideoMotion")) << w;
        EXPECT_NE(std::string::npos, w.find("owner")) << w;
        EXPECT_NE(std::string::npos, w.find("31536000")) << w;
        EXPECT_EQ(std::string::npos, w.find("Dev1ce-Pwd")) << w;
    }

    // Deleting the device from the login component keeps its credentials
    // here: the subscription still runs, and fails at the look-up.
    EXPECT_TRUE(widget->delDevices(QString("[{\"Sn\":\"%1\"}]").arg(kSubscribedSerial)));
    EXPECT_TRUE(widget->SetSubscribe("Gate", "user@example.org", "push.example.org", kSubscribedSerial, 3, false));
    ASSERT_TRUE(WaitFor(results, 2));
    EXPECT_EQ((QList<QVariant>{kSubscribedSerial, false, false}), results[1]);
}

TEST_F(Subscription, DevicesTheTablesDoNotHold) {
    QSignalSpy subscribed(widget.get(), &strovin::NotifySetSubscribe);
    EXPECT_TRUE(widget->SetSubscribe("Gate", "a", "b", "UNKNOWN", 1, true));
    QSignalSpy initialised(widget.get(), &strovin::NotifyInitDevAccount);
    EXPECT_TRUE(widget->InitDeviceAccount("tag", "UNKNOWN", "Pwd-1"));
    ASSERT_EQ(1, initialised.count()) << "reported before the call returns";
    EXPECT_EQ((QList<QVariant>{"tag", false}), initialised.front());
    EXPECT_FALSE(widget->addDevices("not json"));
    const Json::Value error = Parse(widget->getErrNoAndDesc("UNKNOWN").toStdString());
    EXPECT_EQ(-1, error["code"].asInt());
    EXPECT_EQ("", error["desc"].asString());
    QCoreApplication::processEvents();
    EXPECT_EQ(0, subscribed.count());
}

}  // namespace
