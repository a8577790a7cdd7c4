#pragma once
// The typed records the server keeps of the device's configuration tables;
// they travel as shared pointers to IConfigItems to the observer of a name.

#include <cstdint>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamApp {

// The encoder streams by slot: main, three extra streams, snapshot.
extern const char* const STREAM_TYPE[5];

class IConfigItems {
public:
    virtual ~IConfigItems() {}
};

struct CRtspConfig : IConfigItems {
    bool enable = true;
    int port = 0;
    int rtpStartPort = 0;
    int rtpEndPort = 0;
    int maxConnections = 0;
};

struct CQosConfig : IConfigItems {
    int liveVideo = 0;
};

struct CUserGlobalConfig : IConfigItems {
    bool onvifLoginCheck = false;
};

struct CNtpConfig : IConfigItems {
    int timeZone = 0;
};

struct CEncodeConfig : IConfigItems {
    struct StreamFlags {
        bool audioEnable = false;
        bool videoEnable = false;
    };
    struct AudioChannels {
        int channelCount = -1;
        int channelList[5] = {-1, -1, -1, -1, -1};
    };
    int channel = 0;
    int extraStreamNum = 0;
    bool svcEnable = false;
    StreamFlags streams[7];
    AudioChannels audioChannels[7];
};

struct CMulticastConfig : IConfigItems {
    struct MulticastInfo {
        bool enable = false;
        int channel = 0;
        std::string streamType;
        std::string localAddrType;
        std::string localAddr;
        std::string multicastAddr;
        int port = 0;
        int ttl = 0;
        bool operator==(const MulticastInfo& other) const;
        bool operator!=(const MulticastInfo& other) const { return !(*this == other); }
    };
    std::vector<MulticastInfo> m_rtp_multicast;
    std::vector<MulticastInfo> m_ts_multicast;
    std::vector<MulticastInfo> m_udp_multicast;
    std::vector<MulticastInfo> m_rtp_multicast_audio;
    // Logs the first difference.
    bool operator==(const CMulticastConfig& other) const;
};

struct CRemoteChannelsConfig : IConfigItems {
    struct ChannelInfo {
        bool enable = false;
        std::string deviceId;
        int channel = 0;
        bool operator!=(const ChannelInfo& other) const
        {
            return enable != other.enable || deviceId != other.deviceId || channel != other.channel;
        }
    };
    std::vector<ChannelInfo> channels;
    bool operator==(const CRemoteChannelsConfig& other) const;
};

struct CRemoteDevicesConfig : IConfigItems {
    struct DeviceInfo {
        std::string deviceId;
        std::string userName;
        // Never logged.
        std::string password;
        std::string address;
        int port = 0;
        std::string protocolType;
        std::string serviceType;
        std::string mainStreamUrl;
        std::string extraStreamUrl;
    };
    std::vector<DeviceInfo> devices;
};

struct CNetAutoAdaptorConfig : IConfigItems {
    // Element channel * 3 + j: adaptive encoding of extra stream j + 1.
    std::vector<bool> adaptEnable;
    uint32_t channelNum() const { return uint32_t(adaptEnable.size() / 3); }
};

} // namespace StreamApp
} // namespace Velkor
