// Member mappings of the channel title, the audio-input source list, audio
// noise reduction, the input and output volumes and the alarm sound.
#include <string>

#include "JsonMapping.h"
#include "JsonValueRules.h"
#include "newconfig/AudioTitleRecords.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInValues.h"

using DuzADE::Json::Value;

namespace {

const int kMaxSources = 24;
const char* const kAlarmSounds[] = {"", "mute", "notice", "alert"};

void decodeTitle(const Value& entry, tagNET_ENCODE_CHANNELTITLE_INFO& info)
{
    jsonrules::readText(entry["Name"], info.szChannelName);
}
void encodeTitle(Value& entry, const tagNET_ENCODE_CHANNELTITLE_INFO& info)
{
    jsonrules::writeText(entry["Name"], info.szChannelName);
}

// Every piece between separators counts, empty ones included: "" is one
// unknown source.
void decodeSources(const Value& entry, tagNET_ENCODE_AUDIO_SOURCE_INFO& info)
{
    char text[256];
    jsonrules::readText(entry["AudioSource"], text);
    const std::string list = text;
    int count = 0;
    for (size_t from = 0; count < kMaxSources; ++count) {
        const size_t bar = list.find('|', from);
        const std::string piece = list.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        info.emSourceType[count] =
            piece.size() > 15 ? tagNET_EM_AUDIOIN_SOURCE_TYPE(0) : StringToAudioInSourceType(piece.c_str());
        if (bar == std::string::npos) {
            ++count;
            break;
        }
        from = bar + 1;
    }
    info.nRetSourceNum = count;
}
void encodeSources(Value& entry, const tagNET_ENCODE_AUDIO_SOURCE_INFO& info)
{
    const int n = info.nSourceNum < 0 || info.nSourceNum > kMaxSources ? kMaxSources : info.nSourceNum;
    std::string list;
    bool first = true;
    for (int i = 0; i < n; ++i) {
        char name[16];
        if (AudioInSourceTypeToString(static_cast<tagNET_EM_AUDIOIN_SOURCE_TYPE>(info.emSourceType[i]), name, sizeof name) <= 0) continue;
        if (!first) list += '|';
        list += name;
        first = false;
    }
    SetJsonString(entry["AudioSource"], list.c_str(), true);
}

void decodeDenoise(const Value& entry, tagNET_AUDIOIN_DENOISE_INFO& info)
{
    info.bEnable = CheckedJson::BoolOr(entry["enable"]);
}
void encodeDenoise(Value& entry, const tagNET_AUDIOIN_DENOISE_INFO& info)
{
    jsonrules::writeBool(entry["enable"], info.bEnable);
}

template <class T>
void decodeVolume(const Value& entry, T& info)
{
    info.nVolume = CheckedJson::IntOr(entry);
}
template <class T>
void encodeVolume(Value& entry, const T& info)
{
    entry = info.nVolume;
}

void decodeSound(const Value& entry, tagNET_ALARM_SOUND_INFO& info)
{
    info.emSound = jsonrules::readEnum(entry["Sound"], kAlarmSounds);
}
void encodeSound(Value& entry, const tagNET_ALARM_SOUND_INFO& info)
{
    jsonrules::writeEnum(entry["Sound"], kAlarmSounds, info.emSound);
}

const JsonMapping kAudioTitleRows[] = {
    makeJsonMapping<tagNET_ENCODE_CHANNELTITLE_INFO, decodeTitle, encodeTitle>(NET_EM_CFG_ENCODE_CHANNELTITLE,
                                                                               EntryShape::Object, true),
    makeJsonMapping<tagNET_ENCODE_AUDIO_SOURCE_INFO, decodeSources, encodeSources>(NET_EM_CFG_ENCODE_AUDIO_SOURCE,
                                                                                   EntryShape::Object, true),
    makeJsonMapping<tagNET_AUDIOIN_DENOISE_INFO, decodeDenoise, encodeDenoise>(NET_EM_CFG_AUDIOIN_DENOISE,
                                                                               EntryShape::Object, true),
    makeJsonMapping<tagNET_AUDIOIN_VOLUME_INFO, decodeVolume, encodeVolume>(NET_EM_CFG_AUDIOIN_VOLUME,
                                                                            EntryShape::Number, true),
    makeJsonMapping<tagNET_AUDIOOUT_VOLUME_INFO, decodeVolume, encodeVolume>(NET_EM_CFG_AUDIOOUT_VOLUME,
                                                                             EntryShape::Number, true),
    makeJsonMapping<tagNET_ALARM_SOUND_INFO, decodeSound, encodeSound>(NET_EM_CFG_ALARM_SOUND, EntryShape::Object,
                                                                       true),
};

} // namespace

JsonMappingList audioTitleMappings() { return {kAudioTitleRows, sizeof kAudioTitleRows / sizeof kAudioTitleRows[0]}; }
