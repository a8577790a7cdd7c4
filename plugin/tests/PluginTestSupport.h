// What the plug-in tests share: a real `strovin` under a private Xvfb, the
// cloud SDK services replaced by scripted ones for the time of a test, a
// device-SDK login to the stand-in device, and waits on signal spies.
#pragma once

#include "PluginServices.h"

#include <QSignalSpy>
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Json {
class Value;
}

namespace devsdktest {
class FakeDevice;
}

namespace plugintest {

// The services the test installs; the previous ones come back at the end.
class ScopedServices {
public:
    ScopedServices();
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

    PluginServices& services() { return PluginServices::instance(); }
    // Login handles of the serial numbers the scripted login component holds.
    void setHandle(const std::string& sn, long handle);
    // The device JSON texts the look-ups asked for, in order.
    std::vector<std::string> lookUps() const;

private:
    PluginServices m_saved;
    mutable std::mutex m_mutex;
    std::map<std::string, long> m_handles;
    std::vector<std::string> m_lookUps;
};

// A device-SDK login to the stand-in device (the SDK must be initialised).
long LoginTo(devsdktest::FakeDevice& device);

// The JSON value of a text the widget sent (a test failure when it does not parse).
Json::Value ParseJson(const QString& text);

// Processes events until the spy holds `count` signals or the time is up.
bool WaitFor(QSignalSpy& spy, int count = 1, int timeoutMs = 20000);
// Runs `program` with arguments; its standard output, or empty on failure.
QString Output(const QString& program, const QStringList& arguments);
// Unix seconds of a UTC date and time (the tests run with TZ=UTC).
int UtcSeconds(int year, int month, int day, int hour, int minute, int second);

}  // namespace plugintest
