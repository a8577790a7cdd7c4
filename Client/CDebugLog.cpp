#include "CDebugLog.h"

#include "ClientPaths.h"
#include "LogInUse.h"
#include "kesto/DBaseLib.h"
#include "kesto/DPrintLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QDateTime>

#include <cstdio>
#include <unistd.h>

namespace {

class KestoTimer : public LogCheckTimer {
public:
    unsigned CreateTimer(kesto::DTimerHandler* handler) override { return m_mgr.CreateTimer(handler); }
    bool StartTimer(unsigned id, int ms) override { return m_mgr.StartTimer(id, ms); }
    bool PauseTimer(unsigned id) override { return m_mgr.PauseTimer(id); }
    bool DestroyTimer(unsigned id) override { return m_mgr.DestroyTimer(id); }

private:
    kesto::DTimerMgr m_mgr;
};

// Built before main; the last reference goes at process exit.
struct InstanceHolder {
    CDebugLog* log = new CDebugLog(QString(), nullptr);
    ~InstanceHolder() { log->destroy(); }
};

}  // namespace

CDebugLog* CDebugLog::instance() {
    static InstanceHolder holder;
    return holder.log;
}

CDebugLog::CDebugLog(QString logDir, std::unique_ptr<LogCheckTimer> timer)
    : m_logDir(std::move(logDir)), m_timerMgr(timer ? std::move(timer) : std::make_unique<KestoTimer>()) {}

CDebugLog::~CDebugLog() { holdLogFile(QString()); }

void CDebugLog::holdLogFile(const QString& name) {
    if (m_nHeldLog >= 0)
        close(m_nHeldLog);
    if (name.isEmpty()) {
        m_nHeldLog = -1;
        return;
    }
    // The writer makes the folder too, but only after this marks the file.
    QDir().mkpath(QFileInfo(name).absolutePath());
    m_nHeldLog = LogInUse::Hold(QFile::encodeName(name + ".log").toStdString());
}

QString CDebugLog::logDir() const { return m_logDir.isEmpty() ? ClientPaths::logDir() : m_logDir; }

QString CDebugLog::MakeLogFileName() const {
    // With the date: a start at the same time on another day must not
    // replace that day's archive.
    return logDir() + "/" + QString("quentor_%1").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_hh_mm_ss"));
}

QString CDebugLog::currentLogFile() const {
    QMutexLocker lock(&m_fileLock);
    return m_strLogFile;
}

int CDebugLog::Start() {
    {
        QMutexLocker lock(&m_fileLock);
        m_strLogFile = MakeLogFileName();
        // Marked before the writer makes it: another start that looks in
        // between must not pack it.
        holdLogFile(m_strLogFile);
        kesto::DBaseLib::Init(m_strLogFile.toUtf8().constData());
    }
    m_nTimerId = int(m_timerMgr->CreateTimer(this));
    m_timerMgr->StartTimer(unsigned(m_nTimerId), kFirstCheckMs);
    return 0;
}

int CDebugLog::Stop() {
    kesto::DPrintLog::instance()->SetFile(nullptr);
    {
        QMutexLocker lock(&m_fileLock);
        holdLogFile(QString());
    }
    m_timerMgr->DestroyTimer(unsigned(m_nTimerId));
    m_nTimerId = -1;
    return 0;
}

void CDebugLog::OnTimer(unsigned timerId) {
    if (int(timerId) != m_nTimerId)
        return;
    if (m_bFirstCheck) {
        m_bFirstCheck = false;
        m_timerMgr->PauseTimer(timerId);
        CheckLogFiles();
        m_timerMgr->StartTimer(unsigned(m_nTimerId), kCheckMs);
        return;
    }
    CheckLogFiles();
}

void CDebugLog::CheckLogFiles() {
    QMutexLocker lock(&m_fileLock);
    const QDir dir(logDir());
    const QString base = QFileInfo(m_strLogFile).fileName();
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = file.fileName();
        if (!name.endsWith(".log") || name.contains("KQSDK"))
            continue;  // the cloud SDK keeps its own files here
        if (!name.startsWith(base)) {
            // Another program that runs beside this one still writes it.
            if (!LogInUse::ByAnother(QFile::encodeName(file.filePath()).toStdString()))
                PackLogFile(name);
        } else if (file.size() >= kPackSize) {
            kesto::DPrintLog::instance()->SetFile(nullptr);
            holdLogFile(QString());
            PackLogFile(name);
            m_strLogFile = MakeLogFileName();
            holdLogFile(m_strLogFile);
            kesto::DPrintLog::instance()->SetFile(m_strLogFile.toUtf8().constData());
        }
    }
    removeOldArchives();
}

void CDebugLog::removeOldArchives() const {
    // Newest first; each start leaves one, so without a bound they pile up.
    const QFileInfoList archives =
        QDir(logDir()).entryInfoList({"quentor_*.tar.gz"}, QDir::Files | QDir::Hidden, QDir::Time);
    for (int i = kKeptArchives; i < archives.size(); ++i)
        QFile::remove(archives[i].filePath());
}

void CDebugLog::PackLogFile(QString fileName) {
    const QString dir = logDir();
    const QString archive = dir + "/" + QString(fileName).replace(".log", ".tar.gz");
    // Packed under a name of its own first: a tar that fails (on a full
    // disk) leaves neither a broken archive nor takes an earlier one of the
    // name. What tar says goes nowhere; the file stays for the next check.
    const QString partial = archive + ".part";
    QProcess tar;
    tar.setStandardOutputFile(QProcess::nullDevice());
    tar.setStandardErrorFile(QProcess::nullDevice());
    // "--": a file named like an option ("--checkpoint-action=...") stays a file.
    tar.start("tar", {"-C", dir, "-czf", partial, "--", fileName});
    const bool packed = tar.waitForFinished(-1) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0 &&
                        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(archive).constData()) == 0;
    if (packed)
        QFile::remove(dir + "/" + fileName);
    else
        QFile::remove(partial);
}
