#include "StreamApp/ConfigTables.h"

#include "../Rtsp/Server/ServerLog.h"

#include <json/value.h>

#include <cstring>

#define RUVLOG_PATH "Config/ConfigSupplier"

namespace Velkor {
namespace StreamApp {

const char* const STREAM_TYPE[5] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot"};

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const int kMaxExtraStreams = 5;
const int kTalkSlot = 5;
const int kStreamTypeCount = sizeof(STREAM_TYPE) / sizeof(STREAM_TYPE[0]);

// A text member; any other value reads as the empty text.
std::string text(const Json::Value& value)
{
    return value.isString() ? value.asString() : std::string();
}

// Numbers and flags as the JSON library reads them, with anything that is
// not one reading as 0 or false instead of throwing.
int number(const Json::Value& value)
{
    if (value.isInt()) {
        return value.asInt();
    }
    if (value.isUInt()) {
        return int(value.asUInt());
    }
    if (value.isDouble()) {
        const double d = value.asDouble();
        return d > -2147483648.0 && d < 2147483648.0 ? int(d) : 0;
    }
    return value.isBool() ? int(value.asBool()) : 0;
}

bool flag(const Json::Value& value)
{
    return value.isBool() ? value.asBool() : number(value) != 0;
}

// A member of an object, or null for anything else.
const Json::Value& member(const Json::Value& value, const char* name)
{
    static const Json::Value none;
    return value.isObject() && value.isMember(name) ? value[name] : none;
}

const Json::Value& element(const Json::Value& value, Json::ArrayIndex index)
{
    static const Json::Value none;
    return value.isArray() && index < value.size() ? value[index] : none;
}

Json::ArrayIndex arraySize(const Json::Value& value)
{
    return value.isArray() ? value.size() : 0;
}

// The audio channels of one encoder format.
void readAudioChannels(const Json::Value& format, CEncodeConfig::AudioChannels& list)
{
    const Json::Value& audio = member(format, "Audio");
    if (!audio.isObject() || !audio.isMember("Channels")) {
        list.channelCount = 1;
        list.channelList[0] = 0;
        return;
    }
    const Json::Value& channels = audio["Channels"];
    const int size = int(arraySize(channels));
    list.channelCount = size < 2 ? 1 : size;
    // The list holds five entries; further channels are counted, not stored.
    const int stored = list.channelCount < 5 ? list.channelCount : 5;
    for (int k = 0; k < stored; ++k) {
        const int v = number(element(channels, Json::ArrayIndex(k)));
        if (v < 0) {
            list.channelList[0] = 0;
            return;
        }
        list.channelList[k] = v;
    }
}

void readMulticastEntry(const Json::Value& entry, CMulticastConfig::MulticastInfo& info)
{
    info.enable = flag(member(entry, "Enable"));
    info.channel = number(member(entry, "Channel"));
    info.streamType = text(member(entry, "StreamType"));
    info.localAddrType = text(member(entry, "IPType"));
    info.localAddr = text(member(entry, info.localAddrType == "IPV4" ? "LocalAddr" : "IPV6"));
    info.multicastAddr = text(member(entry, "MulticastAddr"));
    info.ttl = number(member(entry, "TTL"));
    info.port = number(member(entry, "Port"));
}

// "TS" and "UDP": entries in place, a new list when the size changes, a
// missing TTL taken as 64.
void mergePushList(const Json::Value& list, std::vector<CMulticastConfig::MulticastInfo>& stored)
{
    const Json::ArrayIndex n = arraySize(list);
    if (n == 0) {
        return;
    }
    if (n != stored.size()) {
        stored.assign(n, CMulticastConfig::MulticastInfo());
    }
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        readMulticastEntry(list[i], stored[i]);
        if (stored[i].ttl == 0) {
            stored[i].ttl = 64;
        }
    }
}

void resizeRtpLists(CMulticastConfig& record, size_t n)
{
    if (n != record.m_rtp_multicast.size()) {
        record.m_rtp_multicast.assign(n, CMulticastConfig::MulticastInfo());
        record.m_rtp_multicast_audio.assign(n, CMulticastConfig::MulticastInfo());
    }
}

void readMultiRtpAvMedia(const Json::Value& media, CMulticastConfig::MulticastInfo& info)
{
    info.enable = flag(member(media, "Enable"));
    info.multicastAddr = text(member(media, "MulticastAddr"));
    info.port = number(member(media, "Port"));
}
} // namespace

std::unique_ptr<CRtspConfig> rtspConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CRtspConfig> record(new CRtspConfig);
    record->enable = flag(member(table, "Enable"));
    record->port = number(member(table, "Port"));
    const Json::Value& rtp = member(table, "RTP");
    record->rtpStartPort = number(member(rtp, "StartPort"));
    record->rtpEndPort = number(member(rtp, "EndPort"));
    record->maxConnections = number(member(table, "MaxConnections"));
    return record;
}

std::unique_ptr<CQosConfig> qosConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CQosConfig> record(new CQosConfig);
    record->liveVideo = number(member(table, "LiveVideo"));
    return record;
}

std::unique_ptr<CUserGlobalConfig> userGlobalConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CUserGlobalConfig> record(new CUserGlobalConfig);
    record->onvifLoginCheck = flag(member(table, "OnvifLoginCheck"));
    return record;
}

std::unique_ptr<CNtpConfig> ntpConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CNtpConfig> record(new CNtpConfig);
    record->timeZone = number(member(table, "TimeZone"));
    return record;
}

std::unique_ptr<CRemoteChannelsConfig> remoteChannelsFromTable(const Json::Value& table)
{
    std::unique_ptr<CRemoteChannelsConfig> record(new CRemoteChannelsConfig);
    for (Json::ArrayIndex i = 0; i < arraySize(table); ++i) {
        CRemoteChannelsConfig::ChannelInfo info;
        info.enable = flag(member(table[i], "Enable"));
        info.deviceId = text(member(table[i], "Device"));
        info.channel = number(member(table[i], "Channel"));
        record->channels.push_back(info);
    }
    return record;
}

std::unique_ptr<CRemoteDevicesConfig> remoteDevicesFromTable(const Json::Value& table)
{
    std::unique_ptr<CRemoteDevicesConfig> record(new CRemoteDevicesConfig);
    if (!table.isObject()) {
        return record;
    }
    for (const std::string& name : table.getMemberNames()) {
        const Json::Value& v = table[name];
        const Json::Value& input = element(member(v, "VideoInputs"), 0);
        CRemoteDevicesConfig::DeviceInfo device;
        device.deviceId = name;
        device.userName = text(member(v, "UserName"));
        device.password = text(member(v, "Password"));
        device.address = text(member(v, "Address"));
        device.port = number(member(v, "HttpPort"));
        device.protocolType = text(member(v, "ProtocolType"));
        const Json::Value& service = member(input, "ServiceType");
        device.serviceType = service.isNull() ? "AUTO" : text(service);
        const std::string& protocol = device.protocolType;
        if (protocol == "Velkor3" || protocol == "Velkor2" || protocol == "Private3" || protocol == "Private2" ||
            protocol == "Private") {
            device.port = number(member(v, "Port"));
        } else if (protocol == "General") {
            device.port = number(member(v, "RtspPort"));
            device.mainStreamUrl = text(member(input, "MainStreamUrl"));
            device.extraStreamUrl = text(member(input, "ExtraStreamUrl"));
        }
        record->devices.push_back(device);
    }
    return record;
}

std::unique_ptr<CNetAutoAdaptorConfig> netAutoAdaptorFromTable(const Json::Value& table)
{
    std::unique_ptr<CNetAutoAdaptorConfig> record(new CNetAutoAdaptorConfig);
    const Json::ArrayIndex n = arraySize(table);
    record->adaptEnable.assign(size_t(n) * 3, false);
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        const Json::Value& extra = member(table[i], "ExtraFormat");
        for (Json::ArrayIndex j = 0; j < 3; ++j) {
            record->adaptEnable[i * 3 + j] = flag(member(element(extra, j), "AdaptEnable"));
        }
    }
    return record;
}

bool encodeConfigFromTable(const Json::Value& table, int channel, TalkStream talk, CEncodeConfig& out)
{
    const Json::Value& encode = element(table, Json::ArrayIndex(channel));
    const Json::Value& main = element(member(encode, "MainFormat"), 0);
    const Json::Value& extra = member(encode, "ExtraFormat");
    const Json::Value& snap = element(member(encode, "SnapFormat"), 0);
    out = CEncodeConfig();
    out.channel = channel;
    out.streams[0].audioEnable = flag(member(main, "AudioEnable"));
    if (out.streams[0].audioEnable) {
        readAudioChannels(main, out.audioChannels[0]);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "MainFormat[0u]audioChannelCount:%d\n", out.audioChannels[0].channelCount);
    }
    out.streams[0].videoEnable = flag(member(main, "VideoEnable"));
    out.svcEnable = number(member(member(main, "Video"), "SVCTLayer")) > 1;
    const int n = int(arraySize(extra));
    if (n > kMaxExtraStreams) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "the streamnum(%d) is invalid, check please !\n", n);
        return false;
    }
    out.extraStreamNum = n;
    for (int e = 1; e <= n; ++e) {
        const Json::Value& format = extra[Json::ArrayIndex(e - 1)];
        out.streams[e].audioEnable = flag(member(format, "AudioEnable"));
        if (out.streams[e].audioEnable) {
            readAudioChannels(format, out.audioChannels[e]);
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "ExtraFormat[i-%d]audioChannelCount:%d\n", e,
                   out.audioChannels[e].channelCount);
        }
        out.streams[e].videoEnable = flag(member(format, "VideoEnable"));
    }
    out.streams[n + 1].audioEnable = false;
    out.streams[n + 1].videoEnable = flag(member(snap, "VideoEnable"));
    out.streams[kTalkSlot].audioEnable = false;
    if (channel == 0) {
        out.streams[kTalkSlot].videoEnable = false;
        if (talk == talkOn) {
            out.streams[kTalkSlot].audioEnable = true;
            out.audioChannels[kTalkSlot].channelCount = 1;
            out.audioChannels[kTalkSlot].channelList[0] = 0;
        }
    }
    return true;
}

void mergeMulticastTable(const Json::Value& table, bool validMultiRTPVA, CMulticastConfig& record)
{
    const Json::Value& rtp = member(table, "RTP");
    const Json::ArrayIndex n = arraySize(rtp);
    if (!validMultiRTPVA && n > 0) {
        resizeRtpLists(record, n);
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            readMulticastEntry(rtp[i], record.m_rtp_multicast[i]);
            record.m_rtp_multicast_audio[i] = record.m_rtp_multicast[i];
            record.m_rtp_multicast_audio[i].port = record.m_rtp_multicast[i].port + 2;
        }
    }
    mergePushList(member(table, "TS"), record.m_ts_multicast);
    mergePushList(member(table, "UDP"), record.m_udp_multicast);
}

bool mergeMultiRtpAvTable(const Json::Value& table, CMulticastConfig& record)
{
    const Json::ArrayIndex channels = arraySize(table);
    if (channels == 0) {
        return true;
    }
    size_t pairs = 0;
    for (Json::ArrayIndex i = 0; i < channels; ++i) {
        for (const char* name : STREAM_TYPE) {
            pairs += member(table[i], name).isNull() ? 0 : 1;
        }
    }
    if (pairs == 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "MultiRTPAV config is empty\n");
        return false;
    }
    resizeRtpLists(record, pairs);
    size_t j = 0;
    for (Json::ArrayIndex i = 0; i < channels; ++i) {
        for (int t = 0; t < kStreamTypeCount; ++t) {
            const Json::Value& stream = member(table[i], STREAM_TYPE[t]);
            if (stream.isNull()) {
                continue;
            }
            CMulticastConfig::MulticastInfo* both[] = {&record.m_rtp_multicast[j], &record.m_rtp_multicast_audio[j]};
            readMultiRtpAvMedia(member(stream, "Video"), *both[0]);
            readMultiRtpAvMedia(member(stream, "Audio"), *both[1]);
            for (CMulticastConfig::MulticastInfo* info : both) {
                info->channel = int(i);
                info->streamType = STREAM_TYPE[t];
                info->localAddrType = "IPV4";
                info->localAddr = "0.0.0.0";
                info->ttl = number(member(table[i], "TTL"));
            }
            ++j;
        }
    }
    return true;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
