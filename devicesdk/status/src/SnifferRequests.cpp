#include "status/SnifferRequests.h"

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using namespace statusjson;

namespace {

const char kCaptureType[] = "Wireshark/Tcpdump";

} // namespace

const char* CReqStartSniffer::ConvertSnifferType(int)
{
    return kCaptureType;
}

int CReqStartSniffer::ConvertSnifferType(const std::string&)
{
    return 0;
}

void CReqStartSniffer::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_START_SNIFFER* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqStartSniffer::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pIn || !m_pIn->pszNetCard || !*m_pIn->pszNetCard) return false;
    DuzADE::Json::Value& params = root["params"];
    SetJsonString(params["networkCard"], m_pIn->pszNetCard, true);
    if (m_pIn->pszPath) SetJsonString(params["path"], m_pIn->pszPath, true);
    params["saveType"] = ConvertSnifferType(m_pIn->emSaveType);
    if (m_pIn->pszFilter) SetJsonString(params["filter"], m_pIn->pszFilter, true);
    return true;
}

bool CReqStartSniffer::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    m_nSnifferID = CheckedJson::UIntOr(root["params"]["networkSnifferID"]);
    return m_nSnifferID != 0;
}

bool CReqStopSniffer::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["networkSnifferID"] = m_nSnifferID;
    return true;
}

bool CReqGetSnifferInfo::OnSerialize(DuzADE::Json::Value& root)
{
    SetJsonString(root["params"]["condition"]["NetworkCard"], m_pszNetCard ? m_pszNetCard : "", true);
    return true;
}

bool CReqGetSnifferInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    m_sniffers.clear();
    const DuzADE::Json::Value& infos = root["params"]["snifferInfos"];
    for (unsigned int i = 0; infos.isArray() && i < infos.size(); ++i)
        m_sniffers.push_back({sizeof(tagQX_SNIFFER_INFO), CheckedJson::UIntOr(infos[i]["NetworkSnifferID"])});
    return true;
}

bool serialize(const tagNET_CTRL_SET_MEDIAKIND& in, DuzADE::Json::Value& params)
{
    params["kind"] = in.emKind;
    // A count read as unsigned: a negative one writes all 256.
    const unsigned int count = static_cast<unsigned int>(in.nChannelNum) < 256u ? static_cast<unsigned int>(in.nChannelNum) : 256u;
    for (unsigned int i = 0; i < count; ++i) params["channel"].subscript(static_cast<int>(i)) = in.nChannels[i];
    return true;
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

bool InterfaceParamConvert(const tagQX_IN_START_SNIFFER* source, tagQX_IN_START_SNIFFER* destination)
{
    using T = tagQX_IN_START_SNIFFER;
    static const VersionedMember members[] = {MEMBER(T, pszNetCard, false), MEMBER(T, pszPath, false),
                                              MEMBER(T, emSaveType, false), MEMBER(T, pszFilter, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_START_SNIFFER* source, tagQX_OUT_START_SNIFFER* destination)
{
    return source && destination && source->dwSize && destination->dwSize;
}

bool InterfaceParamConvert(const tagQX_IN_GET_SNIFFER_INFO* source, tagQX_IN_GET_SNIFFER_INFO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_IN_GET_SNIFFER_INFO, pszNetCard, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_GET_SNIFFER_INFO* source, tagQX_OUT_GET_SNIFFER_INFO* destination)
{
    using T = tagQX_OUT_GET_SNIFFER_INFO;
    static const VersionedMember members[] = {MEMBER(T, pstuSnifferInfo, false), MEMBER(T, nMaxSnifferInfoNum, false),
                                              MEMBER(T, nRetSnifferInfoNum, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_SNIFFER_INFO* source, tagQX_SNIFFER_INFO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_SNIFFER_INFO, nSnifferID, false)};
    return copyVersionedChecked(source, destination, members);
}

#undef MEMBER
