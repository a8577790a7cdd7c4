#include "LocalFolders.h"

#include "ClientPaths.h"
#include "QLocalData.h"

#include <QDir>
#include <QFileInfo>
#include "CheckedJson.h"

namespace LocalFolders {

namespace {

// Read without adding members to the settings.
QString absoluteSetting(QLocalData* settings, const char* name) {
    if (settings == nullptr)
        return QString();
    const QString text = QString::fromStdString(CheckedJson::TextOr(settings->FindValue(QString("config/") + name)));
    return QDir::isAbsolutePath(text) ? text : QString();
}

bool inside(const QString& path, const QString& folder) {
    if (folder.isEmpty())
        return false;
    if (folder == "/")
        return true;
    return path == folder || path.startsWith(folder + "/");
}

}  // namespace

QStringList DownloadFolders(QLocalData* settings) {
    QStringList folders{ClientPaths::downloadDir()};
    for (const char* name : {"picturePath", "recordPath"}) {
        const QString folder = absoluteSetting(settings, name);
        if (!folder.isEmpty())
            folders << folder;
    }
    return folders;
}

QStringList PageFolders(QLocalData* settings) {
    return DownloadFolders(settings) << ClientPaths::dataDir();
}

QString Resolve(const QString& path) {
    if (!QDir::isAbsolutePath(path))
        return QString();
    QString resolved = "/";
    for (const QString& step : path.split('/', Qt::SkipEmptyParts)) {
        if (step == ".")
            continue;
        if (step == "..") {
            // The parent of a resolved folder is its real parent.
            resolved = QFileInfo(resolved).path();
            continue;
        }
        const QString next = resolved == "/" ? "/" + step : resolved + "/" + step;
        const QFileInfo info(next);
        if (info.exists()) {
            resolved = info.canonicalFilePath();
            continue;
        }
        if (info.isSymLink())
            return QString();  // dangling: a write would follow it anywhere
        resolved = next;
    }
    return resolved;
}

QString Confine(const QString& path, const QStringList& folders) {
    const QString resolved = Resolve(path);
    if (resolved.isEmpty())
        return QString();
    for (const QString& folder : folders)
        if (inside(resolved, Resolve(folder)))
            return resolved;
    return QString();
}

}  // namespace LocalFolders
