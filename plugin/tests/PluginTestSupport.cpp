#include "PluginTestSupport.h"

#include "FakeDevice.h"
#include "XvfbDisplay.h"
#include "devicesdk/ClientSdk.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>

namespace plugintest {

ScopedServices::ScopedServices() : m_saved(PluginServices::instance()) {
    PluginServices& s = PluginServices::instance();
    s.getDuzADEHandler = [this](const std::string& json, unsigned int) -> long {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lookUps.push_back(json);
        for (const auto& [sn, handle] : m_handles)
            if (json.find("\"Sn\" : \"" + sn + "\"") != std::string::npos)
                return handle;
        return 0;
    };
    s.addDevices = s.delDevices = [](const std::string&) { return true; };
}

ScopedServices::~ScopedServices() {
    PluginServices::instance() = m_saved;
}

void ScopedServices::setHandle(const std::string& sn, long handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handles[sn] = handle;
}

std::vector<std::string> ScopedServices::lookUps() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lookUps;
}

long LoginTo(devsdktest::FakeDevice& device) {
    auto login = std::async(std::launch::async, [&] {
        int error = 0;
        return static_cast<long>(CLIENT_Login("127.0.0.1", device.port(), "admin", "secret", nullptr, &error));
    });
    // A newer device's login answer (protocol 6, session 9).
    device.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
    return login.get();
}

Json::Value ParseJson(const QString& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string utf8 = text.toStdString();
    EXPECT_TRUE(reader->parse(utf8.data(), utf8.data() + utf8.size(), &value, nullptr)) << utf8;
    return value;
}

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
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
    return int(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch());
}

}  // namespace plugintest

// Under the sanitizers: D-Bus, which Qt's desktop integration opens, keeps a
// buffer until the process ends; it is not ours to free.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Device times are local times: the tests read them in UTC; the local
    // 8-bit encoding is UTF-8.
    setenv("LANG", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    if (!videotest::XvfbDisplay::Available()) {
        std::fprintf(stderr, "Xvfb is not installed (tools/install-deps provides it)\n");
        return 1;
    }
    videotest::XvfbDisplay xvfb;
    if (!xvfb.Start("1280x800x24")) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
