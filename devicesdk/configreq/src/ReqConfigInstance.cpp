#include "configreq/ReqConfigInstance.h"

#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "devicesdk/SdkCodes.h"

namespace {

char* newText(const DuzADE::Json::Value& root, int& len)
{
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

bool parse(const char* text, DuzADE::Json::Value& root)
{
    return text && DuzADE::Json::ReadText(text, strlen(text), root);
}

} // namespace

char* CReqConfigInstance::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = "configManager.factory.instance";
    root["session"] = m_nSession;
    root["id"] = m_nId;
    return newText(root, len);
}

int CReqConfigInstance::Deserialize(const char* text, int)
{
    DuzADE::Json::Value root;
    if (!parse(text, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_nObject = CheckedJson::UIntOr(root["result"]);
    return m_nObject ? 0 : static_cast<int>(ParseErrorCode(root));
}

char* CReqConfigDestroy::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = "configManager.destroy";
    root["session"] = m_nSession;
    root["id"] = m_nId;
    root["object"] = m_nObject;
    return newText(root, len);
}

int CReqConfigDestroy::Deserialize(const char* text, int)
{
    DuzADE::Json::Value root;
    if (!parse(text, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_bResult = jsonread::truthy(root["result"]);
    return m_bResult ? 0 : static_cast<int>(ParseErrorCode(root));
}

bool CReqConfigInstanceNew::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_nObject = CheckedJson::UIntOr(root["result"]);
    return m_nObject != 0;
}
