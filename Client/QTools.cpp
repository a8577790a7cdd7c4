#include "QTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

QTools::QTools() : m_strAppDir(QCoreApplication::applicationDirPath()) {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    if (!interfaces.isEmpty())
        m_strMac = interfaces.first().hardwareAddress();
}

bool QTools::IsDir(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool QTools::UpdateApp(const QString& arg) {
    return QProcess::startDetached(QCoreApplication::applicationDirPath() + "/update", QStringList{arg});
}

void QTools::SetAutoStart(bool enable) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
    const QString path = dir + "/quentor.desktop";
    if (!enable) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(dir);
    // Exec quotes the path as the desktop entry format asks.
    QString program = QCoreApplication::applicationFilePath();
    program.replace("\\", "\\\\\\\\").replace("\"", "\\\\\"").replace("`", "\\\\`").replace("$", "\\\\$");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("[Desktop Entry]\nType=Application\nName=quentor\nExec=\"" + program.toUtf8() +
               "\"\nX-GNOME-Autostart-enabled=true\n");
    file.commit();
}
