#include "peripheral/AIONotification.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "peripheral/AIOManagerRequests.h"
#include "CheckedJson.h"

bool CAIONotification::OnAttachRespond(const char* text, int length)
{
    DuzADE::Json::Value root;
    if (!text || length <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(length)), root))
        return true;
    const DuzADE::Json::Value& result = root["result"];
    return !result.isBool() || CheckedJson::BoolOr(result);
}

bool CAIONotification::OnNotifyRespond(const char* text, int length)
{
    if (!m_cbNotify || !text || length <= 0) return false;
    // The lengths come from the packet's header: kept inside what arrived.
    const int jsonLength = m_nBinaryOffset > 0 && m_nBinaryOffset < length ? m_nBinaryOffset : length;
    const int room = length - jsonLength;
    const int binaryLength = m_nBinaryLength > 0 ? (m_nBinaryLength < room ? m_nBinaryLength : room) : 0;
    CReqNotifyAIOFile notice;
    if (notice.Deserialize(text, jsonLength) != 0) return false;
    tagNET_CB_AIOFILEPROC info = notice.GetInfo();
    info.pData = const_cast<char*>(text) + jsonLength;
    info.nDataLen = binaryLength;
    m_cbNotify(reinterpret_cast<long>(this), &info, sizeof info, m_dwUser);
    return true;
}
