#include "manager/Ipdu.h"

#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerLog.h"
#include "qxdvr/ParseErrorCode.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

char* IREQ::Serialize(int& len)
{
    len = 0;
    DuzADE::Json::Value root;
    if (!OnSerialize(root)) return nullptr;
    // The envelope goes in after the hook, so the hook cannot change it.
    root["method"] = m_strMethod;
    root["session"] = static_cast<unsigned int>(m_nSession);
    root["id"] = static_cast<unsigned int>(m_nId);
    if (m_nObject) root["object"] = m_nObject;
    if (!root.isMember("params")) root["params"] = ::Json::Value();
    if (!m_strTarget.empty()) root["target"] = m_strTarget;
    const std::string text = DuzADE::Json::WriteFastText(root);
    len = static_cast<int>(text.size());
    auto* out = new (std::nothrow) char[text.size() + 1];
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

int IREQ::Deserialize(const char* text, int len)
{
    if (!text) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003006), "pBuf=%p, nLen=%d", static_cast<const void*>(text), len);
        return CLIENT_ERR_BAD_REPLY;
    }
    // Bounded by the length given: a reply buffer need not end in a zero.
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, length, root)) return CLIENT_ERR_BAD_REPLY;
    const DuzADE::Json::Value& result = root["result"];
    // Only an integer type counts (not a boolean, not a real); read as
    // unsigned, whatever its range.
    if (result.type() == ::Json::intValue)
        m_nObject = static_cast<unsigned int>(CheckedJson::Int64Or(result));
    else if (result.type() == ::Json::uintValue)
        m_nObject = static_cast<unsigned int>(CheckedJson::UInt64Or(result));
    int code = OnDeserialize(root) ? 0 : CLIENT_ERR_BAD_REPLY;
    if (result.isBool() && !CheckedJson::BoolOr(result)) code = static_cast<int>(ParseErrorCode(root));
    return code;
}
