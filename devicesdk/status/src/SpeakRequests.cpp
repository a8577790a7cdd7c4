#include "status/SpeakRequests.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "StatusJson.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"
#include "status/StorageDeviceRequests.h"
#include "CheckedJson.h"

namespace {

// Indexes 14 to 20 have no name.
const char* const kCompressionNames[] = {"",      "PCM",  "G.711A", "AMR",   "G.711Mu",      "G.726",   "G.723.53",
                                         "G.723.63", "AAC", "OGG",   "G.729", "MPEG2",        "MPEG2-Layer2", "G.722.1",
                                         "",      "",     "",       "",      "",             "",        "",
                                         "ADPCM", "MP3"};
const char* const kAudioTypes[] = {"", "Phrase", "File", "PlateNumber", "Money", "Date", "Time", "Empty"};
const char* const kFileActions[] = {"Update", "Add", "Del"};

} // namespace

int SpeakCompressionIndex(const std::string& name)
{
    if (name.empty()) return 0;
    for (size_t i = 0; i < sizeof kCompressionNames / sizeof *kCompressionNames; ++i)
        if (name == kCompressionNames[i]) return static_cast<int>(i);
    return 0;
}

CReqStartChannel::CReqStartChannel() : IREQ("speak.startChannel")
{
    m_in.dwSize = sizeof m_in;
    m_out.dwSize = sizeof m_out;
}

void CReqStartChannel::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_START_CHANNEL_INFO& in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqStartChannel::OnSerialize(DuzADE::Json::Value& root)
{
    // The channel array holds 32: a larger count sends those 32.
    const int count = std::min(m_in.nCount, 32);
    for (int i = 0; i < count; ++i) root["params"]["channels"].subscript(i) = m_in.nChannels[i];
    return true;
}

bool CReqStartChannel::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!statusjson::resultTrue(root)) return false;
    const DuzADE::Json::Value& params = root["params"];
    const DuzADE::Json::Value& formats = params["formats"];
    m_out.nToken = CheckedJson::IntOr(params["token"]);
    m_out.nFrequency = CheckedJson::IntOr(formats["Frequency"]);
    m_out.nDepth = CheckedJson::IntOr(formats["Depth"]);
    m_out.emCompression = SpeakCompressionIndex(CheckedJson::StringOrBoolText(formats["Compression"]));
    return true;
}

void CReqTalkChannelSendData::SetRequestInfo(const tagReqPublicParam& param, int token)
{
    IREQ::SetRequestInfo(param);
    m_nToken = token;
}

bool CReqTalkChannelSendData::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

void CReqStopTalkChannel::SetRequestInfo(const tagReqPublicParam& param, int token)
{
    IREQ::SetRequestInfo(param);
    m_nToken = token;
}

bool CReqStopTalkChannel::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqSpeakPlayStatus::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& status = root["params"]["Status"];
    statusjson::copyText(m_szStatus, status.isNull() ? "OK" : CheckedJson::TextPtr(status));
    return jsonread::truthy(root["result"]);
}

void CReqSpeakStartPlay::SetRequestInfo(const tagReqPublicParam& param, const char* path)
{
    IREQ::SetRequestInfo(param);
    statusjson::copyText(m_szPath, path ? path : "");
}

bool CReqSpeakStartPlay::OnSerialize(DuzADE::Json::Value& root)
{
    SetJsonString(root["params"]["path"], m_szPath, true);
    return true;
}

const char* CReqSpeakStartPlayEx::TransAudioType2Str(int type)
{
    return type >= 1 && type <= 7 ? kAudioTypes[type] : "";
}

void CReqSpeakStartPlayEx::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_START_PLAYAUDIOEX& in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqSpeakStartPlayEx::OnSerialize(DuzADE::Json::Value& root)
{
    const int count = std::min(m_in.nCount, 16);
    for (int i = 0; i < count; ++i) {
        const tagNET_CTRL_PLAYAUDIO_INFO& entry = m_in.stuInfo[i];
        DuzADE::Json::Value& info = root["params"]["info"].subscript(i);
        info["Type"] = TransAudioType2Str(entry.emType);
        SetJsonString(info["Detail"], std::string(entry.szDetail, strnlen(entry.szDetail, sizeof entry.szDetail)).c_str(),
                      true);
    }
    return true;
}

CReqSpeakUpdateFiles::CReqSpeakUpdateFiles() : IREQ("speak.updateFiles")
{
    m_in.dwSize = sizeof m_in;
    for (auto& file : m_in.stuFiles) file.dwSize = sizeof file;
}

const char* CReqSpeakUpdateFiles::ConvertSpeakFileActionToStr(int action)
{
    return action >= 0 && action <= 2 ? kFileActions[action] : "";
}

void CReqSpeakUpdateFiles::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_UPDATE_FILES& in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqSpeakUpdateFiles::OnSerialize(DuzADE::Json::Value& root)
{
    const int count = std::min(m_in.nFileCount, 32);
    for (int i = 0; i < count; ++i) {
        const tagNET_SPEAK_FILE_INFO& file = m_in.stuFiles[i];
        DuzADE::Json::Value& info = root["params"]["info"].subscript(i);
        SetJsonString(info["Path"],
                      std::string(file.szFilePath, strnlen(file.szFilePath, sizeof file.szFilePath)).c_str(), true);
        info["Action"] = ConvertSpeakFileActionToStr(file.emAction);
        info["SaveFlag"] = file.nSaveFlag == 1;
    }
    return true;
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

bool InterfaceParamConvert(const tagNET_IN_START_CHANNEL_INFO* source, tagNET_IN_START_CHANNEL_INFO* destination)
{
    using T = tagNET_IN_START_CHANNEL_INFO;
    static const VersionedMember members[] = {MEMBER(T, nCount, false), MEMBER(T, nChannels, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_START_CHANNEL_INFO* source, tagNET_OUT_START_CHANNEL_INFO* destination)
{
    using T = tagNET_OUT_START_CHANNEL_INFO;
    static const VersionedMember members[] = {MEMBER(T, nToken, false), MEMBER(T, nFrequency, false),
                                              MEMBER(T, nDepth, false), MEMBER(T, emCompression, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_CTRL_START_PLAYAUDIO* source, tagNET_CTRL_START_PLAYAUDIO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagNET_CTRL_START_PLAYAUDIO, szAudioPath, true)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_CTRL_PLAYAUDIO_INFO* source, tagNET_CTRL_PLAYAUDIO_INFO* destination)
{
    using T = tagNET_CTRL_PLAYAUDIO_INFO;
    static const VersionedMember members[] = {MEMBER(T, emType, false), MEMBER(T, szDetail, true)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_CTRL_START_PLAYAUDIOEX* source, tagNET_CTRL_START_PLAYAUDIOEX* destination)
{
    using T = tagNET_CTRL_START_PLAYAUDIOEX;
    static const VersionedMember members[] = {MEMBER(T, nCount, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    CopyVersionedArray<tagNET_CTRL_PLAYAUDIO_INFO>(source, source->dwSize, offsetof(T, stuInfo), destination,
                                                   destination->dwSize, offsetof(T, stuInfo), 16);
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_PLAY_AUDIO_FILE* source, tagNET_IN_PLAY_AUDIO_FILE* destination)
{
    using T = tagNET_IN_PLAY_AUDIO_FILE;
    static const VersionedMember members[] = {MEMBER(T, pszFilePath, false), MEMBER(T, dwOutput, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_PLAY_FILE_STREAM* source, tagNET_OUT_PLAY_FILE_STREAM* destination)
{
    return source && destination && source->dwSize && destination->dwSize;
}

bool InterfaceParamConvert(const tagNET_SPEAK_FILE_INFO* source, tagNET_SPEAK_FILE_INFO* destination)
{
    using T = tagNET_SPEAK_FILE_INFO;
    static const VersionedMember members[] = {MEMBER(T, szFilePath, true), MEMBER(T, emAction, false),
                                              MEMBER(T, nSaveFlag, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_CTRL_UPDATE_FILES* source, tagNET_CTRL_UPDATE_FILES* destination)
{
    using T = tagNET_CTRL_UPDATE_FILES;
    static const VersionedMember members[] = {MEMBER(T, nFileCount, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    CopyVersionedArray<tagNET_SPEAK_FILE_INFO>(source, source->dwSize, offsetof(T, stuFiles), destination,
                                               destination->dwSize, offsetof(T, stuFiles), 32);
    return true;
}

#undef MEMBER
