// The JSON texts the plug-in reads from the page: the device list (also as
// stored credentials for a subscription) and the local-file parameters,
// listed from an empty working folder. The login component runs over a
// scripted tunnel that maps no device, and is emptied after every input.
#include "KQCommon/DeviceConnect.h"
#include "KQCommon/LoginManager.h"
#include "MessageDealThread.h"
#include "ScriptedProxyClient.h"
#include "strovin.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

strovin& Widget() {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    strovin& widget = Widget();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    // A relative "path" stays in the empty working folder.
    if (!text.contains('/'))
        widget.worker()->HandleGetLocalFileListByPath(text);
    widget.addDevices(text);
    widget.SetSubscribe("name", "account", "domain", text.left(16), 2, true);
    widget.delAllDevices();
    return 0;
}
