// Downloads of the program outside the web pages: single files to a path on
// the main thread, and cloud pictures fetched one at a time on a worker.
#pragma once

#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

class QNetworkAccessManager;

class HttpDownLoadManager : public QObject {
    Q_OBJECT
public:
    // Reported when the body could not be saved (the path does not open or
    // the write fails); network failures report their NetworkError value.
    static constexpr int kSaveFailed = -1;

    explicit HttpDownLoadManager(QObject* parent = nullptr);

    void SetSavePath(QString path);
    void StartDownload(QString url);

signals:
    // 0 only when the whole body is in the save path.
    void SignalDownloadFinished(QString strUrl, int iResult);

public slots:
    void OnFinished();
    void OnError(QNetworkReply::NetworkError errorCode);

private:
    QString m_strSavePath;
    QString m_strUrl;
    QNetworkAccessManager* m_pNetworkManager;
};

class HttpDownLoadThread : public QThread {
    Q_OBJECT
public:
    explicit HttpDownLoadThread(QObject* parent = nullptr);

    // A job: the picture's URL first, then whatever the caller wants back.
    void AddTask(QStringList task);
    void Stop();

    // The limit of one job; tests may shorten it.
    void setJobTimeLimit(int ms) { m_jobTimeLimitMs = ms; }

signals:
    void SignalDownloadCloudPicFinished(bool bResult, QStringList listInfo, QString strData);

protected:
    void run() override;

private:
    bool stopped();
    void fetch(const QStringList& job);

    bool m_bStop = false;
    QMutex m_stopMutex;
    QVector<QStringList> m_vecTask;
    QMutex m_taskMutex;
    QWaitCondition m_taskAdded;  // a job queued, or the stop; under m_taskMutex
    int m_jobTimeLimitMs = 5000;
};
