#include "status/StorageServiceRequests.h"

#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"
#include "CheckedJson.h"

using namespace statusjson;

namespace {

const char* const kTargetStates[] = {"", "Connected", "Not Connected", "Connect Failed", "Authentication Failed",
                                     "Connect Timeout", "NotExist"};

} // namespace

char* CReqStorageMgrInstance::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = "storage.factory.instance";
    root["session"] = m_nSession;
    root["id"] = m_nId;
    const std::string text = DuzADE::Json::WriteText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

int CReqStorageMgrInstance::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) m_nObject = CheckedJson::UIntOr(result);
    return m_nObject != 0 ? 0 : deviceError(root);
}

char* CReqStorageMgrRelease::Serialize(int& len)
{
    return writeEnvelope(m_pszMethod, DuzADE::Json::Value(), true, len);
}

int CReqStorageMgrRelease::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (CheckedJson::BoolOr(result)) {
        m_nRespondType = 1;
        return 0;
    }
    if (result.isNull() && m_nRespondType != 0) return 0;
    return deviceError(root);
}

void CReqStorageMgrAttachFileState::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ADDFILE_STATE& in,
                                                   long login, long attach)
{
    CUnsignedEnvelopeRequest::SetRequestInfo(param);
    m_in = in;
    m_lLogin = login;
    m_lAttach = attach;
}

char* CReqStorageMgrAttachFileState::Serialize(int& len)
{
    return writeEnvelope("storage.attachAddFileInfoState", DuzADE::Json::Value(), true, len);
}

int CReqStorageMgrAttachFileState::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) {
        // The device's error object is not consulted here.
        if (!CheckedJson::BoolOr(result)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
        m_nRespondType = 1;
        return m_nLastError;
    }
    if (CheckedJson::StringOrBoolText(root["method"]) != "client.notifyAddFileInfoState")
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& files = root["params"]["files"];
    if (!files.isArray()) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    // One record for the whole push: a member an element lacks keeps the
    // previous element's text.
    tagNET_CB_ADDFILE_STATE state{sizeof state, nullptr, nullptr};
    for (unsigned int i = 0; i < files.size(); ++i) {
        const DuzADE::Json::Value& file = files[i];
        if (file["fileName"].isString()) state.pszFileName = CheckedJson::TextPtr(file["fileName"]);
        if (file["state"].isString()) state.pszState = CheckedJson::TextPtr(file["state"]);
        if (!m_in.cbAddFileState) continue;
        m_nRespondType = 2;
        m_in.cbAddFileState(m_lLogin, m_lAttach, &state, static_cast<int>(sizeof state), m_in.dwUser);
    }
    return m_nLastError;
}

int CReqStorageTargetList::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_targets.clear();
    if (!CheckedJson::BoolOr(root["result"])) return deviceError(root);
    const DuzADE::Json::Value& targets = root["params"]["targets"];
    for (unsigned int i = 0; targets.isArray() && i < targets.size(); ++i) {
        const DuzADE::Json::Value& entry = targets[i];
        tagQX_ISCSI_TARGET target{};
        target.dwSize = sizeof target;
        readText(entry["Name"], target.szName);
        readText(entry["Address"], target.szAddress);
        if (m_bAll) {
            target.nPort = static_cast<int>(CheckedJson::UIntOr(entry["Port"]));
            readText(entry["UserName"], target.szUser);
            const std::string status = CheckedJson::StringOrBoolText(entry["Status"]);
            for (int s = 1; s < 7; ++s)
                if (status == kTargetStates[s]) {
                    target.nStatus = s;
                    break;
                }
        } else {
            target.nPort = CheckedJson::IntOr(entry["Port"]);
        }
        m_targets.push_back(target);
    }
    return 0;
}

void CReqStorageGetISCSITargets::SetRequestInfo(const tagReqPublicParam& param, const char* address, int port,
                                                const char* user, const char* password)
{
    CUnsignedEnvelopeRequest::SetRequestInfo(param);
    m_pszAddress = address;
    m_nPort = port;
    m_pszUser = user;
    m_pszPassword = password;
}

char* CReqStorageGetISCSITargets::Serialize(int& len)
{
    len = 0;
    if (!m_pszAddress || !*m_pszAddress) return nullptr;
    DuzADE::Json::Value params;
    SetJsonString(params["Address"], m_pszAddress, true);
    params["Port"] = m_nPort;
    SetJsonString(params["UserName"], m_pszUser ? m_pszUser : "", true);
    SetJsonString(params["Password"], m_pszPassword ? m_pszPassword : "", true);
    return writeEnvelope("storage.getiSCSITargets", params, true, len);
}

char* CReqStorageGetISCSITargetsAll::Serialize(int& len)
{
    return writeEnvelope("storage.getiSCSITargetsAll", DuzADE::Json::Value(), true, len);
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

bool InterfaceParamConvert(const tagNET_IN_ADDFILE_STATE* source, tagNET_IN_ADDFILE_STATE* destination)
{
    using T = tagNET_IN_ADDFILE_STATE;
    static const VersionedMember members[] = {MEMBER(T, cbAddFileState, false), MEMBER(T, dwUser, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_ADDFILE_STATE* source, tagNET_OUT_ADDFILE_STATE* destination)
{
    return source && destination && source->dwSize && destination->dwSize;
}

bool InterfaceParamConvert(const tagQX_IN_ISCSI_TARGETS* source, tagQX_IN_ISCSI_TARGETS* destination)
{
    using T = tagQX_IN_ISCSI_TARGETS;
    static const VersionedMember members[] = {MEMBER(T, pszAddress, false), MEMBER(T, nPort, false),
                                              MEMBER(T, pszUserName, false), MEMBER(T, pszPassword, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_ISCSI_TARGETS* source, tagQX_OUT_ISCSI_TARGETS* destination)
{
    using T = tagQX_OUT_ISCSI_TARGETS;
    static const VersionedMember members[] = {MEMBER(T, pstuTargets, false), MEMBER(T, nMaxCount, false),
                                              MEMBER(T, nRetCount, false)};
    return copyVersionedChecked(source, destination, members);
}

#undef MEMBER
