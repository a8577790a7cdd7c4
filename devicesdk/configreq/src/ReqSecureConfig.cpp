#include <cstdint>

#include "configreq/ReqSecureConfig.h"

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/ConfigSdk.h"
#include "rpc/JsonRead.h"

namespace {

// Table names by selector - 1699; entry 0 names nothing.
const char* const strCfgType[] = {"", "NAS", "PPPoE", "Email", "DDNS"};

bool known(int type)
{
    return type >= static_cast<int>(NET_EM_CFG_NAS) && type <= static_cast<int>(NET_EM_CFG_DDNS);
}

const char* secureTableName(int type)
{
    return known(type) ? strCfgType[type - 1699] : "";
}

using Parse = int (CReqSecureConfigProtocolFix::*)(const DuzADE::Json::Value&);
using Packet = int (CReqSecureConfigProtocolFix::*)(DuzADE::Json::Value&);
const Parse kParses[] = {&CReqSecureConfigProtocolFix::Parse_NAS, &CReqSecureConfigProtocolFix::Parse_PPPoE,
                         &CReqSecureConfigProtocolFix::Parse_Email, &CReqSecureConfigProtocolFix::Parse_DDNS};
const Packet kPackets[] = {&CReqSecureConfigProtocolFix::Packet_NAS, &CReqSecureConfigProtocolFix::Packet_PPPoE,
                           &CReqSecureConfigProtocolFix::Packet_Email, &CReqSecureConfigProtocolFix::Packet_DDNS};

void writeHead(DuzADE::Json::Value& root, const std::string& method, int type)
{
    SetJsonString(root["method"], method.c_str(), true);
    SetJsonString(root["params"]["name"], secureTableName(type), true);
}

} // namespace

void CConfigGetSecureReq::SetRequestInfo(const tagReqPublicParam& param, void* buffer, int count)
{
    if (!buffer || count == 0) return;
    IREQ::SetRequestInfo(param);
    m_pBuffer = buffer;
    m_nCount = count;
}

bool CConfigGetSecureReq::OnSerialize(DuzADE::Json::Value& root)
{
    writeHead(root, m_strMethod, m_nType);
    return true;
}

bool CConfigGetSecureReq::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!known(m_nType)) return false;
    CReqSecureConfigProtocolFix fix;
    return fix.SetParam(m_pBuffer, m_nCount) == 0 && (fix.*kParses[m_nType - NET_EM_CFG_NAS])(root) == 0;
}

int CConfigSetSecureReq::SetRequestInfo(const tagReqPublicParam& param, void* buffer, int count)
{
    if (!buffer || count == 0) return -1;
    IREQ::SetRequestInfo(param);
    m_pBuffer = buffer;
    m_nCount = count;
    return 0;
}

bool CConfigSetSecureReq::OnSerialize(DuzADE::Json::Value& root)
{
    if (!known(m_nType)) return false;
    writeHead(root, m_strMethod, m_nType);
    CReqSecureConfigProtocolFix fix;
    return fix.SetParam(m_pBuffer, m_nCount) == 0 && (fix.*kPackets[m_nType - NET_EM_CFG_NAS])(root) == 0;
}

bool CConfigSetSecureReq::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_bResult = jsonread::truthy(root["result"]);
    return m_bResult;
}
