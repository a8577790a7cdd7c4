#include "events/AnalyzerFrameEvents.h"

#include <memory>
#include <new>

#include "events/IntelliCommonInfo.h"

// A private request per call: its list and lock are the call's alone, so
// callbacks of concurrent calls never wait for each other. Each record is
// handed on and released before the next; the callback keeps copies only.
int ParseAnalyzerFrameEvents(const char* text, unsigned int length, AnalyzerEventCallback callback, long user)
{
    std::unique_ptr<CReqRealPicture> request(new (std::nothrow) CReqRealPicture);
    if (!request) return 0;
    request->m_nRequestType = kRealPictureType;
    request->m_nSubType = kRealPictureSubType;
    request->ParseIVSFrameAlarmEvent(reinterpret_cast<unsigned char*>(const_cast<char*>(text)),
                                     static_cast<int>(length));
    request->m_csAlarmData.Lock();
    for (__LOADPICTURE_ALARM_DATA* node : request->m_lstAlarmData) {
        if (node->pAlarmInfo) {
            callback(node->dwAlarmType, node->pAlarmInfo, node->dwAlarmInfoSize, nullptr, 0, user);
            request->DelLoadAlarmData(node);
        }
        delete node;
    }
    request->m_lstAlarmData.clear();
    request->m_csAlarmData.UnLock();
    return 1;
}
