// The JSON texts the plug-in reads from the page: the device list (also as
// stored credentials for a subscription) and the local-file parameters,
// listed from an empty working folder. The login component is emptied after
// every input.
#include "QuietLog.h"
#include "QuietQtLog.h"
#include "MessageDealThread.h"
#include "PluginFuzzWidget.h"
#include "strovin.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    strovin& widget = FuzzWidget();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    // A relative "path" stays in the empty working folder.
    if (!text.contains('/'))
        widget.worker()->HandleGetLocalFileListByPath(text);
    widget.addDevices(text);
    widget.SetSubscribe("name", "account", "domain", text.left(16), 2, true);
    widget.delAllDevices();
    return 0;
}
