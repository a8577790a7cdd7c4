// Device commands of the main window's page through the real login
// component: the stand-in device is reached only through its P2P tunnel
// (the P2P server stand-in on the program's P2P port of a loopback address,
// the device's tunnel end, the device behind it). The page plays its channel,
// steers its PTZ head and asks its upgrade service, a python3 http.server
// stand-in behind the tunnel's port 9990, whose answer comes back as the
// page's "NotifyUpgradeDevice".
#include "QClientHost.h"
#include "QLocalData.h"
#include "QMainFrame.h"
#include "QWebBrowser/QWebBrowser.h"
#include "TunnelledDevice.h"
#include "WebTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;
using webtest::spin;

const char kSerial[] = "DEMO-DEV-1";
// The program's P2P port, fixed in its build; each test gets a loopback address of its own.
const int kP2PPort = 8800;
// The device's upgrade service, behind the tunnel.
const int kUpgradePort = 9990;

class DeviceCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp("1600x1000x24"); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("STROVIN_BINARY_DIR")) + "/Client");
        site.SetUp("devices");
        if (HasFatalFailure())
            return;
        device = std::make_unique<clienttest::TunnelledDevice>(kSerial, kP2PPort, site.dir + "/device.out");
        ASSERT_GT(device->devicePort, 0) << "strovin_tunnelled_device did not start: " << device->log();
        runCommand("mkdir -p " + site.dir + "/www/online/mac1.0");
        std::ofstream(site.dir + "/www/online/mac1.0/index.html") << webtest::kBridgePage;
        std::ofstream(site.settingsFile) << "{\"url\": {\"Domain\": \"" << site.domain << "\", \"Server\": \""
                                         << device->host << "\"}}";
        data.setKeyFile(QString::fromStdString(site.dir + "/key"));
        ASSERT_TRUE(data.Read(QString::fromStdString(site.settingsFile)));
        QMainFrame::SetP2PPort(kP2PPort);
        frame = std::make_unique<QMainFrame>(&data, &host);
        QSignalSpy loaded(frame.get(), &MainDialog::SgnLoadComplete);
        frame->LoadUrl(QString::fromStdString(site.url("online/mac1.0/index.html")));
        ASSERT_TRUE(spin([&] { return loaded.count() == 1; }));
        ASSERT_TRUE(spin([&] { return js("typeof native === 'object' && native !== null").toBool(); }));
        frame->InitWebDialogs();
        frame->setGeometry(100, 50, 1384, 775);
        frame->show();
    }
    void TearDown() override {
        frame.reset();
        device.reset();
    }

    QVariant js(const QString& code) { return webtest::js(frame->GetWebView()->page(), code); }
    std::string ask(const std::string& name, const std::string& params) {
        return webtest::ask(frame->GetWebView()->page(), QString::fromStdString(name), QString::fromStdString(params))
            .toStdString();
    }
    // Waits generously (the tunnel and the device's login come first) until
    // the page's messages, as JSON text, hold every one of `parts`.
    bool received(const std::vector<std::string>& parts, int seconds = 90) {
        return waitUntil(seconds, [&] {
            const std::string all = messages();
            for (const std::string& part : parts)
                if (all.find(part) == std::string::npos)
                    return false;
            return true;
        });
    }
    bool deviceSaid(const std::string& line) {
        return waitUntil(60, [&] { return device->log().find("\n" + line) != std::string::npos; });
    }
    template <typename Done>
    bool waitUntil(int seconds, Done done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < seconds * 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(50);
        }
        return done();
    }
    std::string messages() { return js("JSON.stringify(window.received)").toString().toStdString(); }

    static inline webtest::Environment env;
    webtest::PageSite site;
    std::unique_ptr<clienttest::TunnelledDevice> device;
    QLocalData data;
    QClientHost host;
    std::unique_ptr<QMainFrame> frame;
};

TEST_F(DeviceCommandsTest, PlaysSteersAndAsksTheUpgradeServiceThroughTheTunnel) {
    const std::string log = site.dir + "/upgrade.log";
    PythonStandIn upgrade("upgrade_standin.py", {"--user", "admin", "--password", "admin", "--serial", kSerial, "--log",
                                                  log, "--port", std::to_string(kUpgradePort)});
    ASSERT_TRUE(upgrade.ready()) << "upgrade stand-in on 127.0.0.1:" << kUpgradePort << ": " << upgrade.error();

    EXPECT_EQ(ask("AddDevices", "[{\"Sn\":\"" + std::string(kSerial) + "\",\"Type\":0,\"User\":\"admin\",\"Pwd\":\"admin\","
                                "\"Port\":" + std::to_string(device->devicePort) + "}]"),
              "");
    ask("SetWndNum", "4");
    EXPECT_EQ(ask("PlayQXRTStream", "{\"deviceSN\":\"" + std::string(kSerial) +
                                        "\",\"channelID\":0,\"streamType\":0,\"useSelectedWin\":true,"
                                        "\"isDragPlay\":false,\"strDeviceName\":\"d\",\"deviceType\":0}"),
              "0");
    ASSERT_TRUE(received({R"(["NotifyPlayFirstFrame","0"])"})) << messages() << "\ndevice:\n" << device->log();
    EXPECT_TRUE(deviceSaid("login")) << device->log();
    EXPECT_TRUE(deviceSaid("live view started")) << device->log();

    // The selected window plays: its PTZ command reaches the device as command 5.
    EXPECT_EQ(ask("QXPTZControl", "{\"deviceSN\":\"" + std::string(kSerial) +
                                      "\",\"channelID\":0,\"PTZCommand\":5,\"step\":4,\"isStop\":false}"),
              "");
    EXPECT_TRUE(deviceSaid("ptz channel 0 command 5 ")) << device->log();

    // The upgrade request crosses the tunnel to the service's port; its
    // answer reaches the page with the device's serial number.
    EXPECT_EQ(ask("UpgradeDevice",
                  "{\"deviceSN\":\"" + std::string(kSerial) + "\",\"userName\":\"admin\",\"password\":\"admin\"}"),
              "");
    EXPECT_TRUE(received({R"(["NotifyUpgradeDevice",")", R"(\"SN\" : \"DEMO-DEV-1\")",
                          R"(\"state\" : \"upgrading\")"}))
        << messages();
    const std::vector<LoggedRequest> asked = readRequestLog(log);
    ASSERT_EQ(asked.size(), 1u) << readText(log);
    EXPECT_EQ(asked[0].path, "/upgrade-service/upgrade");
    EXPECT_EQ(asked[0].wsse, "ok");
}

}  // namespace
