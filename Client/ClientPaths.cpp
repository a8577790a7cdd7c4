#include "ClientPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString xdgFolder(const char* variable, const char* fallbackBelowHome) {
    QString base = qEnvironmentVariable(variable);
    // The XDG rules ignore relative values.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + "/" + fallbackBelowHome;
    const QString dir = base + "/quentor";
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

namespace ClientPaths {

QString configDir() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

QString dataDir() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

QString runtimeDir() {
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(dir) ? dir : QString();
}

QString writableFile(const QString& name, const QString& installedDir) {
    const QString target = configDir() + "/" + name;
    const QString installed = installedDir + "/" + name;
    if (!QFileInfo::exists(target) && QFileInfo(installed).isFile()) {
        QFile::copy(installed, target);
        // The installed copy may be read-only; the user's copy is not.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    return target;
}

}  // namespace ClientPaths
