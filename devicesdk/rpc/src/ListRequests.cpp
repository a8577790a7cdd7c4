#include "rpc/ListRequests.h"

#include <cstring>
#include <new>

#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

namespace {

void appendTexts(const DuzADE::Json::Value& list, std::list<std::string>& names)
{
    for (unsigned int i = 0; list.isArray() && i < list.size(); ++i) names.push_back(CheckedJson::StringOrBoolText(list[i]));
}

bool readReply(const char* text, int len, DuzADE::Json::Value& root)
{
    if (!text) return false;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    return DuzADE::Json::ReadText(text, length, root);
}

char* ownText(const DuzADE::Json::Value& root, int& len)
{
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

} // namespace

bool CReqSystemListMethod::OnDeserialize(const DuzADE::Json::Value& root)
{
    names.clear();
    if (!CheckedJson::BoolOr(root["result"])) return false;
    appendTexts(root["params"]["method"], names);
    return true;
}

int CReqSystemListService::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!CheckedJson::BoolOr(root["result"])) return static_cast<int>(ParseErrorCode(root));
    appendTexts(root["params"]["service"], names);
    return 0;
}

bool CReqSystemSupportTargetListMethod::OnDeserialize(const DuzADE::Json::Value& root)
{
    names.clear();
    const DuzADE::Json::Value& list = root["params"]["list"];
    if (!CheckedJson::BoolOr(root["result"]) || !list.isArray()) return false;
    appendTexts(list, names);
    return true;
}

char* CReqSystemInstance::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = GetMethod();
    root["session"] = static_cast<unsigned int>(m_nSession);
    root["id"] = static_cast<unsigned int>(m_nId);
    return ownText(root, len);
}

int CReqSystemInstance::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_nObject = CheckedJson::UIntOr(root["result"]);
    return m_nObject != 0 ? 0 : static_cast<int>(ParseErrorCode(root));
}

char* CReqSystemDestroy::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = GetMethod();
    root["session"] = static_cast<unsigned int>(m_nSession);
    root["id"] = static_cast<unsigned int>(m_nId);
    root["object"] = m_nObject;
    return ownText(root, len);
}

int CReqSystemDestroy::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_bResult = CheckedJson::BoolOr(root["result"]);
    return m_bResult ? 0 : static_cast<int>(ParseErrorCode(root));
}
