#include "peripheral/PeripheralObjects.h"

#include "PeripheralJson.h"

bool CReqPeripheralInstance::OnDeserialize(const DuzADE::Json::Value& root)
{
    // The envelope's object id was taken from an integer "result" already.
    const DuzADE::Json::Value& result = CheckedJson::Member(root, "result");
    return result.isIntegral() && !result.isBool() && m_nObject != 0;
}

bool CReqPeripheralChannelInstance::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"][m_key] = m_nChannel;
    return true;
}

CReqPeripheralDeviceInstance::CReqPeripheralDeviceInstance(const char* method, const char* deviceId, size_t maxLength,
                                                           bool required)
    : CReqPeripheralInstance(method), m_nMaxLength(maxLength), m_bRequired(required)
{
    SetDeviceID(deviceId);
}

void CReqPeripheralDeviceInstance::SetDeviceID(const char* deviceId)
{
    m_strDeviceID = std::string(deviceId ? deviceId : "").substr(0, m_nMaxLength);
}

bool CReqPeripheralDeviceInstance::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_bRequired && m_strDeviceID.empty()) return false;
    SetJsonString(root["params"]["DeviceID"], m_strDeviceID.c_str(), true);
    return true;
}

bool CReqBusDestroy::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_nRespondType = jsonread::truthy(CheckedJson::Member(root, "result")) ? 1 : 0;
    return m_nRespondType == 1;
}
