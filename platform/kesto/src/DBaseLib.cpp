/*
 * Starting the library comes down to opening its shared log file.
 */
#include "kesto/DBaseLib.h"

#include "kesto/DPrintLog.h"

namespace kesto {

bool DBaseLib::Init(const char* logName) { return DPrintLog::instance()->SetFile(logName); }

}  // namespace kesto
