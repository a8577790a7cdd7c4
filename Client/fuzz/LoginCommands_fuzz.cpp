// The login window's commands (its own, then the web window's) with outside
// command names and parameter texts, as native.query hands them on.
#include "QuietLog.h"
#include "BridgeFuzzHarness.h"
#include "QClientHost.h"
#include "QLoginDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QLoginDialog* dialog = new QLoginDialog(bridgefuzz::settings(), bridgefuzz::host());
    QString name, params, reply;
    if (bridgefuzz::prepare(data, size, &name, &params))
        dialog->OnQuery(name, params, reply);
    return 0;
}
