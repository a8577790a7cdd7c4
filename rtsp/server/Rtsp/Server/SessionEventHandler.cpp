#include "StreamApp/SessionEventHandler.h"

#include "Manager/DeviceComponent.h"
#include "Manager/IEventManager.h"
#include "StreamApp/RtspSessionRecords.h"
#include "StreamRuv/StreamDebugPoint.h"

#include "ServerLog.h"
#include "StreamTypeNames.h"
#include "UrlMask.h"

#include <json/json.h>

#define RUVLOG_PATH "Rtsp/Server/SessionEventHandler"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kFrameSentEvent = 4;
const int kStateEvent = 3;
const int kRunningStatus = 2;
} // namespace

void CSessionEventHandler::handleEvent(int event, void* data, int /*size*/)
{
    if (event >= 1 && event <= kStateEvent && data != nullptr) {
        notifyDevice(event, *static_cast<const StreamRuv::EventRtspSessionState*>(data));
        return;
    }
    if (event == kFrameSentEvent && frameEventEnable && !frameEventProc.empty()) {
        frameEventProc(2, data, nullptr);
    }
}

void CSessionEventHandler::notifyDevice(int event, const StreamRuv::EventRtspSessionState& state)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "notify Event = %d start \n", event);
    Component::TComPtr<Manager::IEventManager> events = Manager::getDeviceComponent<Manager::IEventManager>();
    // A host without an event manager has nobody to tell: routine.
    if (!events) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "get event manager failed\n");
        return;
    }
    Json::Value object(Json::objectValue);
    object["Device"] = state.clientIp;
    object["UserAgent"] = state.userAgent;
    if (event == kStateEvent) {
        object["Url"] = state.url;
        object["SessionId"] = Json::Int64(state.sessionId);
        object["UrlType"] = state.urlType;
        object["State"] = state.method;
        if (gStreamDebugPoint.names(RUVLOG_PATH, "handleEvent")) {
            Json::Value logged = object;
            logged["Url"] = maskedUrl(state.url);
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "RtspSessionState: %s \n", logged.toStyledString().c_str());
        }
        events->notify("RtspSessionState", state.channel - 1, 4, 0, object);
    } else {
        if (unsigned(state.streamType) >= sizeof(kStreamTypes) / sizeof(kStreamTypes[0])) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Unrecongenized StreamType %d \n", state.streamType);
            return;
        }
        object["StreamType"] = kStreamTypes[state.streamType];
        events->notify("RtspSessionDisconnect", state.channel - 1, state.status == kRunningStatus ? 1 : 0, 0, object);
    }
    RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "notify Event = %d end \n", event);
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

#undef RUVLOG_PATH
