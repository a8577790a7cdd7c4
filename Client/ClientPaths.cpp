#include "ClientPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

QString whyUnusable(const QString& dir) {
    // The nearest part of the path that exists tells why the rest could
    // not be made.
    QString part = dir;
    while (!QFileInfo::exists(part) && QFileInfo(part).path() != part)
        part = QFileInfo(part).path();
    const auto error = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    if (!QFileInfo(part).isDir())
        return part + " is not a folder";
    if (access(QFile::encodeName(part).constData(), W_OK) != 0)
        return part == dir ? error() : part + ": " + error();
    if (part == dir)
        return QString();
    // A writable folder where the next one could still not be made (a full disk).
    const QString next = QDir(part).filePath(dir.mid(part.size()).section('/', 0, 0, QString::SectionSkipEmpty));
    if (mkdir(QFile::encodeName(next).constData(), 0700) != 0 && errno != EEXIST)
        return next + ": " + error();
    return QDir().mkpath(dir) ? QString() : dir + " cannot be made";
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
