#include "QTools.h"

#include "DesktopLaunch.h"
#include "LocalFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

QTools::QTools() : m_pManager(new QNetworkAccessManager(this)), m_strAppDir(QCoreApplication::applicationDirPath()) {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    if (!interfaces.isEmpty())
        m_strMac = interfaces.first().hardwareAddress();
}

bool QTools::IsDir(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool QTools::UpdateApp(const QString& arg) {
    return desktoplaunch::startDetached(QCoreApplication::applicationDirPath() + "/update", QStringList{arg});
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

QTools::~QTools() {
    // The partial body is dropped with its temporary file.
    abandonTarget();
}

void QTools::abandonTarget() {
    if (m_pFile == nullptr)
        return;
    m_pFile->cancelWriting();
    delete m_pFile;
    m_pFile = nullptr;
}

namespace {

bool isHttps(const QUrl& url) {
    return url.isValid() && url.scheme() == "https" && !url.host().isEmpty();
}

}  // namespace

void QTools::DownloadPicture(const QByteArray& url, const QString& filePath) {
    const int end = url.indexOf('\0');
    const QUrl parsed(QString::fromUtf8(end < 0 ? url : url.left(end)), QUrl::TolerantMode);
    if (isHttps(parsed))
        startDownload(parsed, filePath);
}

void QTools::DownloadFile(const QString& url, const QString& filePath, const QStringList& folders) {
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!isHttps(parsed) || url.isEmpty()) {
        std::fputs("Remote Url Error\n", stdout);
        std::fflush(stdout);
        return;
    }
    const QString target = LocalFolders::Confine(filePath, folders);
    if (target.isEmpty() || QFileInfo(target).isDir())
        return;
    startDownload(parsed, target);
}

void QTools::startDownload(const QUrl& url, const QString& filePath) {
    abandonTarget();
    m_pFile = new QSaveFile(filePath, this);
    m_pFile->open(QIODevice::WriteOnly);
    // A fresh manager: deleting the old one stops its unfinished transfer.
    delete m_pManager;
    m_pReply = nullptr;
    m_pManager = new QNetworkAccessManager(this);
    connect(m_pManager, &QNetworkAccessManager::finished, this, &QTools::replyFinished);
    // Qt's defaults: no redirects followed, certificates verified.
    m_pReply = m_pManager->get(QNetworkRequest(url));
    connect(m_pReply, &QNetworkReply::readyRead, this, &QTools::onReadyRead);
}

void QTools::onReadyRead() {
    if (m_pFile != nullptr && m_pReply != nullptr)
        m_pFile->write(m_pReply->readAll());
}

void QTools::replyFinished(QNetworkReply*) {
    if (m_pReply == nullptr)
        return;
    m_pReply->deleteLater();
    if (m_pFile != nullptr) {
        // Only a complete, successful answer replaces the target.
        if (m_pReply->error() == QNetworkReply::NoError) {
            m_pFile->write(m_pReply->readAll());
            m_pFile->commit();
        } else {
            m_pFile->cancelWriting();
        }
        delete m_pFile;
        m_pFile = nullptr;
    }
    m_pReply = nullptr;
}
