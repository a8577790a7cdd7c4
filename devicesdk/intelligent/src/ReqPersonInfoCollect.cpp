// The person-information attach and detach texts, the attach reply and the
// collected persons pushed on the kept channel.
#include "intelligent/ReqPersonInfoCollect.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "PushDelivery.h"
#include "intelligent/ReqTrafficSnap.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

char* writeRequest(const tagReqPublicParam& param, const char* method, const Value& params, int& len)
{
    Value root;
    root["session"] = static_cast<unsigned int>(param.nSessionId);
    root["id"] = static_cast<unsigned int>(param.nRequestId);
    root["object"] = param.nObjectId;
    root["method"] = method;
    root["params"] = params;
    return NewRequestText(root, len);
}

// The JSON text at the start of a message; a push carries binary data behind it.
bool readJson(const char* text, int len, int jsonLength, Value& root)
{
    if (!text || len <= 0) return false;
    const int json = jsonLength > 0 && jsonLength <= len ? jsonLength : len;
    return DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(json)), root) && root.isObject();
}

void fillPerson(const Value& params, tagNET_PERSON_COLLECT_INFO& person)
{
    person.nSID = CheckedJson::UIntOr(CheckedJson::Member(params, "SID"));
    const Value& info = CheckedJson::Member(params, "info");
    person.nPicLength = CheckedJson::UIntOr(CheckedJson::Member(info, "PicLength"));
    readFixedText(CheckedJson::Member(info, "UserID"), person.szUserID);
    const Value& faces = CheckedJson::Member(info, "FaceData");
    const int faceCount = faces.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(faces.size(), 20)) : 0;
    person.nFaceDataNum = faceCount;
    for (int i = 0; i < faceCount; ++i) readFixedText(faces[static_cast<Value::ArrayIndex>(i)], person.szFaceData[i]);
    readFixedText(CheckedJson::Member(info, "Password"), person.szPassword);
    readFixedText(CheckedJson::Member(info, "CardNo"), person.szCardNo);
    // The card name is the value's styled text (quotes and line break
    // included), as devices and their clients have always exchanged it.
    if (CheckedJson::Has(info, "CardName")) {
        const std::string styled = info["CardName"].toStyledString();
        strncpy(person.szCardName, styled.c_str(), sizeof person.szCardName - 1);
    }
    const Value& prints = CheckedJson::Member(info, "FingerprintInfo");
    const int printCount = prints.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(prints.size(), 10)) : 0;
    person.nFingerprintNum = printCount;
    for (int i = 0; i < printCount; ++i) {
        const Value& print = prints[static_cast<Value::ArrayIndex>(i)];
        readFixedText(CheckedJson::Member(print, "FingerprintData"), person.stuFingerprints[i].szFingerprintData);
        person.stuFingerprints[i].nIndex = CheckedJson::UIntOr(CheckedJson::Member(print, "Index"));
    }
}

} // namespace

void CAttachPersonInfoCollect::SetRequestInfo(long login, const tagReqPublicParam& param,
                                              const tagNET_IN_ATTACH_PERSONINFOCOLLECT& in, long attachHandle)
{
    m_lLogin = login;
    m_param = param;
    m_callback = in.cbNotifyPersonInfo;
    m_user = in.dwUser;
    m_lAttachHandle = attachHandle;
}

char* CAttachPersonInfoCollect::Serialize(int& len)
{
    return writeRequest(m_param, "PersonInfoCollect.attach", Value(), len);
}

int CAttachPersonInfoCollect::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    Value root;
    if (!readJson(text, len, m_nJsonLength, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& result = root["result"];
    if (!result.isNull()) {
        m_nRespondType = jsonread::truthy(result) ? 1 : 0;
        const Value& sid = CheckedJson::Member(CheckedJson::Member(root, "params"), "SID");
        if (!m_nRespondType || sid.isNull()) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
        m_nSID = CheckedJson::UIntOr(sid);
        return 0;
    }
    const Value& method = root["method"];
    if (CheckedJson::TextOr(method) != "client.notifyPersonInfo")
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    // Some 66 KiB: never on the receive thread's stack.
    std::unique_ptr<tagNET_PERSON_COLLECT_INFO> person(new (std::nothrow) tagNET_PERSON_COLLECT_INFO());
    if (!person) return m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    fillPerson(root["params"], *person);
    if (m_callback) {
        // The picture handed on is what came behind the JSON text, whatever
        // length the push names.
        const int json = m_nJsonLength > 0 && m_nJsonLength <= len ? m_nJsonLength : len;
        m_nRespondType = 2;
        PushDelivery delivering(this);
        m_callback(m_lLogin, m_lAttachHandle, person.get(), const_cast<char*>(text) + json,
                   static_cast<uint32_t>(len - json), m_user, nullptr);
    }
    return 0;
}

char* CDetachPersonInfoCollect::Serialize(int& len)
{
    Value params;
    params["SID"] = m_nSID;
    return writeRequest(m_param, "PersonInfoCollect.detach", params, len);
}

int CDetachPersonInfoCollect::Deserialize(const char* text, int len)
{
    Value root;
    if (!readJson(text, len, m_nJsonLength, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!root["result"].isNull()) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    return m_nLastError = m_nRespondType ? 0 : static_cast<int>(ParseErrorCode(root));
}
