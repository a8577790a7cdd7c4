#include "events/ReqEventRestore.h"

#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {
const size_t kMostUuid = 35;

// A new zero-terminated copy of `text` for the caller, or null.
char* newText(const std::string& text, int& len)
{
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

std::string uuidOf(const char* field) { return std::string(field, strnlen(field, kMostUuid)); }

} // namespace

void CReqEventRestoreAttach::SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_ATTACH_EVENT_RESTORE& in)
{
    CRequest::SetRequestInfo(header);
    m_stuIn = in;
}

char* CReqEventRestoreAttach::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["id"] = static_cast<unsigned int>(m_nRequestId);
    root["method"] = "EventRestore.attach";
    root["session"] = m_nSession;
    root["params"]["UUID"] = uuidOf(m_stuIn.szUUID);
    root["params"]["proc"] = m_nSession;
    return newText(DuzADE::Json::WriteText(root) + "\n", len);
}

int CReqEventRestoreAttach::Deserialize(const char* text, int len, int binLen)
{
    m_nLastError = 0;
    DuzADE::Json::Value root;
    if (!text || len < 0 || !DuzADE::Json::ReadText(text, strlen(text), root))
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (result.isNull()) {
        m_nRespondType = 1;
        const DuzADE::Json::Value& method = root["method"];
        const DuzADE::Json::Value& event = root["params"]["event"];
        if (CheckedJson::TextOr(method) != "client.notifyEventRestore" || event.isNull())
            return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
        auto* entry = new (std::nothrow) __EVENT_DATA{};
        if (!entry) return m_nLastError = static_cast<int>(0x90000002);
        unsigned char* bin = binLen > 0 ? reinterpret_cast<unsigned char*>(const_cast<char*>(text)) + len : nullptr;
        if (ParseEventInfo(event, *entry, bin, bin ? binLen : 0))
            AddEventData(entry);
        else
            delete entry;
        return 0;
    }
    if (!jsonread::truthy(result)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_nRespondType = 0;
    m_nResult = 1;
    m_nSID = CheckedJson::UIntOr(root["params"]["SID"]);
    return 0;
}

void CReqEventRestoreDetach::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                            unsigned int subscription)
{
    m_nSession = session;
    m_nId = id;
    m_nObject = object;
    m_nSID = subscription;
}

void CReqEventRestoreDetach::setUUID(const char* uuid)
{
    if (!uuid) return;
    memset(m_szUUID, 0, sizeof m_szUUID);
    strncpy(m_szUUID, uuid, kMostUuid);
}

char* CReqEventRestoreDetach::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["id"] = m_nId;
    root["method"] = "EventRestore.detach";
    root["session"] = m_nSession;
    root["params"]["proc"] = m_nSession;
    root["params"]["UUID"] = uuidOf(m_szUUID);
    return newText(DuzADE::Json::WriteText(root) + "\n", len);
}

int CReqEventRestoreDetach::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!text || len < 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!root["result"].isNull()) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    return m_nRespondType == 0 ? static_cast<int>(ParseErrorCode(root)) : 0;
}

void CReqEventRestoreAck::SetRequestInfo(const tagReqPublicParam& header, const _tagNET_EVENTRESTORE_ACK& ack)
{
    IREQ::SetRequestInfo(header);
    m_stuAck = ack;
}

bool CReqEventRestoreAck::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["UUID"] = uuidOf(m_stuAck.szUUID);
    root["params"]["ACK"] = static_cast<unsigned int>(m_stuAck.nACK);
    return true;
}

bool CReqEventRestoreAck::OnDeserialize(const DuzADE::Json::Value& root)
{
    return jsonread::truthy(root["result"]);
}
