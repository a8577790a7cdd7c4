/*
 * Turns one telemetry push into a typed record: the JSON text gives the method check and a length,
 * the binary part the MAVLink frame that the message factory decodes.
 */
#include "mavlink/ReqNotifyUAVInfo.h"

#include "UAVJson.h"

bool CReqNotifyUAVInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!uavjson::isMethod(root, GetMethod())) return false;
    m_nLength = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "length"));
    return true;
}

bool CReqNotifyUAVInfo::OnDesUAVInfo(const char* data, int length)
{
    if (!data || length < 0) return false;
    OnDelUAVInfo();
    CUAVInfoMessageFactory factory(reinterpret_cast<const unsigned char*>(data), length);
    m_pMessage.reset(factory.CreateMessage());
    if (!m_pMessage || !m_pMessage->UnPack()) return false;
    m_stuInfo.emType = m_pMessage->GetType();
    // Points into the message held by m_pMessage, so it is valid only until the next decode or
    // OnDelUAVInfo.
    m_stuInfo.pInfo = m_pMessage->GetStruct();
    m_stuInfo.nInfoSize = m_pMessage->GetStructSize();
    return true;
}

void CReqNotifyUAVInfo::OnDelUAVInfo()
{
    m_pMessage.reset();
    m_stuInfo = {};
}
