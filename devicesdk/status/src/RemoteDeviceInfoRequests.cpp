#include "status/RemoteDeviceInfoRequests.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "configreq/ReqConfigRemote.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using namespace statusjson;

bool CReqRemoteDeviceManagerInstance::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_pszSubClass) root["subClassID"] = m_pszSubClass;
    return true;
}

void CReqRemoteDeviceManagerGetDeviceInfo::SetRequestInfo(const tagReqPublicParam& param,
                                                          const tagNET_IN_GET_DEVICE_INFO* in, QXRemoteDevice* out)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
    m_pOut = out;
}

bool CReqRemoteDeviceManagerGetDeviceInfo::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pIn) return false;
    DuzADE::Json::Value& params = root["params"];
    if (m_pIn->szDevice[0])
        writeText(params["device"], m_pIn->szDevice);
    else
        params["device"] = DuzADE::Json::Value();
    DuzADE::Json::Value& attribute = params["attribute"];
    writeText(attribute["IP"], m_pIn->szIP);
    attribute["Port"] = m_pIn->nPort;
    writeText(attribute["Username"], m_pIn->szUserName);
    writeText(attribute["Password"], m_pIn->szPassword);
    writeText(attribute["Manufacturer"], m_pIn->szManufacturer);
    return true;
}

bool CReqRemoteDeviceManagerGetDeviceInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!m_pOut) return false;
    return CReqConfigRemoteDevice::ParseRemoteDevice(root["params"]["info"], *m_pOut);
}

char* CReqGetRtspUrlInstance::Serialize(int& len)
{
    return writeEnvelope("StreamApp.factory.instance", DuzADE::Json::Value(), false, len);
}

int CReqGetRtspUrlInstance::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!root["result"].isNull()) m_nInstance = CheckedJson::UIntOr(root["result"]);
    return m_nInstance != 0 ? 0 : deviceError(root);
}

char* CReqGetRtspUrl::Serialize(int& len)
{
    DuzADE::Json::Value params;
    params["channels"].subscript(0) = m_nChannel;
    return writeEnvelope("StreamApp.getStreamURLList", params, true, len);
}

int CReqGetRtspUrl::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!root["result"].isNull()) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    const DuzADE::Json::Value& channels = root["params"]["channels"];
    if (channels.isArray()) {
        const DuzADE::Json::Value& first = channels[0u];
        if (CheckedJson::Has(first, "channel")) m_list.nChannel = CheckedJson::IntOr(first["channel"]);
        m_list.nUrlNum = 0;
        const DuzADE::Json::Value& urls = first["URLList"];
        for (unsigned int i = 0; urls.isArray() && i < urls.size() && i < 8; ++i) {
            GetJsonString(urls[i], m_list.szURLs[i], sizeof m_list.szURLs[i], true);
            m_list.nUrlNum = static_cast<int>(i + 1);
        }
    }
    return m_nRespondType == 1 ? 0 : deviceError(root);
}

void CReqGetRtspUrl::GetRtspUrlInfo(tagNET_DEV_RTSPURL_LIST* out) const
{
    using T = tagNET_DEV_RTSPURL_LIST;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannel, false), VERSIONED_MEMBER(T, nUrlNum, false),
                                              VERSIONED_MEMBER(T, szURLs, false)};
    copyVersionedChecked(&m_list, out, members);
}

char* CReqGetRtspUrlDestroy::Serialize(int& len)
{
    return writeEnvelope("StreamApp.destroy", DuzADE::Json::Value(), true, len);
}

int CReqGetRtspUrlDestroy::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!root["result"].isNull()) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    return m_nRespondType == 1 ? 0 : deviceError(root);
}

bool InterfaceParamConvert(const tagNET_IN_GET_DEVICE_INFO* source, tagNET_IN_GET_DEVICE_INFO* destination)
{
    using T = tagNET_IN_GET_DEVICE_INFO;
    static const VersionedMember members[] = {
        VERSIONED_MEMBER(T, szDevice, true),   VERSIONED_MEMBER(T, szIP, true),
        VERSIONED_MEMBER(T, nPort, false),     VERSIONED_MEMBER(T, szUserName, true),
        VERSIONED_MEMBER(T, szPassword, true), VERSIONED_MEMBER(T, szManufacturer, true)};
    return copyVersionedChecked(source, destination, members);
}
