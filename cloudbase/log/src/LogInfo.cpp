#include "KQCommon/LogInfo.h"

#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "Infra/PrintLog.h"
#include "MobileLogLock.h"

namespace Velkor {
namespace KQCommon {

namespace {

// The caller's console level can take lines off this log's console ("none"
// all of them, "error" all but its failures); from the default on, the log's
// own thresholds decide, as programs that keep its routine lines from
// standard error rely on.
bool consoleShows(int level) {
    // FATAL..DEBUG on the print log's scale of 1 fatal to 6 debug.
    const int onPrintScale = level <= LOG_FATAL ? 1 : level >= LOG_DEBUG ? 6 : level + 1;
    return Infra::consoleLevelAllows(onPrintScale);
}

}  // namespace

void CStdLogInfo::printLog(const char* tag, const LogInfo& info) {
    std::fprintf(stderr, "%s|%s", tag != nullptr ? tag : "", info.text);
}

CLogInfo* CLogInfo::instance() {
    // Built once, thread-safely, on the first line or file setting, and
    // never destroyed: threads still running at process exit keep logging.
    static CLogInfo* const sLogInfo = new CLogInfo;
    return sLogInfo;
}

CLogInfo::CLogInfo() : m_std(new CStdLogInfo) {
    Infra::setPrintLogLevel(6);
    Infra::attachPrint(Infra::PrintHookProc(&CLogInfo::infraLogCallBack, this));
}

CLogInfo::~CLogInfo() {
    Infra::detachPrint(Infra::PrintHookProc(&CLogInfo::infraLogCallBack, this));
}

void CLogInfo::openFile(const char* name, int sizeLimit, _LogFileMode mode) {
    Memory::TSharedPtr<CFileLogInfo> writer(new CFileLogInfo(name, sizeLimit, mode));
    writer->openFile();
    Memory::TSharedPtr<CFileLogInfo> old;
    {
        Infra::CGuard guard(mobileLogLock());
        old = m_file;
        m_file = writer;
    }
    // `old` closes its file here, outside the lock.
}

int CLogInfo::printLog(const char* tag, const LogInfo& info) {
    // Once the file takes every line, the detail (requests, replies and the
    // runtime's own copies of its lines) stays there, off standard output,
    // where it would bury what happens at the rate of the keep-alives.
    if ((!m_file || info.level < LOG_DEBUG) && consoleShows(info.level))
        m_std->printLog(tag, info);
    if (!m_file)
        return -1;
    m_file->printLog(tag, info);
    return 0;
}

bool CLogInfo::infraLogCallBack(const char* text) {
    if (text == nullptr)
        return false;
    LogInfo record;
    record.level = LOG_DEBUG;
    std::snprintf(record.text, sizeof record.text, "%s", text);
    Infra::CGuard guard(mobileLogLock());
    printLog("Infra", record);
    return true;
}

std::string CLogInfo::currentFilePath() {
    Infra::CGuard guard(mobileLogLock());
    return m_file ? m_file->currentPath() : std::string();
}

}  // namespace KQCommon
}  // namespace Velkor
