// The program's log: the base library's print log written into a file named
// after the start's date and time, with earlier and oversized log files
// packed into ".tar.gz" archives beside them on a timer; the newest
// archives are kept, the older ones removed.
#pragma once

#include <QMutex>
#include <QString>
#include <memory>

#include "kesto/DTimerMgr.h"

// The timers the log's check runs on; the base library's timer manager in
// the program, a driven fake in tests.
class LogCheckTimer {
public:
    virtual ~LogCheckTimer() = default;
    virtual unsigned CreateTimer(kesto::DTimerHandler* handler) = 0;
    virtual bool StartTimer(unsigned id, int milliseconds) = 0;
    virtual bool PauseTimer(unsigned id) = 0;
    virtual bool DestroyTimer(unsigned id) = 0;
};

class CDebugLog : public kesto::DTimerHandler {
public:
    static constexpr qint64 kPackSize = 52428800;  // 50 MiB
    static constexpr int kFirstCheckMs = 1000;
    static constexpr int kCheckMs = 600000;
    static constexpr int kKeptArchives = 10;

    // The process-wide log in ClientPaths::logDir(), on the base library's timers.
    static CDebugLog* instance();

    // A log in `logDir` whose checks run on `timer` (the base library's
    // timer manager when null).
    CDebugLog(QString logDir, std::unique_ptr<LogCheckTimer> timer);

    int Start();
    int Stop();
    void OnTimer(unsigned timerId) override;

    QString MakeLogFileName() const;
    void CheckLogFiles();
    void PackLogFile(QString fileName);

    QString currentLogFile() const;

protected:
    ~CDebugLog() override;

private:
    QString logDir() const;
    void removeOldArchives() const;
    // Marks the log file of the base `name` as this program's (LogInUse);
    // an empty name lets the one marked go.
    void holdLogFile(const QString& name);

    QString m_logDir;
    QString m_strLogFile;
    mutable QMutex m_fileLock;  // the check runs on the timer thread
    std::unique_ptr<LogCheckTimer> m_timerMgr;
    int m_nTimerId = -1;
    bool m_bFirstCheck = true;
    int m_nHeldLog = -1;  // the descriptor that marks the current log file
};
