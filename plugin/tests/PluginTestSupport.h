// What the plug-in tests share: a real `strovin` under a private Xvfb, its
// login component started over a scripted P2P tunnel to the stand-in device,
// and waits on signal spies.
#pragma once

#include "ScriptedProxyClient.h"

#include <QColor>
#include <QSignalSpy>
#include <QString>

#include <mutex>
#include <string>

class strovin;

namespace Json {
class Value;
}

namespace devsdktest {
class FakeDevice;
}

namespace plugintest {

// The login component, started through the widget's slot, maps every routed
// serial number to the stand-in device on loopback: look-ups through the
// login facade log in to it for real. Its own connection sweeps are held, so
// only the look-ups log in.
class TunnelledLogins {
public:
    explicit TunnelledLogins(strovin& widget);
    ~TunnelledLogins();
    TunnelledLogins(const TunnelledLogins&) = delete;
    TunnelledLogins& operator=(const TunnelledLogins&) = delete;

    // Adds the device through the widget with this account and logs it in
    // once through the login facade, answering the stand-in's side as a
    // device of that protocol version (below 6 talk and media travel on the
    // main link); the login handle, 0 when the login failed.
    long Connect(const std::string& serial, devsdktest::FakeDevice& device, const std::string& user = "admin",
                 const std::string& password = "secret", int protocolVersion = 6);

private:
    strovin& m_widget;
    std::mutex m_tunnelMutex;
    cloudtest::ScriptedProxyClient::Script m_tunnel;
    cloudtest::FakeClock m_clock;
};

// The JSON value of a text the widget sent (a test failure when it does not parse).
Json::Value ParseJson(const QString& text);

// Processes events until the spy holds `count` signals or the time is up.
bool WaitFor(QSignalSpy& spy, int count = 1, int timeoutMs = 20000);
// Runs `program` with arguments; its standard output, or empty on failure.
QString Output(const QString& program, const QStringList& arguments);
// Unix seconds of a UTC date and time (the tests run with TZ=UTC).
int UtcSeconds(int year, int month, int day, int hour, int minute, int second);
// The mean colour of an X window as the X server holds it (ImageMagick's
// import); invalid when the window does not exist.
QColor WindowColour(void* window);

}  // namespace plugintest
