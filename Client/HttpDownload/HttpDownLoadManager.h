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
    // the write fails); network failures report their NetworkError value
    // (a download past its time limit OperationCanceledError, a redirect
    // loop or chain past kMaxRedirects TooManyRedirectsError).
    static constexpr int kSaveFailed = -1;
    // Reported for a reply that is not a whole 2xx body: another status, a
    // body of another length than announced, or a chunked body with nothing
    // in it (Qt takes a broken chunk size line for the last chunk).
    static constexpr int kNotWhole = -2;
    // Redirects followed, never from https to http.
    static constexpr int kMaxRedirects = 5;
    // A transfer during which nothing arrives this long fails.
    static constexpr int kSilenceLimitMs = 30000;
    // The default limit of a whole download.
    static constexpr int kTimeLimitMs = 120000;

    explicit HttpDownLoadManager(QObject* parent = nullptr);

    void SetSavePath(QString path);
    void StartDownload(QString url);
    // The limit of each download started from now on; tests may shorten it.
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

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
    int m_timeLimitMs = kTimeLimitMs;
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
