// The plain web window's commands (its own and the shared set) with outside
// command names and parameter texts, as native.query hands them on.
#include "QuietLog.h"
#include "BridgeFuzzHarness.h"
#include "QClientHost.h"
#include "QWebDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QWebDialog* dialog = new QWebDialog(bridgefuzz::settings(), bridgefuzz::host());
    QString name, params, reply;
    if (bridgefuzz::prepare(data, size, &name, &params))
        dialog->OnQuery(name, params, reply);
    return 0;
}
