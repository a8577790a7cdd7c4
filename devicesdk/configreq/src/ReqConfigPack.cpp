#include "configreq/ReqConfigPack.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

int CReqConfigPackExport::Deserialize(const char* text, int total)
{
    if (!m_pBuffer) return -1;
    if (!text || total <= 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    // The JSON text ends at its terminator, never past the reply.
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(total)), root))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (result.isBool() && !CheckedJson::BoolOr(result)) return static_cast<int>(ParseErrorCode(root));
    const int length = CheckedJson::IntOr(root["params"]["length"]);
    m_nPackLength = length;
    if (length < 0 || total - length - 1 < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (length > m_nCapacity) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    memcpy(m_pBuffer, text + (total - length - 1), static_cast<size_t>(length));
    return 0;
}

bool CReqConfigPackImport::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["length"] = m_nLength;
    return true;
}
