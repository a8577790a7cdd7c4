#include "KQCommon/LogInfo.h"

#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "Infra/PrintLog.h"
#include "MobileLogLock.h"

namespace Velkor {
namespace KQCommon {

namespace {

// A line of this log reaches the console when its tag's threshold lets it
// into the log and the caller's console level shows it, as every other line
// of the library: "warn" (the default) shows failures and warnings, "info"
// adds the routine lines, "debug" the detail.
bool consoleShows(int level) {
    // FATAL..DEBUG on the print log's scale of 1 fatal to 6 debug.
    const int onPrintScale = level <= LOG_FATAL ? 1 : level >= LOG_DEBUG ? 6 : level + 1;
    return onPrintScale <= Infra::consoleLogLevel();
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

// The print log's level stays the caller's: this log takes the runtime's
// lines it is given into its file, and never raises what the runtime writes.
CLogInfo::CLogInfo() : m_std(new CStdLogInfo) {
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
    // The file alone: the runtime has written the line to the console
    // itself, and a second copy there would show every line twice.
    Infra::CGuard guard(mobileLogLock());
    if (m_file)
        m_file->printLog("Infra", record);
    return true;
}

std::string CLogInfo::currentFilePath() {
    Infra::CGuard guard(mobileLogLock());
    return m_file ? m_file->currentPath() : std::string();
}

}  // namespace KQCommon
}  // namespace Velkor
