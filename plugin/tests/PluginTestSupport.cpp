/*
 * Provides the test program's main and the helpers the plug-in tests share. main fixes the locale
 * and time zone, then starts a private X server and the Qt application before any test runs.
 * TunnelledLogins swaps the login manager's connection factory for one that builds scripted
 * proxies, and its Connect plays the device's side of a real login. The remaining helpers parse
 * JSON, process events until a spy is filled, run outside programs and read a window's colour.
 */
#include "PluginTestSupport.h"

#include "FakeDevice.h"
#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "KQSDK/KQSDK_LoginManager.h"
#include "strovin.h"
#include "XvfbDisplay.h"
#include "devicesdk/ClientSdk.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>

#include <unistd.h>

namespace plugintest {

// The factory must be installed before the component starts, so that connections are built over
// the script. It ignores its arguments and captures this object, so it must not outlive it.
TunnelledLogins::TunnelledLogins(strovin& widget) : m_widget(widget) {
    using namespace Velkor::KQCommon;
    CLoginManager::getInstance()->setDeviceConnectFactory(
        [this](const std::string&, unsigned short, const std::string&, const std::string&, int) {
            std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(
                new cloudtest::ScriptedProxyClient(m_tunnel, m_tunnelMutex));
            return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), m_clock, false));
        });
    EXPECT_TRUE(widget.initLoginComponent("client", "key", "p2p.cloud.test", 8800));
    m_clock.hold();
}

TunnelledLogins::~TunnelledLogins() {
    // Released first, so that sweeps held by the clock can go on while the component shuts down.
    // The factory goes last, because it points into this object.
    m_clock.release();
    KQSDK_LoginManager::getInstance()->unInit();
    Velkor::KQCommon::CLoginManager::getInstance()->setDeviceConnectFactory(nullptr);
}

long TunnelledLogins::Connect(const std::string& serial, devsdktest::FakeDevice& device, const std::string& user,
                              const std::string& password, int protocolVersion) {
    const auto port = static_cast<unsigned short>(device.port());
    {
        // The proxies are given the same mutex for reading the script. The block ends the lock
        // before the login starts, and the route must be there before the device is added.
        std::lock_guard<std::mutex> lock(m_tunnelMutex);
        m_tunnel.portOf[serial] = port;
        m_tunnel.answer[port] = 1;
    }
    Json::Value entry(Json::objectValue);
    entry["Sn"] = serial;
    entry["Type"] = 0;
    entry["User"] = user;
    entry["Pwd"] = password;
    entry["Port"] = 37777;
    Json::Value list(Json::arrayValue);
    list.append(entry);
    if (!m_widget.addDevices(QString::fromStdString(Json::FastWriter().write(list))))
        return 0;
    // The look-up blocks for up to 20 seconds until the device answers, and this thread has to
    // give that answer, so the look-up runs on another one.
    auto login = std::async(std::launch::async, [serial] {
        return KQSDK_LoginManager::getInstance()->getDuzADEHandler(("{\"Sn\":\"" + serial + "\"}").c_str(), 20000);
    });
    // The login answer: the protocol version in the high half of byte 3, session 9.
    const auto version = static_cast<unsigned char>(protocolVersion << 4);
    device.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, version}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
    return login.get();
}

Json::Value ParseJson(const QString& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string utf8 = text.toStdString();
    // A parse failure is recorded but does not stop the test; the caller still gets a value, which
    // may be null.
    EXPECT_TRUE(reader->parse(utf8.data(), utf8.data() + utf8.size(), &value, nullptr)) << utf8;
    return value;
}

// The count covers everything since the spy was made or cleared, so waiting for a second signal
// takes 2, not 1. If enough are already there, no events are processed.
bool WaitFor(QSignalSpy& spy, int count, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return spy.count() >= count;
}

QString Output(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // The exit code means something only after a normal exit, so that is checked first.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
    // For example, 2023-11-14 22:13:20 gives 1700000000. The int holds dates up to January 2038.
    return int(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch());
}

QColor WindowColour(void* window) {
    // The process id keeps test programs that run at the same time from sharing a file.
    const QString file = QDir::tempPath() + QString("/plugin_window_%1.png").arg(getpid());
    // The pointer's value is the X window's id; it is passed on as a number and never
    // dereferenced.
    if (QProcess::execute("/usr/bin/import", {"-window", QString::number(reinterpret_cast<quintptr>(window)), file}) != 0)
        return QColor();
    QImage picture(file);
    QFile::remove(file);
    // Smooth scaling to a single pixel blends the whole picture into one colour.
    return picture.isNull() ? QColor() : picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

}  // namespace plugintest

// Under the sanitizers: D-Bus, which Qt's desktop integration opens, keeps a
// buffer until the process ends; it is not ours to free.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    // Takes the test flags out of argv before Qt reads it. Listing the tests then needs no
    // display.
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Device times are local times: the tests read them in UTC; the local
    // 8-bit encoding is UTF-8.
    setenv("LANG", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    // libcurl's set-up belongs at the start, on the main thread: done
    // lazily on a player's worker thread, the TLS library's initialisation
    // leaves that thread's error state behind when the thread ends.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!videotest::XvfbDisplay::Available()) {
        std::fprintf(stderr, "Xvfb is not installed (tools/install-deps provides it)\n");
        return 1;
    }
    // Started before the application, which connects to the display when it is built, and
    // destroyed after it, so the server outlives its client.
    videotest::XvfbDisplay xvfb;
    if (!xvfb.Start("1280x800x24")) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
