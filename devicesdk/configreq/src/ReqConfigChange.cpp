#include "configreq/ReqConfigChange.h"

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "CheckedJson.h"

ReqAttachConfigChange::ReqAttachConfigChange() : IREQ("configManager.attach"), m_stuInfo{sizeof m_stuInfo, nullptr, nullptr, nullptr}
{
}

void ReqAttachConfigChange::InterfaceParamConvert(const tagNET_IN_ATTACH_CONFIGCHANNGE* from,
                                                  tagNET_IN_ATTACH_CONFIGCHANNGE* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    const uint32_t both = from->dwSize < to->dwSize ? from->dwSize : to->dwSize;
    if (both >= 16) to->szName = from->szName;
    if (both >= 24) to->cbNotify = from->cbNotify;
    if (both >= 32) to->dwUser = from->dwUser;
}

bool ReqAttachConfigChange::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["proc"] = static_cast<unsigned int>(m_nSession) ^ static_cast<unsigned int>(m_nId);
    if (m_stuInfo.szName) SetJsonString(params["name"], m_stuInfo.szName, true);
    return true;
}

bool ReqDetachConfigChange::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    if (m_pszName) SetJsonString(params["name"], m_pszName, true);
    params["proc"] = m_nProc;
    return true;
}

bool ReqConfigChangeNotify::OnDeserialize(const DuzADE::Json::Value& root)
{
    return CheckedJson::TextOr(root["method"]) == m_strMethod;
}
