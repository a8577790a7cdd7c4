#include "HttpDownLoadManager.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

QNetworkRequest requestFor(const QString& url) {
    // Qt's defaults: the server's certificate is verified, secure protocols
    // only, plus any roots the program was told to trust (ClientTls).
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // Redirects are followed a few hops deep, never from https to http; a
    // server that sends nothing for a while ends the transfer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(HttpDownLoadManager::kMaxRedirects);
    request.setTransferTimeout(HttpDownLoadManager::kSilenceLimitMs);
    return request;
}

// Whether a finished reply with no network error is a whole 2xx body: any
// other status is not, nor a body shorter or longer than the length the
// server announced. Qt reads a chunk size line it cannot parse as the last
// chunk, so a chunked body that brought nothing is taken as broken too.
bool wholeSuccess(QNetworkReply* reply, const QByteArray& body) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() < 200 || status.toInt() > 299)
        return false;
    if (body.isEmpty() && reply->rawHeader("Transfer-Encoding").trimmed().toLower() == "chunked")
        return false;
    if (!reply->hasRawHeader("Content-Length"))
        return true;
    bool ok = false;
    const qlonglong announced = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && announced == body.size();
}

}  // namespace

HttpDownLoadManager::HttpDownLoadManager(QObject* parent)
    : QObject(parent), m_pNetworkManager(new QNetworkAccessManager(this)) {}

void HttpDownLoadManager::SetSavePath(QString path) { m_strSavePath = std::move(path); }

void HttpDownLoadManager::StartDownload(QString url) {
    m_strUrl = std::move(url);
    QNetworkReply* reply = m_pNetworkManager->get(requestFor(m_strUrl));
    connect(reply, &QNetworkReply::finished, this, &HttpDownLoadManager::OnFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpDownLoadManager::OnError);
    // A server that keeps sending a little does not hold the download for
    // ever: at the limit it is cancelled (OperationCanceledError).
    QTimer::singleShot(m_timeLimitMs, reply, [reply] { reply->abort(); });
}

void HttpDownLoadManager::OnFinished() {
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr)
        return;
    reply->deleteLater();
    // A failed request was already reported by OnError; its error page is
    // not the file and must not be announced as a success.
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QByteArray body = reply->readAll();
    if (!wholeSuccess(reply, body)) {
        emit SignalDownloadFinished(m_strUrl, kNotWhole);
        return;
    }
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(m_strSavePath);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
    emit SignalDownloadFinished(m_strUrl, saved ? 0 : kSaveFailed);
}

void HttpDownLoadManager::OnError(QNetworkReply::NetworkError errorCode) {
    emit SignalDownloadFinished(m_strUrl, errorCode);
}

HttpDownLoadThread::HttpDownLoadThread(QObject* parent) : QThread(parent) {}

void HttpDownLoadThread::AddTask(QStringList task) {
    QMutexLocker lock(&m_taskMutex);
    m_vecTask.append(std::move(task));
    m_taskAdded.wakeAll();
}

void HttpDownLoadThread::Stop() {
    {
        QMutexLocker lock(&m_stopMutex);
        m_bStop = true;
    }
    QMutexLocker lock(&m_taskMutex);
    m_taskAdded.wakeAll();
}

bool HttpDownLoadThread::stopped() {
    QMutexLocker lock(&m_stopMutex);
    return m_bStop;
}

void HttpDownLoadThread::run() {
    setObjectName("HttpDownLoadThread");
    if (stopped())
        return;
    for (;;) {
        QStringList job;
        {
            QMutexLocker lock(&m_taskMutex);
            // With nothing queued the worker waits for a job or the stop.
            while (m_vecTask.isEmpty() && !stopped())
                m_taskAdded.wait(&m_taskMutex);
            if (m_vecTask.isEmpty())
                return;
            job = m_vecTask.takeFirst();
        }
        if (!job.isEmpty())
            fetch(job);
        msleep(20);
        if (stopped())
            return;
    }
}

void HttpDownLoadThread::fetch(const QStringList& job) {
    QNetworkAccessManager manager;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    std::unique_ptr<QNetworkReply> reply(manager.get(requestFor(job.first())));
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(m_jobTimeLimitMs);
    loop.exec();
    timer.stop();
    // A reply still running at the limit holds only part of the picture:
    // that is a failure, not a picture.
    if (!reply->isFinished()) {
        reply->abort();
        emit SignalDownloadCloudPicFinished(false, job, QString());
    } else if (reply->error() != QNetworkReply::NoError) {
        emit SignalDownloadCloudPicFinished(false, job, QString());
    } else {
        const QByteArray body = reply->readAll();
        if (wholeSuccess(reply.get(), body))
            emit SignalDownloadCloudPicFinished(true, job, QString::fromLatin1(body.toBase64()));
        else
            emit SignalDownloadCloudPicFinished(false, job, QString());
    }
}
