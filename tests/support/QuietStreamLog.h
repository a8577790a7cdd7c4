#pragma once
// The streaming libraries' own log (the RTSP client and server, the session
// library) dropped the same way as the base runtime's: off the console, and
// each line formatted for a procedure that drops it.
#include "QuietLog.h"
#include "StreamRuv/PrintLog.h"

namespace FuzzSupport {

inline int DropStreamLine(const char*) { return 0; }

inline bool QuietStream()
{
    Velkor::StreamRuv::CPrintLog* log = Velkor::StreamRuv::CPrintLog::instance();
    log->setConsoleLog(false);
    log->attachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&DropStreamLine));
    return true;
}

inline const bool g_quietStreamLog = QuietStream();

} // namespace FuzzSupport
