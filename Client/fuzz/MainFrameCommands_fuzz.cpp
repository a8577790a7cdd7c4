// The main window's command chain with outside command names and parameter
// texts, as native.query hands them on, offscreen with the real video
// plug-in windows (this build's plug-in reaches no device or network) and
// settings in a scratch folder. Names of the base set go through the bridge
// harness's path pinning.
#include "QuietLog.h"
#include "QuietQtLog.h"
#include "BridgeFuzzHarness.h"
#include "QClientHost.h"
#include "QMainFrame.h"

#include <cstring>

namespace {

// Commands left out: modal dialogs would wait for a person; the desktop
// handler, downloads and the push client reach outside the process; "Quit"
// and "Logout" end the window.
const char* const kSkipped[] = {"OpenPicturePathDialog", "OpenRecordPathDialog", "DownloadPicture",
                                "ExplorePicturePath",    "ExploreRecordPath",    "OpenFileByPath",
                                "DownloadFile",          "SetPushMsgAddress",    "DecryptCloudPicture",
                                "Quit",                  "Logout"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QMainFrame* frame = [] {
        QMainFrame::SetP2PPort(1);
        auto* f = new QMainFrame(bridgefuzz::settings(), bridgefuzz::host());
        f->resize(1384, 775);
        return f;
    }();
    static const QStringList chain = QMainFrame::CommandNames();
    const char* split = static_cast<const char*>(std::memchr(data, '\n', size));
    if (split == nullptr)
        return 0;
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), int(split - reinterpret_cast<const char*>(data)));
    for (const char* skipped : kSkipped)
        if (name == skipped)
            return 0;
    QString params, reply;
    if (chain.contains(name)) {
        params = QString::fromUtf8(split + 1, int(size - size_t(split + 1 - reinterpret_cast<const char*>(data))));
    } else {
        QString baseName;
        if (!bridgefuzz::prepare(data, size, &baseName, &params))
            return 0;
    }
    frame->OnQuery(name, params, reply);
    return 0;
}
