#include <cstdint>
#include <cstring>

#include "configreq/ReqConfig.h"


#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {

const char* const kOptions[] = {"NeedRestart", "NeedReboot", "WriteFileError", "CapsNotSupport", "ValidateFailed"};
const int kMaxOptions = 32;
const char* const kConfigStreamTypes[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object"};
const int kMaxMulticastEntries = 256;

// Both inputs lead with their size and hold the name's pointer at byte 8.
const char* nameOf(const void* input)
{
    return static_cast<const tagNET_IN_DELETECFG*>(input)->szCommand;
}

} // namespace

CReqConfig::CReqConfig()
{
    m_nRespondType = -1;
}

char* CReqConfig::Serialize(int& len)
{
    DuzADE::Json::Value root(::Json::objectValue);
    DuzADE::Json::Value& params = root["params"];
    const char* method = m_nRequestType == kDelete        ? "configManager.deleteConfig"
                         : m_nRequestType == kMemberNames ? "configManager.getMemberNames"
                                                          : nullptr;
    if (method) {
        root["method"] = method;
        const char* name = m_pParam ? nameOf(m_pParam) : nullptr;
        params["name"] = name ? name : "";
    }
    root["object"] = m_nObject;
    root["id"] = static_cast<unsigned int>(m_nRequestId);
    root["session"] = m_nSession;
    m_strRequest = DuzADE::Json::WriteFastText(root);
    len = static_cast<int>(m_strRequest.size());
    return &m_strRequest[0];
}

int CReqConfig::Deserialize(const char* text, int)
{
    if (!text) return 0;
    DuzADE::Json::Value reply;
    if (!DuzADE::Json::ReadText(text, strlen(text), reply)) return 0;
    if (m_nRequestType != kDelete && m_nRequestType != kMemberNames && m_nRequestType != kMulticast) return 0;
    const DuzADE::Json::Value& result = reply["result"];
    if (result.isNull()) return 1;
    m_nRespondType = 0;
    m_nResult = jsonread::truthy(result) ? 1 : 0;
    if (!m_pParam) return 1;
    const DuzADE::Json::Value& params = reply["params"];
    if (m_nRequestType == kDelete) readOptions(params["options"]);
    else if (m_nRequestType == kMemberNames) readNames(params["names"]);
    else if (!params["table"].isNull()) MulticastParse(reply, *static_cast<tagCFG_MULTICASTS_INFO_OUT*>(m_pParam));
    return 1;
}

void CReqConfig::readOptions(const DuzADE::Json::Value& options)
{
    if (options.isNull()) return;
    auto* out = static_cast<tagNET_OUT_DELETECFG*>(m_pParam);
    const int count = options.isArray() ? static_cast<int>(options.size()) : 0;
    for (int i = 0; i < count && i < kMaxOptions; ++i) {
        const std::string option = CheckedJson::TextOr(options.subscript(i));
        for (unsigned int bit = 0; bit < sizeof kOptions / sizeof kOptions[0]; ++bit)
            if (_stricmp(option.c_str(), kOptions[bit]) == 0) out->dwOptionMask |= 1u << bit;
    }
}

void CReqConfig::readNames(const DuzADE::Json::Value& names)
{
    if (names.isNull()) return;
    auto* out = static_cast<tagNET_OUT_MEMBERNAME*>(m_pParam);
    const int size = names.isArray() ? static_cast<int>(names.size()) : 0;
    const int count = size < out->nTotalNameCount ? size : out->nTotalNameCount;
    out->nRetNameCount = count > 0 ? count : 0;
    for (int i = 0; i < count; ++i) {
        tagNET_ARRAY_NAME& record = out->pstNames[i];
        record.dwSize = sizeof record;
        // A record without a buffer takes nothing.
        if (!record.pszName || record.nNameLen <= 0) {
            record.nNameLen = 0;
            continue;
        }
        const DuzADE::Json::Value& name = names.subscript(i);
        const std::string text = CheckedJson::StringOrBoolText(name);
        // A name longer than its buffer is cut one character shorter still,
        // so that it keeps its terminator.
        const int copied = static_cast<int>(text.size()) + 1 <= record.nNameLen ? static_cast<int>(text.size()) + 1
                                                                                  : record.nNameLen;
        memcpy(record.pszName, text.c_str(), static_cast<size_t>(copied - 1));
        record.pszName[copied - 1] = '\0';
        record.nNameLen = copied;
    }
}

int CReqConfig::MulticastParse(const DuzADE::Json::Value& reply, tagCFG_MULTICASTS_INFO_OUT& out)
{
    const DuzADE::Json::Value& table = reply["params"]["table"];
    if (table.isNull()) return 0;
    const struct {
        const char* key;
        tagCFG_MULTICASTS_INFO tagCFG_MULTICASTS_INFO_OUT::*group;
    } groups[] = {{"TS", &tagCFG_MULTICASTS_INFO_OUT::stuTSMulticast},
                  {"RTP", &tagCFG_MULTICASTS_INFO_OUT::stuRTPMulticast},
                  {"VAVU", &tagCFG_MULTICASTS_INFO_OUT::stuVAVUMulticast},
                  {"RTPAudio", &tagCFG_MULTICASTS_INFO_OUT::stuRTPAudioMulticast}};
    for (const auto& group : groups)
        if (table[group.key].isArray()) _MulticastParse(table[group.key], out.*group.group);
    return 1;
}

void CReqConfig::_MulticastParse(const DuzADE::Json::Value& entries, tagCFG_MULTICASTS_INFO& group)
{
    group.nStructSize = sizeof group;
    const int size = static_cast<int>(entries.size());
    group.nCount = size < kMaxMulticastEntries ? size : kMaxMulticastEntries;
    for (int i = 0; i < group.nCount; ++i) {
        DuzADE::Json::Value entry = entries.subscript(i);
        tagCFG_MULTICAST_INFO& info = group.stuMultiInfo[i];
        info.nStructSize = sizeof info;
        info.bEnable = jsonread::truthy(entry["Enable"]) ? 1 : 0;
        info.nPort = CheckedJson::IntOr(entry["Port"]);
        info.nChannelID = CheckedJson::IntOr(entry["Channel"]);
        info.nStreamType = StreamTypeStrToInt(CheckedJson::TextPtr(entry["StreamType"]));
        parseUtf8JasonToAssic(entry["LocalAddr"], info.szLocalAddr, sizeof info.szLocalAddr - 1);
        parseUtf8JasonToAssic(entry["MulticastAddr"], info.szMulticastAddr, sizeof info.szMulticastAddr - 1);
    }
}

int CReqConfig::StreamTypeStrToInt(const char* text)
{
    if (!text) return 0;
    for (int i = 0; i < static_cast<int>(sizeof kConfigStreamTypes / sizeof kConfigStreamTypes[0]); ++i)
        if (_stricmp(text, kConfigStreamTypes[i]) == 0) return i;
    return 0;
}
