#include "storage/BurnerDeviceRequests.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "storage/BurnSessionRequests.h"

#include "SubscriptionReply.h"
#include "CheckedJson.h"

namespace {
const char* const kUploadStates[] = {"", "start", "busy", "error"};

char* newText(const std::string& text, int& len)
{
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

bool readReply(const char* text, int len, DuzADE::Json::Value& root)
{
    return text && len >= 0 && DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root);
}

// A text member cut to `size` - 1 characters, zero-filled.
void putText(char* out, size_t size, const std::string& text)
{
    memset(out, 0, size);
    strncpy(out, text.c_str(), size - 1);
}

int mapped(const DuzADE::Json::Value& root) { return static_cast<int>(ParseErrorCode(root)); }

} // namespace

void CReqDevBurnerBase::SetRequestInfo(const tagReqPublicParam& param)
{
    m_nSession = static_cast<unsigned int>(param.nSessionId);
    m_nId = static_cast<unsigned int>(param.nRequestId);
    m_nObject = param.nObjectId;
}

char* CReqDevBurnerBase::writeEnvelope(const char* method, const DuzADE::Json::Value& params, bool withObject,
                                       int& len) const
{
    DuzADE::Json::Value root;
    root["session"] = m_nSession;
    root["id"] = m_nId;
    if (withObject) root["object"] = m_nObject;
    root["method"] = method;
    root["params"] = params;
    return newText(DuzADE::Json::WriteFastText(root), len);
}

int CReqDevBurnerBase::readFlag(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) m_nRespondType = jsonread::truthy(result) ? 1 : 0;
    return m_nRespondType ? 0 : mapped(root);
}

void CReqDevBurnerinstance::SetRequestInfo(const tagReqPublicParam& param, const char* burnerName)
{
    CReqDevBurnerBase::SetRequestInfo(param);
    m_bNamed = burnerName != nullptr;
    m_strName = burnerName ? burnerName : "";
}

char* CReqDevBurnerinstance::Serialize(int& len)
{
    DuzADE::Json::Value params;
    params["name"] = m_bNamed ? DuzADE::Json::Value(m_strName) : DuzADE::Json::Value();
    return writeEnvelope("DevBurner.factory.instance", params, false, len);
}

int CReqDevBurnerinstance::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value parsed;
    if (!readReply(text, len, parsed)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& root = parsed;
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) m_nObject = CheckedJson::UIntOr(result);
    return m_nObject != 0 ? 0 : mapped(root);
}

char* CReqDevBurnerControlDoor::Serialize(int& len)
{
    return writeEnvelope(m_pMethod ? m_pMethod : "", DuzADE::Json::Value(), true, len);
}

int CReqDevBurnerControlDoor::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value parsed;
    if (!readReply(text, len, parsed)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& root = parsed;
    return readFlag(root);
}

void CReqDevBurnerIsEjected::SetRequestInfo(const tagReqPublicParam& param, tagNET_DEVSTATE_BURNERDOOR* door)
{
    CReqDevBurnerBase::SetRequestInfo(param);
    m_pDoor = door;
}

int CReqDevBurnerIsEjected::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value parsed;
    if (!readReply(text, len, parsed)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& root = parsed;
    const int result = readFlag(root);
    const DuzADE::Json::Value& ejected = root["params"]["isEjected"];
    if (result == 0 && m_pDoor && !ejected.isNull()) m_pDoor->bEjected = jsonread::truthy(ejected);
    return result;
}

void CReqDevBurnerGetDataCheck::SetRequestInfo(const tagReqPublicParam& param, tagNET_DEVSTATE_DATA_CHECK* check)
{
    CReqDevBurnerBase::SetRequestInfo(param);
    m_pCheck = check;
}

int CReqDevBurnerGetDataCheck::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    DuzADE::Json::Value parsed;
    if (!readReply(text, len, parsed)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& root = parsed;
    const DuzADE::Json::Value& result = root["result"];
    if (result.isNull()) return 0;
    m_nRespondType = jsonread::truthy(result) ? 1 : 0;
    if (!m_nRespondType) m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    tagNET_DEVSTATE_DATA_CHECK read;
    memset(&read, 0, sizeof read);
    read.dwSize = sizeof read;
    const DuzADE::Json::Value& params = root["params"];
    if (params["state"].isString()) putText(read.szState, sizeof read.szState, CheckedJson::TextOr(params["state"]));
    if (!params["Percent"].isNull()) read.nPercent = CheckedJson::IntOr(params["Percent"]);
    if (m_pCheck) {
        // The caller's burner name stays as the caller set it.
        read.szBurnerName = m_pCheck->szBurnerName;
        read.dwSize = m_pCheck->dwSize;
        InterfaceParamConvert(&read, m_pCheck);
    }
    return m_nLastError;
}

void CReqDevBurnerAttach::memsetInput()
{
    memset(&m_stuIn, 0, sizeof m_stuIn);
    m_stuIn.dwSize = sizeof m_stuIn;
}

void CReqDevBurnerAttach::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTACH_STATE& in,
                                         long loginHandle, long attachHandle)
{
    IREQ::SetRequestInfo(param);
    memsetInput();
    InterfaceParamConvert(&in, &m_stuIn);
    m_lLogin = loginHandle;
    m_lAttach = attachHandle;
}

char* CReqDevBurnerAttach::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["session"] = static_cast<unsigned int>(m_nSession);
    root["id"] = static_cast<unsigned int>(m_nId);
    root["object"] = m_nObject;
    root["method"] = "DevBurner.attach";
    root["params"] = DuzADE::Json::Value();
    return newText(DuzADE::Json::WriteFastText(root), len);
}

int CReqDevBurnerAttach::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value parsed;
    if (!burnsub::IsPush(*this, text, len, "client.notifyBurnState", parsed)) return m_nLastError;
    const DuzADE::Json::Value& root = parsed;
    const DuzADE::Json::Value& params = root["params"];
    const DuzADE::Json::Value& info = params["info"];
    // The texts live until the callback returns.
    const std::string type = CheckedJson::StringOrBoolText(params["type"]);
    const std::string file = CheckedJson::StringOrBoolText(info["filename"]);
    const std::string name = CheckedJson::StringOrBoolText(info["name"]);
    tagNET_CB_BURNSTATE state;
    memset(&state, 0, sizeof state);
    state.dwSize = sizeof state;
    if (!params["type"].isNull()) state.szType = type.c_str();
    if (!info["filename"].isNull()) state.szFileName = file.c_str();
    if (!info["name"].isNull()) state.szDeviceName = name.c_str();
    state.dwTotalSpace = CheckedJson::UIntOr(info["totalSpace"]);
    state.dwRemainSpace = CheckedJson::UIntOr(info["remainSpace"]);
    state.nRemainTime = CheckedJson::Has(info, "remaintime") ? CheckedJson::IntOr(info["remaintime"]) : -1;
    if (m_stuIn.cbAttachState) {
        m_nRespondType = 2;
        m_stuIn.cbAttachState(m_lLogin, m_lAttach, &state, sizeof state, m_stuIn.dwUser);
    }
    return m_nLastError;
}

void CReqDevBurner::SetRequestInfo(const tagReqPublicParam& param, int64_t fileLength,
                                   const tagNET_IN_FILEBURNED_START* in, tagNET_OUT_FILEBURNED_START* out)
{
    CReqDevBurnerBase::SetRequestInfo(param);
    m_nFileLength = fileLength;
    m_pIn = in;
    m_pOut = out;
}

char* CReqDevBurner::Serialize(int& len)
{
    len = 0;
    if (!m_pIn || !m_pIn->szMode) return nullptr;
    std::string name;
    if (const char* slash = m_pIn->szFileName ? strrchr(m_pIn->szFileName, '\\') : nullptr)
        name.assign(slash + 1, strnlen(slash + 1, 1023));
    DuzADE::Json::Value params;
    params["mode"] = m_pIn->szMode;
    SetJsonString(params["filename"], name.c_str(), true);
    params["filelength"] = static_cast<DuzADE::Json::UInt64>(m_nFileLength > 0 ? m_nFileLength : 0);
    return writeEnvelope("DevBurner.fileUploadStart", params, true, len);
}

int CReqDevBurner::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value parsed;
    if (!readReply(text, len, parsed)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& root = parsed;
    const int result = readFlag(root);
    const DuzADE::Json::Value& state = root["params"]["state"];
    if (result == 0 && m_pOut && !state.isNull())
        putText(m_pOut->szState, sizeof m_pOut->szState, CheckedJson::StringOrBoolText(state));
    return result;
}

CReqDevBurnerUpload::CReqDevBurnerUpload() : m_pBuffer(new (std::nothrow) unsigned char[kChunkBytes + 8]()) {}

unsigned char* CReqDevBurnerUpload::ReadData(FILE* file, int64_t fileLength, int64_t& offset)
{
    if (!file || !m_pBuffer || offset < 0 || fileLength < offset) return nullptr;
    m_nChunkLength = 0;
    memset(m_pBuffer.get(), 0, kChunkBytes);
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0) return nullptr;
    // Never past the length the upload announced, even when the file grew.
    const size_t want = static_cast<size_t>(std::min<int64_t>(kChunkBytes, fileLength - offset));
    m_nChunkLength = static_cast<unsigned int>(want ? fread(m_pBuffer.get(), 1, want, file) : 0);
    if (m_nChunkLength == 0) return nullptr;
    offset += m_nChunkLength;
    return m_pBuffer.get();
}

char* CReqDevBurnerUpload::Serialize(int& len)
{
    DuzADE::Json::Value params;
    params["length"] = m_nChunkLength;
    return writeEnvelope("DevBurner.fileUpload", params, true, len);
}

int CReqDevBurnerUpload::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value parsed;
    if (!readReply(text, len, parsed)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& root = parsed;
    m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    m_nUploadState = kStateNone;
    const DuzADE::Json::Value& state = root["params"]["state"];
    if (!CheckedJson::TextOr(state).empty()) {
        const auto* end = std::end(kUploadStates);
        const auto* row = std::find(std::begin(kUploadStates), end, CheckedJson::TextOr(state));
        if (row != end) m_nUploadState = static_cast<int>(row - std::begin(kUploadStates));
    }
    return m_nRespondType ? 0 : mapped(root);
}

bool InterfaceParamConvert(const tagNET_OUT_ATTACH_STATE* source, tagNET_OUT_ATTACH_STATE* destination)
{
    return source && destination && source->dwSize != 0 && destination->dwSize != 0;
}
bool InterfaceParamConvert(const tagNET_DEVSTATE_BURNERDOOR* source, tagNET_DEVSTATE_BURNERDOOR* destination)
{
    using D = tagNET_DEVSTATE_BURNERDOOR;
    return PackedCopy(source, destination, &D::szBurnerName, &D::bEjected);
}
bool InterfaceParamConvert(const tagNET_CTRL_BURNERDOOR* source, tagNET_CTRL_BURNERDOOR* destination)
{
    using D = tagNET_CTRL_BURNERDOOR;
    return PackedCopy(source, destination, &D::szBurnerName, &D::bResult, &D::bSafeEject);
}
bool InterfaceParamConvert(const tagNET_DEVSTATE_DATA_CHECK* source, tagNET_DEVSTATE_DATA_CHECK* destination)
{
    using D = tagNET_DEVSTATE_DATA_CHECK;
    return PackedCopy(source, destination, &D::szBurnerName, &D::szState, &D::nPercent);
}
bool InterfaceParamConvert(const tagNET_OUT_FILEBURNED_START* source, tagNET_OUT_FILEBURNED_START* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}
