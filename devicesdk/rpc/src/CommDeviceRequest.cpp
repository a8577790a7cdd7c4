#include "rpc/CommDeviceRequest.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"

char* CReqCommDevice::Serialize(int& len)
{
    DuzADE::Json::Value root;
    if (m_nRequestType == 0) root["method"] = "devComm.getExternalData";
    root["params"] = DuzADE::Json::Value();
    root["object"] = m_nObject;
    root["id"] = static_cast<uint32_t>(m_nRequestId);
    root["session"] = m_nSession;
    m_strRequest = DuzADE::Json::WriteText(root);
    len = static_cast<int>(m_strRequest.size());
    return &m_strRequest[0];
}

int CReqCommDevice::Deserialize(const char* text, int len)
{
    if (m_nRequestType != 0) return 0;
    DuzADE::Json::Value root;
    if (!text || len <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) ||
        !root.isObject())
        return 0;
    if (CheckedJson::Has(root, "result") && !root["result"].isNull()) {
        m_nRespondType = 0;
        m_nResult = jsonread::truthy(root["result"]) ? 1 : 0;
        m_nLastError = m_nResult ? 0 : static_cast<int>(ParseErrorCode(root));
    }
    if (!m_pOut) return 1;
    m_pOut->dwSize = sizeof *m_pOut;
    const DuzADE::Json::Value& params = root["params"];
    if (!CheckedJson::Has(params, "data") || params["data"].isNull()) return 1;
    const std::string compact = DuzADE::Json::WriteText(params);
    const size_t length = std::min(compact.size(), sizeof m_pOut->szData - 1);
    memset(m_pOut->szData, 0, sizeof m_pOut->szData);
    memcpy(m_pOut->szData, compact.data(), length);
    return 1;
}
