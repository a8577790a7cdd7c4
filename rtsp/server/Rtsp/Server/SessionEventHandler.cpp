#include "StreamApp/SessionEventHandler.h"

#include "ServerLog.h"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const char* const kLogPath = "Rtsp/Server/SessionEventHandler";
const int kFrameSentEvent = 4;
} // namespace

void CSessionEventHandler::handleEvent(int event, void* data, int /*size*/)
{
    if (event >= 1 && event <= 3) {
        // Device events go to the device's event manager, which this build has none of.
        RUVLOG(kLogPath, SRLOG_INFO, "notify Event = %d start \n", event);
        RUVLOG(kLogPath, SRLOG_ERR, "get event manager failed\n");
        return;
    }
    if (event == kFrameSentEvent && frameEventEnable && !frameEventProc.empty()) {
        frameEventProc(2, data, nullptr);
    }
}

void CSessionEventHandler::setHandleEnable(int flags, const SendFrameEventProc& proc)
{
    frameEventEnable = (flags & 2) != 0;
    frameEventFlag0 = (flags & 1) != 0;
    if (!proc.empty()) {
        frameEventProc = proc;
    }
}

void CSessionEventHandler::getHandleEnable(int& flags, SendFrameEventProc& proc) const
{
    flags = (flags & ~3) | (frameEventFlag0 ? 1 : 0) | (frameEventEnable ? 2 : 0);
    proc = frameEventProc;
}

} // namespace StreamApp
} // namespace Velkor
