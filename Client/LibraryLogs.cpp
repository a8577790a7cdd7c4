#include "LibraryLogs.h"

#include "ClientPaths.h"
#include "KQSDK/KQSDK_Utils.h"
#include "devicesdk/ClientSdk.h"

#include <QDir>

#include <cstdio>

namespace {

// The video plug-in's own settings for the cloud SDK's log: every level, the
// file word "KQSDK", rolling files of 10 MiB.
constexpr int kCloudLogLevel = 5;
constexpr int kCloudLogSize = 10485760;

}  // namespace

void OpenLibraryLogs() {
    // The program's log folder: its start packs old ".log" files there, but
    // never the cloud SDK's, which carry "KQSDK" in their names.
    const QByteArray cloudLog = QDir(ClientPaths::logDir()).filePath("KQSDK").toLocal8Bit();
    KQSDK_Utils::setLogInfo(KQSDK_Utils::KQSDK_LogLevel(kCloudLogLevel), cloudLog.constData(), kCloudLogSize,
                            KQSDK_Utils::KQSDK_LogFileMode(1));

    // A folder of its own, out of the reach of that packing.
    const QString deviceDir = QDir(ClientPaths::stateDir()).filePath("sdk_log");
    QDir().mkpath(deviceDir);
    const QByteArray deviceLog = QDir(deviceDir).filePath("sdk_log.log").toLocal8Bit();
    tagLogSetPrintInfo settings{};
    if (deviceLog.size() >= int(sizeof settings.szLogFilePath)) {
        std::fprintf(stderr, "quentor: the device SDK's log path is too long: %s\n", deviceLog.constData());
        return;
    }
    settings.dwSize = sizeof settings;
    settings.bSetFilePath = 1;
    std::snprintf(settings.szLogFilePath, sizeof settings.szLogFilePath, "%s", deviceLog.constData());
    settings.bSetPrintStrategy = 1;
    CLIENT_LogOpen(&settings);
}
