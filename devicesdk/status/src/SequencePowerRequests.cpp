#include "status/SequencePowerRequests.h"

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

using DuzADE::Json::Value;

void CReqSequencePowerInstance::SetRequestInfo(const tagReqPublicParam& param, const char* deviceId)
{
    IREQ::SetRequestInfo(param);
    m_strDeviceID = deviceId ? deviceId : "";
}

bool CReqSequencePowerInstance::OnSerialize(Value& root)
{
    if (m_strDeviceID.empty()) return false;
    SetJsonString(root["params"]["DeviceID"], m_strDeviceID.c_str(), true);
    return true;
}

void CReqSequencePowerSwitch::SetRequestInfo(const tagReqPublicParam& param, int channel)
{
    IREQ::SetRequestInfo(param);
    m_nChannel = channel;
}

bool CReqSequencePowerSwitch::OnSerialize(Value& root)
{
    root["params"]["channel"] = m_nChannel;
    return true;
}

bool CReqSequencePowerGetCaps::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    const Value& caps = root["params"]["caps"];
    if (!caps.isNull()) {
        m_stuCaps.dwSize = sizeof m_stuCaps;
        m_stuCaps.nChannelNum = CheckedJson::IntOr(caps["channelNum"]);
    }
    return true;
}

bool InterfaceParamConvert(const tagNET_CTRL_SEQPOWER_PARAM* source, tagNET_CTRL_SEQPOWER_PARAM* destination)
{
    using T = tagNET_CTRL_SEQPOWER_PARAM;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, szDeviceID, false),
                                              VERSIONED_MEMBER(T, nChannel, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_IN_CAP_SEQPOWER* source, tagNET_IN_CAP_SEQPOWER* destination)
{
    using T = tagNET_IN_CAP_SEQPOWER;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, szDeviceID, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_CAP_SEQPOWER* source, tagNET_OUT_CAP_SEQPOWER* destination)
{
    using T = tagNET_OUT_CAP_SEQPOWER;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannelNum, false)};
    return copyVersionedChecked(source, destination, members);
}
