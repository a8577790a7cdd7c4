#include "rpc/TrafficSnapPdu.h"

#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

using DuzADE::Json::Value;

char* CTrafficSnapPdu::writeEnvelope(const char* method, const Value* params, bool withObject, int& len) const
{
    if (withObject) return NewObjectRequestText(method, m_nSession, m_nId, m_nObject, params, len);
    len = 0;
    Value root;
    root["method"] = method;
    root["session"] = m_nSession;
    root["id"] = m_nId;
    if (params) root["params"] = *params;
    return NewRequestText(root, len);
}

char* NewObjectRequestText(const char* method, unsigned int session, unsigned int id, unsigned int object,
                           const Value* params, int& len)
{
    len = 0;
    Value root;
    root["method"] = method;
    root["session"] = session;
    root["id"] = id;
    root["object"] = object;
    if (params) root["params"] = *params;
    return NewRequestText(root, len);
}

char* NewRequestText(const Value& root, int& len)
{
    len = 0;
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    if (!out) return nullptr;
    memcpy(out, text.c_str(), text.size() + 1);
    len = static_cast<int>(text.size());
    return out;
}

bool CTrafficSnapPdu::readMessage(const char* text, int len, Value& root) const
{
    if (!text || len <= 0) return false;
    // A push carries binary data behind its JSON text: only the text is parsed.
    const int json = m_nJsonLength > 0 && m_nJsonLength <= len ? m_nJsonLength : len;
    return DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(json)), root) && root.isObject();
}

int CTrafficSnapPdu::readOutcome(const char* text, int len)
{
    Value root;
    if (!readMessage(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::Has(root, "result")) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    return m_nRespondType ? 0 : static_cast<int>(ParseErrorCode(root));
}

int CTrafficSnapPdu::readAttachMessage(const char* text, int len, const char* notice, Value& root)
{
    m_nLastError = 0;
    if (!readMessage(text, len, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (root.isMember("result")) {
        m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
        return m_nRespondType ? 0 : (m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY));
    }
    const Value& method = root["method"];
    if (!method.isString() || CheckedJson::TextOr(method) != notice)
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return kPush;
}

char* CReqTrafficSnapInstance::Serialize(int& len)
{
    Value params;
    params["channel"] = m_nChannel;
    return writeEnvelope("trafficSnap.factory.instance", &params, false, len);
}

int CReqTrafficSnapInstance::Deserialize(const char* text, int len)
{
    Value root;
    if (!readMessage(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::Has(root, "result") && !root["result"].isNull()) m_nObject = CheckedJson::UIntOr(root["result"]);
    return m_nObject ? 0 : static_cast<int>(ParseErrorCode(root));
}

CReqTrafficSnapDestroy::CReqTrafficSnapDestroy(unsigned int session, unsigned int id, unsigned int object)
    : CTrafficSnapPdu(session, id, object)
{
}

char* CReqTrafficSnapDestroy::Serialize(int& len)
{
    const Value null;
    return writeEnvelope("trafficSnap.destroy", &null, true, len);
}
