#include "StreamApp/ConfigItems.h"

#include "../Rtsp/Server/ServerLog.h"

#define RUVLOG_PATH "Config/ConfigItems"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;

// Index of the first unequal entry, or -1.
int firstDifference(const std::vector<CMulticastConfig::MulticastInfo>& a,
                    const std::vector<CMulticastConfig::MulticastInfo>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return int(i);
        }
    }
    return -1;
}
} // namespace

bool CMulticastConfig::MulticastInfo::operator==(const MulticastInfo& other) const
{
    return enable == other.enable && channel == other.channel && streamType == other.streamType &&
           localAddrType == other.localAddrType && localAddr == other.localAddr &&
           multicastAddr == other.multicastAddr && port == other.port && ttl == other.ttl;
}

bool CMulticastConfig::operator==(const CMulticastConfig& rhs) const
{
    if (m_rtp_multicast.size() != rhs.m_rtp_multicast.size() || m_ts_multicast.size() != rhs.m_ts_multicast.size() ||
        m_udp_multicast.size() != rhs.m_udp_multicast.size()) {
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "rtp_size=%d, rhs's=%d, ts_size=%d, rhs's=%d, udp_size=%d, rhs's=%d.\n",
               int(m_rtp_multicast.size()), int(rhs.m_rtp_multicast.size()), int(m_ts_multicast.size()),
               int(rhs.m_ts_multicast.size()), int(m_udp_multicast.size()), int(rhs.m_udp_multicast.size()));
        return false;
    }
    int i = firstDifference(m_rtp_multicast, rhs.m_rtp_multicast);
    if (i >= 0) {
        const MulticastInfo& a = m_rtp_multicast[size_t(i)];
        const MulticastInfo& b = rhs.m_rtp_multicast[size_t(i)];
        RUVLOG(RUVLOG_PATH, SRLOG_ERR,
               "[i = %d]m_rtp_multicast[i] != rhs.m_rtp_multicast[i], enable=%d, rhs.enable=%d  channel=%d, "
               "rhs.channel=%d, streamType=%s, rhs.streamType=%s, localAddrType=%s, rhs.localAddrType=%s, "
               "localAddr=%s, rhs.localAddr=%s, multicastAddr=%s, rhs.multicastAddr=%s, port=%d, rhs.port=%d, "
               "ttl=%d, rhs.ttl=%d\n",
               i, a.enable, b.enable, a.channel, b.channel, a.streamType.c_str(), b.streamType.c_str(),
               a.localAddrType.c_str(), b.localAddrType.c_str(), a.localAddr.c_str(), b.localAddr.c_str(),
               a.multicastAddr.c_str(), b.multicastAddr.c_str(), a.port, b.port, a.ttl, b.ttl);
        return false;
    }
    const struct {
        const std::vector<MulticastInfo>& mine;
        const std::vector<MulticastInfo>& theirs;
        const char* message;
    } others[] = {
        {m_ts_multicast, rhs.m_ts_multicast, "m_ts_multicast[%d] != rhs.m_ts_multicast[%d]\n"},
        {m_udp_multicast, rhs.m_udp_multicast, "m_udp_multicast[%d] != rhs.m_udp_multicast[%d]\n"},
        {m_rtp_multicast_audio, rhs.m_rtp_multicast_audio, "m_rtp_multicast_audio[%d] != rhs.m_rtp_multicast_audio[%d]\n"},
    };
    for (const auto& list : others) {
        if ((i = firstDifference(list.mine, list.theirs)) >= 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, list.message, i, i);
            return false;
        }
    }
    return true;
}

bool CRemoteChannelsConfig::operator==(const CRemoteChannelsConfig& other) const
{
    if (channels.size() != other.channels.size()) {
        return false;
    }
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i] != other.channels[i]) {
            return false;
        }
    }
    return true;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
