// Face groups, person types and the search-progress subscription: their
// "params", their replies and the progress pushes.
#include "intelligent/ReqFaceGroups.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "PushDelivery.h"
#include "intelligent/ReqTrafficSnap.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonValueTables.h"
#include "CheckedJson.h"
#include "ReplyResult.h"

using DuzADE::Json::Value;

namespace {

// At most `limit` characters of `text`, terminated, into the field.
template <size_t N>
void copyText(char (&field)[N], const char* text, size_t limit = N - 1)
{
    memset(field, 0, N);
    if (text) strncpy(field, text, std::min(limit, N - 1));
}

void packGroupIds(Value& array, const char (*ids)[64], int count)
{
    const int n = std::min(count, 128);
    for (int i = 0; i < n; ++i) packFixedText(array[static_cast<Value::ArrayIndex>(i)], ids[i]);
}

} // namespace

void CReqFaceGroupInfo::SetRequestInfo(const tagReqPublicParam& param, const tagNET_FACERECONGNITION_GROUP_INFO* group)
{
    IREQ::SetRequestInfo(param);
    if (group) m_group = *group;
}

void CReqFaceGroupInfo::SerializeGroupInfo(Value& value, const tagNET_FACERECONGNITION_GROUP_INFO* group)
{
    if (!group) return;
    packFixedText(value["GroupID"], group->szGroupId);
    packFixedText(value["GroupName"], group->szGroupName);
    packFixedText(value["GroupDetail"], group->szGroupRemarks);
    Value type;
    if (PacketFaceDBType(type, group->emFaceDBType)) value["GroupType"] = type;
}

bool CReqFaceGroupInfo::OnSerialize(Value& root)
{
    SerializeGroupInfo(root["params"]["group"], &m_group);
    return true;
}

bool CReqFaceGroupInfo::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

bool CReqAddFaceRecognitionGroup::OnDeserialize(const Value& root)
{
    const Value& id = CheckedJson::Member(CheckedJson::Member(root, "params"), "groupID");
    if (id.isString()) readFixedText(id, m_out.szGroupId);
    return ResultTrue(root);
}

void CReqDeleteFaceRecognitionGroup::SetRequestInfo(const tagReqPublicParam& param, const char* groupId)
{
    IREQ::SetRequestInfo(param);
    copyText(m_szGroupId, groupId);
}

bool CReqDeleteFaceRecognitionGroup::OnSerialize(Value& root)
{
    packFixedText(root["params"]["groupID"], m_szGroupId);
    return true;
}

bool CReqDeleteFaceRecognitionGroup::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

void CReqFindFaceRecognitionGroup::SetRequestInfo(const tagReqPublicParam& param, const char* groupId)
{
    IREQ::SetRequestInfo(param);
    copyText(m_szGroupId, groupId);
}

bool CReqFindFaceRecognitionGroup::OnSerialize(Value& root)
{
    packFixedText(root["params"]["groupID"], m_szGroupId);
    return true;
}

void CReqFindFaceRecognitionGroup::DeserializeGroupInfo(const Value& value, tagNET_FACERECONGNITION_GROUP_INFO& group)
{
    const Value& id = CheckedJson::Member(value, "groupID");
    if (id.isString()) readFixedText(id, group.szGroupId);
    const Value& name = CheckedJson::Member(value, "groupName");
    if (name.isString()) readFixedText(name, group.szGroupName);
    const Value& type = CheckedJson::Member(value, "groupType");
    if (type.isString()) {
        group.emFaceDBType = 0;
        ParseFaceDBType(type, group.emFaceDBType);
    }
    const Value& detail = CheckedJson::Member(value, "groupDetail");
    if (detail.isString()) GetJsonString(detail, group.szGroupRemarks, 64, true);
    const Value& size = CheckedJson::Member(value, "groupSize");
    CheckedJson::ToWhole(size, group.nGroupSize);
}

bool CReqFindFaceRecognitionGroup::OnDeserialize(const Value& root)
{
    const Value& list = CheckedJson::Member(CheckedJson::Member(root, "params"), "GroupList");
    if (list.isArray())
        for (Value::ArrayIndex i = 0; i < list.size(); ++i) {
            tagNET_FACERECONGNITION_GROUP_INFO group{};
            group.dwSize = sizeof group;
            DeserializeGroupInfo(list[i], group);
            m_groups.push_back(group);
        }
    return ResultTrue(root);
}

bool CReqSetFaceRecognitionGroup::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["channel"] = m_in.nChannelID;
    packGroupIds(params["groupID"], m_in.szGroupId, m_in.nGroupIdNum);
    if (params["groupID"].isNull()) params.removeMember("groupID");
    return true;
}

bool CReqSetFaceRecognitionGroup::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

void CReqFacePersonTypeEdit::SetRequestInfo(const tagReqPublicParam& param, const char* type, const char* newType)
{
    IREQ::SetRequestInfo(param);
    copyText(m_szType, type);
    m_bRename = newType != nullptr;
    copyText(m_szNewType, newType);
}

bool CReqFacePersonTypeEdit::OnSerialize(Value& root)
{
    Value& params = root["params"];
    packFixedText(params["Type"], m_szType);
    if (m_bRename) packFixedText(params["NewType"], m_szNewType);
    return true;
}

bool CReqFacePersonTypeEdit::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

bool CReqDeleteFaceRecognitionServerPersonType::OnDeserialize(const Value& root)
{
    const Value& code = CheckedJson::Member(CheckedJson::Member(root, "params"), "FailedCode");
    if (code.isString()) readFixedText(code, m_out.szFailedCode);
    return ResultTrue(root);
}

bool CReqGetFaceRecognitionServerPersonType::OnDeserialize(const Value& root)
{
    const Value& types = CheckedJson::Member(CheckedJson::Member(root, "params"), "Types");
    if (types.isArray()) {
        const int n = static_cast<int>(std::min<Value::ArrayIndex>(types.size(), 64));
        for (int i = 0; i < n; ++i) readFixedText(types[static_cast<Value::ArrayIndex>(i)], m_out.szTypes[i]);
        m_out.nTypeNum = n;
    }
    return ResultTrue(root);
}

void CReqFaceFindState::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FACE_FIND_STATE& in, long login,
                                       long attachHandle)
{
    IREQ::SetRequestInfo(param);
    m_nTokenNum = in.nTokenNum;
    m_pTokens = in.nTokens;
    m_callback = in.cbFaceFindState;
    m_user = in.dwUser;
    m_lLogin = login;
    m_lAttachHandle = attachHandle;
}

char* CReqFaceFindState::Serialize(int& len)
{
    Value root;
    root["id"] = static_cast<unsigned int>(m_nId);
    root["object"] = m_nObject;
    root["method"] = "faceRecognitionServer.attachFindState";
    root["session"] = static_cast<unsigned int>(m_nSession);
    Value& params = root["params"];
    params["proc"] = static_cast<unsigned int>(m_nSession);
    if (m_nTokenNum == 0 || (m_nTokenNum > 0 && !m_pTokens)) {
        params["tokens"] = Value();
    } else if (m_nTokenNum > 0) {
        Value& tokens = params["tokens"];
        for (int i = 0; i < m_nTokenNum; ++i) tokens.append(m_pTokens[i]);
    }
    return NewRequestText(root, len);
}

int CReqFaceFindState::Deserialize(const char* text, int len)
{
    Value root;
    const size_t length = len > 0 ? strnlen(text ? text : "", static_cast<size_t>(len)) : (text ? strlen(text) : 0);
    if (!text || !DuzADE::Json::ReadText(text, length, root))
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& result = CheckedJson::Member(root, "result");
    if (!result.isNull()) {
        m_nRespondType = jsonread::truthy(result) ? 1 : 0;
        return m_nLastError = m_nRespondType ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const Value& method = CheckedJson::Member(root, "method");
    if (CheckedJson::TextOr(method) != "client.notifyFaceFindState")
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_nLastError = 0;
    if (!m_callback) return 0;
    const Value& state = CheckedJson::Member(CheckedJson::Member(root, "params"), "state");
    const Value::ArrayIndex n = state.isArray() ? state.size() : 0;
    if (n == 0) return 0;
    std::unique_ptr<tagNET_FACE_FIND_STATE[]> entries(new (std::nothrow) tagNET_FACE_FIND_STATE[n]);
    if (!entries) return m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    for (Value::ArrayIndex i = 0; i < n; ++i) {
        const Value& entry = state[i];
        entries[i] = {sizeof(tagNET_FACE_FIND_STATE), CheckedJson::IntOr(CheckedJson::Member(entry, "Token")),
                      CheckedJson::IntOr(CheckedJson::Member(entry, "Progress")),
                      CheckedJson::IntOr(CheckedJson::Member(entry, "CurrentCount"))};
    }
    m_nRespondType = 2;
    PushDelivery delivering(this);
    m_callback(m_lLogin, m_lAttachHandle, entries.get(), static_cast<long>(n), m_user);
    return 0;
}
