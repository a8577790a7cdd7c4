#include "ReqFileReader.h"

#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

CReqFileReader::CReqFileReader()
{
    m_nRespondType = -1;
    m_nResult = 0xFFFFFFFF;
}

char* CReqFileReader::Serialize(int&) { return nullptr; }

int CReqFileReader::Deserialize(const char* text, int len)
{
    if (m_nSubType != kOperation || !text || len < 0) return 0;
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, static_cast<size_t>(len), root)) return 0;
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) {
        m_nRespondType = 0;
        m_nResult = jsonread::truthy(result) ? 1 : 0;
        if (m_nResult == 1) {
            m_nPort = CheckedJson::UIntOr(root["params"]["port"]);
            m_strAuthInfo = CheckedJson::StringOrBoolText(root["params"]["authInfo"]);
        }
        return 1;
    }
    const DuzADE::Json::Value& method = root["method"];
    if (strcasecmp(CheckedJson::TextOr(method).c_str(), "client.notifyMediaFileReaderStream") != 0) return 1;
    m_nRespondType = 1;
    const DuzADE::Json::Value& process = root["params"]["process"];
    if (!process["Type"].isNull()) m_nProcessType = CheckedJson::IntOr(process["Type"]);
    if (!process["Position"].isNull()) m_nPosition = CheckedJson::IntOr(process["Position"]);
    if (process["filePath"].isString()) m_strFilePath = ConvertUtf8ToAnsi(CheckedJson::TextOr(process["filePath"]));
    CheckedJson::ToWhole(process["Length"], m_nLength);
    CheckedJson::ToWhole(process["ConditionID"], m_nConditionID);
    return 1;
}
