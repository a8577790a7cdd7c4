#include "rpc/CommDeviceRequest.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"

const char* CReqCommDevice::Serialize(int& len)
{
    len = 0;
    if (m_nCommand != 0) return nullptr;
    DuzADE::Json::Value root;
    root["method"] = "devComm.getExternalData";
    root["params"] = DuzADE::Json::Value();
    root["object"] = m_param.nObjectId;
    root["id"] = m_param.nRequestId;
    root["session"] = m_param.nSessionId;
    m_strText = DuzADE::Json::WriteText(root);
    len = static_cast<int>(m_strText.size());
    return m_strText.c_str();
}

bool CReqCommDevice::Deserialize(const char* text, int size, __COMMDEV_OUT_GET_EXTERNDATA& out)
{
    DuzADE::Json::Value root;
    if (!text || size <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(size)), root) ||
        !root.isObject())
        return false;
    if (jsonread::has(root, "result")) m_bResult = jsonread::toBool(root["result"]);
    const DuzADE::Json::Value& params = root["params"];
    if (!jsonread::has(params, "data") || params["data"].isNull()) return true;
    const std::string compact = DuzADE::Json::WriteText(params);
    const size_t length = std::min(compact.size(), sizeof out.szData - 1);
    memset(out.szData, 0, sizeof out.szData);
    memcpy(out.szData, compact.data(), length);
    out.dwSize = sizeof out;
    return true;
}
