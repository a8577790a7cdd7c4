#include "storage/ReqRecordUpdaterAttach.h"

#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

namespace {

using Value = DuzADE::Json::Value;

// The subscription's mark on the device: the callback's low 32 bits.
int procOf(fRecordUpdaterCallBack callback)
{
    return static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(callback)));
}

// The whole request in the compact form, in a new text one byte longer.
char* envelope(const char* method, unsigned int session, unsigned int id, unsigned int object,
               fRecordUpdaterCallBack callback, int& len)
{
    Value root;
    root["id"] = id;
    root["object"] = object;
    root["method"] = method;
    root["params"]["proc"] = procOf(callback);
    root["session"] = session;
    const std::string text = DuzADE::Json::WriteFastText(root);
    auto* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// Bounded by the length given: a receive buffer need not end in a zero.
bool parse(const char* text, int len, Value& root)
{
    if (!text) return false;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    return DuzADE::Json::ReadText(text, length, root);
}

// An array gives its first 128 numbers; a lone value counts as one entry.
void readChanges(const Value& changes, int& count, int (&numbers)[kMaxRecordChanges])
{
    if (changes.isNull()) return;
    if (!changes.isArray()) {
        count = 1;
        numbers[0] = CheckedJson::IntOr(changes);
        return;
    }
    const unsigned int n = changes.size();
    count = static_cast<int>(n < kMaxRecordChanges ? n : kMaxRecordChanges);
    for (int i = 0; i < count; ++i) numbers[i] = CheckedJson::IntOr(changes[i]);
}

} // namespace

bool InterfaceParamConvert(const tagNET_IN_RECORDUPDATER_DATA* source, tagNET_IN_RECORDUPDATER_DATA* destination)
{
    using D = tagNET_IN_RECORDUPDATER_DATA;
    return PackedCopy(source, destination, &D::emType, &D::cbRecordUpdater, &D::dwUser);
}

CReqRecordUpdaterAttach::CReqRecordUpdaterAttach() : IREQ("RecordUpdater.attach")
{
    memset(&m_stuIn, 0, sizeof m_stuIn);
    m_stuIn.dwSize = sizeof m_stuIn;
}

void CReqRecordUpdaterAttach::SetRequestInfo(const tagReqPublicParam& pub, const tagNET_IN_RECORDUPDATER_DATA& in,
                                             long loginHandle, long attachHandle)
{
    IREQ::SetRequestInfo(pub);
    m_nSessionId = static_cast<unsigned int>(pub.nSessionId);
    m_nRequestId = static_cast<unsigned int>(pub.nRequestId);
    m_nObjectId = pub.nObjectId;
    m_lLoginHandle = loginHandle;
    m_lAttachHandle = attachHandle;
    memset(&m_stuIn, 0, sizeof m_stuIn);
    m_stuIn.dwSize = sizeof m_stuIn;
    InterfaceParamConvert(&in, &m_stuIn);
}

char* CReqRecordUpdaterAttach::Serialize(int& len)
{
    return envelope(m_strMethod.c_str(), m_nSessionId, m_nRequestId, m_nObjectId, m_stuIn.cbRecordUpdater, len);
}

int CReqRecordUpdaterAttach::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    Value parsed;
    if (!parse(text, len, parsed) || !parsed.isObject()) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& root = parsed;
    if (root.isMember("result")) {
        // The reply, accepted or refused, is what a waiting attach wakes for.
        m_nRespondType = 1;
        const Value& result = root["result"];
        if (!(result.isBool() && CheckedJson::BoolOr(result))) m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
        return m_nLastError;
    }
    m_nRespondType = 2;
    const Value& method = root["method"];
    const Value& changes = root["params"]["changeRec"];
    if (CheckedJson::TextOr(method) != "client.notifyRecordChange" || changes.isNull())
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    tagNET_RECORDUPDATER_INFO info;
    memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    readChanges(changes["insert"], info.nInsertNum, info.anInsertRecNo);
    readChanges(changes["delete"], info.nDeleteNum, info.anDeleteRecNo);
    readChanges(changes["update"], info.nUpdateNum, info.anUpdateRecNo);
    if (m_stuIn.cbRecordUpdater)
        m_stuIn.cbRecordUpdater(m_lLoginHandle, m_lAttachHandle, &info, static_cast<int>(sizeof info), m_stuIn.dwUser);
    return m_nLastError;
}

void CReqRecordUpdaterDetach::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                             fRecordUpdaterCallBack callback)
{
    m_nSessionId = session;
    m_nRequestId = id;
    m_nObjectId = object;
    m_cbRecordUpdater = callback;
    IREQ::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
}

char* CReqRecordUpdaterDetach::Serialize(int& len)
{
    return envelope(m_strMethod.c_str(), m_nSessionId, m_nRequestId, m_nObjectId, m_cbRecordUpdater, len);
}

int CReqRecordUpdaterDetach::Deserialize(const char* text, int len)
{
    Value parsed;
    if (!parse(text, len, parsed) || !parsed.isObject()) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& root = parsed;
    const Value& result = root["result"];
    if (result.isBool() && CheckedJson::BoolOr(result)) {
        m_bDetached = true;
        return 0;
    }
    // A later text without "result" does not undo the device's yes.
    if (m_bDetached && !root.isMember("result")) return 0;
    return static_cast<int>(ParseErrorCode(root));
}
