#include "ClientPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString xdgFolder(const char* variable, const char* fallbackBelowHome, const char* sub = "") {
    QString base = qEnvironmentVariable(variable);
    // The XDG rules ignore relative values.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + "/" + fallbackBelowHome;
    const QString dir = base + "/quentor" + sub;
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

namespace ClientPaths {

QString configDir() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

QString dataDir() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

QString tempDir() {
    return xdgFolder("XDG_CACHE_HOME", ".cache", "/Temp");
}

QString stateDir() { return xdgFolder("XDG_STATE_HOME", ".local/state"); }

QString logDir() {
    return xdgFolder("XDG_STATE_HOME", ".local/state", "/log");
}

QString languageDir() { return writableFolder("Language", QCoreApplication::applicationDirPath()); }

QString downloadDir() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return dir.isEmpty() ? QDir::homePath() + "/Downloads" : dir;
}

QString userPictureFile() { return dataDir() + "/UserDefined.jpg"; }

QString runtimeDir() {
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(dir) ? dir : QString();
}

namespace {

void seedCopy(const QString& installed, const QString& target) {
    if (QFileInfo::exists(target) || !QFileInfo(installed).isFile())
        return;
    QFile::copy(installed, target);
    // The installed copy may be read-only; the user's copy is not.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

QString writableFile(const QString& name, const QString& installedDir) {
    const QString target = configDir() + "/" + name;
    seedCopy(installedDir + "/" + name, target);
    return target;
}

QString writableFolder(const QString& name, const QString& installedDir) {
    const QString target = dataDir() + "/" + name;
    if (!QFileInfo::exists(target)) {
        QDir().mkpath(target);
        const QDir installed(installedDir + "/" + name);
        for (const QString& file : installed.entryList(QDir::Files | QDir::NoSymLinks))
            seedCopy(installed.filePath(file), target + "/" + file);
    }
    return target;
}

}  // namespace ClientPaths
