#include "PluginFuzzWidget.h"

#include "KQCommon/DeviceConnect.h"
#include "KQCommon/LoginManager.h"
#include "MessageDealThread.h"
#include "ScriptedProxyClient.h"
#include "strovin.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <mutex>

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
        static std::mutex tunnelMutex;
        static cloudtest::ScriptedProxyClient::Script tunnel;
        static cloudtest::FakeClock clock;
        CLoginManager::getInstance()->setDeviceConnectFactory(
            [](const std::string&, unsigned short, const std::string&, const std::string&, int) {
                std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(
                    new cloudtest::ScriptedProxyClient(tunnel, tunnelMutex));
                return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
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
