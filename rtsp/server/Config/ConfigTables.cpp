#include "StreamApp/ConfigTables.h"

#include "../Rtsp/Server/ServerLog.h"

#include "CheckedJson.h"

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
using CheckedJson::BoolOr;
using CheckedJson::Element;
using CheckedJson::IntOr;
using CheckedJson::Member;
using CheckedJson::TextOr;
const int kMaxExtraStreams = 5;
const int kTalkSlot = 5;
const int kStreamTypeCount = sizeof(STREAM_TYPE) / sizeof(STREAM_TYPE[0]);

Json::ArrayIndex arraySize(const Json::Value& value)
{
    return value.isArray() ? value.size() : 0;
}

// The audio channels of one encoder format.
void readAudioChannels(const Json::Value& format, CEncodeConfig::AudioChannels& list)
{
    const Json::Value& audio = Member(format, "Audio");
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
        const int v = IntOr(Element(channels, Json::ArrayIndex(k)));
        if (v < 0) {
            list.channelList[0] = 0;
            return;
        }
        list.channelList[k] = v;
    }
}

void readMulticastEntry(const Json::Value& entry, CMulticastConfig::MulticastInfo& info)
{
    info.enable = BoolOr(Member(entry, "Enable"));
    info.channel = IntOr(Member(entry, "Channel"));
    info.streamType = TextOr(Member(entry, "StreamType"));
    info.localAddrType = TextOr(Member(entry, "IPType"));
    info.localAddr = TextOr(Member(entry, info.localAddrType == "IPV4" ? "LocalAddr" : "IPV6"));
    info.multicastAddr = TextOr(Member(entry, "MulticastAddr"));
    info.ttl = IntOr(Member(entry, "TTL"));
    info.port = IntOr(Member(entry, "Port"));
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
    info.enable = BoolOr(Member(media, "Enable"));
    info.multicastAddr = TextOr(Member(media, "MulticastAddr"));
    info.port = IntOr(Member(media, "Port"));
}
} // namespace

std::unique_ptr<CRtspConfig> rtspConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CRtspConfig> record(new CRtspConfig);
    record->enable = BoolOr(Member(table, "Enable"));
    record->port = IntOr(Member(table, "Port"));
    const Json::Value& rtp = Member(table, "RTP");
    record->rtpStartPort = IntOr(Member(rtp, "StartPort"));
    record->rtpEndPort = IntOr(Member(rtp, "EndPort"));
    record->maxConnections = IntOr(Member(table, "MaxConnections"));
    return record;
}

std::unique_ptr<CQosConfig> qosConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CQosConfig> record(new CQosConfig);
    record->liveVideo = IntOr(Member(table, "LiveVideo"));
    return record;
}

std::unique_ptr<CUserGlobalConfig> userGlobalConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CUserGlobalConfig> record(new CUserGlobalConfig);
    record->onvifLoginCheck = BoolOr(Member(table, "OnvifLoginCheck"));
    return record;
}

std::unique_ptr<CNtpConfig> ntpConfigFromTable(const Json::Value& table)
{
    std::unique_ptr<CNtpConfig> record(new CNtpConfig);
    record->timeZone = IntOr(Member(table, "TimeZone"));
    return record;
}

std::unique_ptr<CRemoteChannelsConfig> remoteChannelsFromTable(const Json::Value& table)
{
    std::unique_ptr<CRemoteChannelsConfig> record(new CRemoteChannelsConfig);
    for (Json::ArrayIndex i = 0; i < arraySize(table); ++i) {
        CRemoteChannelsConfig::ChannelInfo info;
        info.enable = BoolOr(Member(table[i], "Enable"));
        info.deviceId = TextOr(Member(table[i], "Device"));
        info.channel = IntOr(Member(table[i], "Channel"));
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
        const Json::Value& input = Element(Member(v, "VideoInputs"), 0);
        CRemoteDevicesConfig::DeviceInfo device;
        device.deviceId = name;
        device.userName = TextOr(Member(v, "UserName"));
        device.password = TextOr(Member(v, "Password"));
        device.address = TextOr(Member(v, "Address"));
        device.port = IntOr(Member(v, "HttpPort"));
        device.protocolType = TextOr(Member(v, "ProtocolType"));
        const Json::Value& service = Member(input, "ServiceType");
        device.serviceType = service.isNull() ? "AUTO" : TextOr(service);
        const std::string& protocol = device.protocolType;
        if (protocol == "Velkor3" || protocol == "Velkor2" || protocol == "Private3" || protocol == "Private2" ||
            protocol == "Private") {
            device.port = IntOr(Member(v, "Port"));
        } else if (protocol == "General") {
            device.port = IntOr(Member(v, "RtspPort"));
            device.mainStreamUrl = TextOr(Member(input, "MainStreamUrl"));
            device.extraStreamUrl = TextOr(Member(input, "ExtraStreamUrl"));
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
        const Json::Value& extra = Member(table[i], "ExtraFormat");
        for (Json::ArrayIndex j = 0; j < 3; ++j) {
            record->adaptEnable[i * 3 + j] = BoolOr(Member(Element(extra, j), "AdaptEnable"));
        }
    }
    return record;
}

bool encodeConfigFromTable(const Json::Value& table, int channel, TalkStream talk, CEncodeConfig& out)
{
    const Json::Value& encode = Element(table, Json::ArrayIndex(channel));
    const Json::Value& main = Element(Member(encode, "MainFormat"), 0);
    const Json::Value& extra = Member(encode, "ExtraFormat");
    const Json::Value& snap = Element(Member(encode, "SnapFormat"), 0);
    out = CEncodeConfig();
    out.channel = channel;
    out.streams[0].audioEnable = BoolOr(Member(main, "AudioEnable"));
    if (out.streams[0].audioEnable) {
        readAudioChannels(main, out.audioChannels[0]);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "MainFormat[0u]audioChannelCount:%d\n", out.audioChannels[0].channelCount);
    }
    out.streams[0].videoEnable = BoolOr(Member(main, "VideoEnable"));
    out.svcEnable = IntOr(Member(Member(main, "Video"), "SVCTLayer")) > 1;
    const int n = int(arraySize(extra));
    if (n > kMaxExtraStreams) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "the streamnum(%d) is invalid, check please !\n", n);
        return false;
    }
    out.extraStreamNum = n;
    for (int e = 1; e <= n; ++e) {
        const Json::Value& format = extra[Json::ArrayIndex(e - 1)];
        out.streams[e].audioEnable = BoolOr(Member(format, "AudioEnable"));
        if (out.streams[e].audioEnable) {
            readAudioChannels(format, out.audioChannels[e]);
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "ExtraFormat[i-%d]audioChannelCount:%d\n", e,
                   out.audioChannels[e].channelCount);
        }
        out.streams[e].videoEnable = BoolOr(Member(format, "VideoEnable"));
    }
    out.streams[n + 1].audioEnable = false;
    out.streams[n + 1].videoEnable = BoolOr(Member(snap, "VideoEnable"));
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
    const Json::Value& rtp = Member(table, "RTP");
    const Json::ArrayIndex n = arraySize(rtp);
    if (!validMultiRTPVA && n > 0) {
        resizeRtpLists(record, n);
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            readMulticastEntry(rtp[i], record.m_rtp_multicast[i]);
            record.m_rtp_multicast_audio[i] = record.m_rtp_multicast[i];
            record.m_rtp_multicast_audio[i].port = record.m_rtp_multicast[i].port + 2;
        }
    }
    mergePushList(Member(table, "TS"), record.m_ts_multicast);
    mergePushList(Member(table, "UDP"), record.m_udp_multicast);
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
            pairs += Member(table[i], name).isNull() ? 0 : 1;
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
            const Json::Value& stream = Member(table[i], STREAM_TYPE[t]);
            if (stream.isNull()) {
                continue;
            }
            CMulticastConfig::MulticastInfo* both[] = {&record.m_rtp_multicast[j], &record.m_rtp_multicast_audio[j]};
            readMultiRtpAvMedia(Member(stream, "Video"), *both[0]);
            readMultiRtpAvMedia(Member(stream, "Audio"), *both[1]);
            for (CMulticastConfig::MulticastInfo* info : both) {
                info->channel = int(i);
                info->streamType = STREAM_TYPE[t];
                info->localAddrType = "IPV4";
                info->localAddr = "0.0.0.0";
                info->ttl = IntOr(Member(table[i], "TTL"));
            }
            ++j;
        }
    }
    return true;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
