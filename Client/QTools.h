// What the page commands need of the machine: its hardware address, the
// updater program, single-file downloads and the start-at-log-in entry.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

class QTools : public QObject {
    Q_OBJECT
public:
    QTools();
    ~QTools() override;

    QString GetMacAddress() const { return m_strMac; }
    QString GetAppDir() const { return m_strAppDir; }
    static bool IsDir(const QString& path);
    // Starts "update" from the program's own folder (never looked up on
    // PATH), detached, with `arg` as its only argument.
    static bool UpdateApp(const QString& arg);
    // Writes or removes the desktop's start-at-log-in entry
    // ($XDG_CONFIG_HOME/autostart/quentor.desktop).
    void SetAutoStart(bool enable);

    // One download at a time: a new one abandons the running one. The file
    // appears only when the whole body of a successful answer arrived (it is
    // written beside the target and renamed over it); nothing is reported.
    // Only https addresses are fetched (certificates verified): a page's
    // address must not read local files or come in the clear.
    void DownloadPicture(const QByteArray& url, const QString& filePath);
    // The same after a URL check: an invalid or non-https URL prints "Remote
    // Url Error" and leaves a running download alone. The target must lie
    // inside `folders` (LocalFolders::Confine); another target is refused.
    void DownloadFile(const QString& url, const QString& filePath, const QStringList& folders);

private slots:
    void replyFinished(QNetworkReply* reply);
    void onReadyRead();

private:
    void startDownload(const QUrl& url, const QString& filePath);
    void abandonTarget();

    QNetworkAccessManager* m_pManager;
    QNetworkReply* m_pReply = nullptr;
    QSaveFile* m_pFile = nullptr;
    QString m_strMac;
    QString m_strAppDir;
};
