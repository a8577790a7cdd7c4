#include "configreq/ReqConfigRestore.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/Utils_StrParser.h"

bool WriteRestoreNames(DuzADE::Json::Value& root, const std::string& names)
{
    CStrParse parser;
    parser.setSpliter("&&");
    if (!parser.Parse(names)) return false;
    DuzADE::Json::Value& list = root["params"]["names"];
    for (size_t i = 0; i < parser.Size(); ++i) list.subscript(static_cast<int>(i)) = parser.getWord(static_cast<int>(i));
    return true;
}

void CReqConfigRestore::InterfaceParamConvert(const tagNET_CTRL_RESTORE_DEFAULT* from, tagNET_CTRL_RESTORE_DEFAULT* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (from->dwSize >= 16 && to->dwSize >= 16) to->szCfgNames = from->szCfgNames;
}

bool CReqConfigRestore::OnSerialize(DuzADE::Json::Value& root)
{
    return m_pszNames && WriteRestoreNames(root, m_pszNames);
}

void CReqConfigRestoreExcept::InterfaceParamConvert(const tagNET_CTRL_RESTORE_EXCEPT* from, tagNET_CTRL_RESTORE_EXCEPT* to)
{
    if (!from || !to || from->dwSize < sizeof *from || to->dwSize < sizeof *to) return;
    const size_t length = strnlen(from->szCfgNames, sizeof from->szCfgNames - 1);
    memcpy(to->szCfgNames, from->szCfgNames, length);
    to->szCfgNames[length] = '\0';
}

bool CReqConfigRestoreExcept::OnSerialize(DuzADE::Json::Value& root)
{
    return WriteRestoreNames(root, m_strNames);
}
