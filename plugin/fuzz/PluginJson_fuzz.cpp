// The JSON texts the plug-in reads from the page: the device list (also as
// stored credentials for a subscription) and the local-file parameters,
// listed from an empty working folder.
#include "MessageDealThread.h"
#include "strovin.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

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
    static strovin* widget = new strovin;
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
    return 0;
}
