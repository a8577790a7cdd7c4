#include "status/EncodeStateRequests.h"

#include <cstring>

#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

struct Compression {
    const char* name;
    int value;
};

// Exact spellings; anything else is 0.
const Compression kCompressionCodes[] = {
    {"PCM", 1},   {"G.711A", 2},  {"AMR", 3},          {"G.711Mu", 4},  {"G.726", 5},  {"AAC", 8},  {"OGG", 9},
    {"G.729", 10}, {"MPEG2", 11}, {"MPEG2-Layer2", 12}, {"G.722.1", 13}, {"ADPCM", 21}, {"MP3", 22},
};

int compressionOf(const Value& value)
{
    if (!value.isString()) return 0;
    const std::string name = CheckedJson::TextOr(value);
    for (const Compression& c : kCompressionCodes)
        if (name == c.name) return c.value;
    return 0;
}

int integerOr0(const Value& value) { return value.isIntegral() ? CheckedJson::IntOr(value) : 0; }

const char* const kAudioEncodeStreams[] = {"Extra1", "Extra2", "Extra3", "Talkback"};
const int kTalkback = 4;

} // namespace

bool CReqEncodeGetWholeState::OnDeserialize(const Value& root)
{
    m_nState = CheckedJson::IntOr(CheckedJson::Member(root["params"], "state"));
    return true;
}

bool serialize(const tagDEV_AUDIO_ENCODE_INSTANCE_INFO& in, Value& params)
{
    params["stream"] = in.emStream >= 1 && in.emStream <= 4 ? kAudioEncodeStreams[in.emStream - 1] : "";
    // The talk-back encoder counts its channels from 1.
    params["channel"] = in.emStream == kTalkback ? in.nChannel + 1 : in.nChannel;
    return true;
}

bool serialize(const tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO&, Value& params)
{
    params = Value();
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO& out)
{
    const Value& formats = CheckedJson::Member(params, "formats");
    const int count = formats.isArray() ? static_cast<int>(formats.size()) : 0;
    out.nFormatNum = count > kMaxAudioEncodeFormats ? kMaxAudioEncodeFormats : count;
    for (int i = 0; i < out.nFormatNum; ++i) deserialize(formats[i], out.stuFormats[i]);
    return true;
}

bool deserialize(const Value& format, QXDEV_TALKDECODE_INFO& out)
{
    out.encodeType = compressionOf(CheckedJson::Member(format, "Compression"));
    out.dwSampleRate = static_cast<uint32_t>(integerOr0(CheckedJson::Member(format, "Frequency")));
    out.nAudioBit = integerOr0(CheckedJson::Member(format, "Depth"));
    out.nPacketPeriod = integerOr0(CheckedJson::Member(format, "PacketPeriod"));
    return true;
}

void InterfaceParamConvert(const tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* source,
                           tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* destination)
{
    using T = tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannel, false),
                                              VERSIONED_MEMBER(T, emStream, false)};
    copyVersioned(source, destination, members);
}

void InterfaceParamConvert(const tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* source,
                           tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO* destination)
{
    using T = tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nFormatNum, false),
                                              VERSIONED_MEMBER(T, stuFormats, false)};
    copyVersioned(source, destination, members);
}
