#include "PluginFuzzWidget.h"

#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "MessageDealThread.h"
#include "ScriptedProxyClient.h"
#include "strovin.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

struct Tunnel {
    std::mutex mutex;
    cloudtest::ScriptedProxyClient::Script script;
    cloudtest::FakeClock clock;
};

Tunnel& TheTunnel() {
    static Tunnel tunnel;
    return tunnel;
}

}  // namespace

void FuzzTunnelRoute(const std::string& serial, unsigned short port) {
    Tunnel& tunnel = TheTunnel();
    std::lock_guard<std::mutex> lock(tunnel.mutex);
    tunnel.script.portOf[serial] = port;
    tunnel.script.answer[port] = 1;
}

void FuzzHoldSweeps() {
    TheTunnel().clock.hold();
    // Let go at exit, so the login component's poll thread can end.
    std::atexit([] { TheTunnel().clock.release(); });
}

strovin& FuzzWidget() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    static QTemporaryDir folder;
    static const bool moved = QDir::setCurrent(folder.path());
    static strovin* widget = [] {
        using namespace Velkor::KQCommon;
        TheTunnel();  // made before the widget, so it outlives the widget's users
        CLoginManager::getInstance()->setDeviceConnectFactory(
            [](const std::string&, unsigned short, const std::string&, const std::string&, int) {
                Tunnel& tunnel = TheTunnel();
                std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(
                    new cloudtest::ScriptedProxyClient(tunnel.script, tunnel.mutex));
                return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), tunnel.clock, false));
            });
        auto* made = new strovin;
        made->initLoginComponent("fuzz", "key", "p2p.fuzz.test", 8800);
        // The worker, which may be in a look-up, ends before the cloud SDK's
        // statics (made before this handler) go.
        static strovin* owned = made;
        std::atexit([] {
            owned->worker()->Stop();
            owned->worker()->wait();
        });
        return made;
    }();
    (void)app;
    (void)moved;
    return *widget;
}
