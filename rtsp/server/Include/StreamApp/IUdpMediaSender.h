#pragma once
// Quick multicast: one local channel's live stream sent as RTP over UDP to
// destinations a caller adds and removes at run time (unicast or multicast,
// audio, video or both), without RTSP and without a configuration table.
// One object per (channel, stream, packet type, module type).

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "StrovinExport.h"

#include <cstdint>

namespace Velkor {
namespace StreamApp {

enum MEDIA_TYPE { MEDIA_TYPE_AUDIO = 0, MEDIA_TYPE_VIDEO = 1, MEDIA_TYPE_AUDIO_VIDEO = 2 };
// Kept with the object's key; sending does not depend on them.
enum PACKET_TYPE { PACKET_TYPE_RTP = 0 };
enum MODULE_TYPE { MODULE_TYPE_DEFAULT = 0 };

struct ADDRESS_INFO {
    char ip[64];
    int32_t port;
    uint32_t ttl;  // the low byte; used for multicast groups only
    int32_t mediaType;
};

class IUdpMediaSender : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StreamApp.UdpMediaSender"; }
        // The object of the key, made on its first request; it lives until exit.
        virtual IUdpMediaSender* instance(int channel, int stream, PACKET_TYPE packetType, MODULE_TYPE moduleType) = 0;
    };

    virtual bool Start(MEDIA_TYPE media) = 0;
    virtual bool Stop(MEDIA_TYPE media) = 0;
    // 1, or -1 for no list.
    virtual int AddTransfDst(const ADDRESS_INFO* list, int count, const char* unused) = 0;
    virtual int DelTransfDst(const ADDRESS_INFO* list, int count, const char* unused) = 0;
    // 1 changed, 0 old destination unknown, -1 nothing to change.
    virtual int Modify(const ADDRESS_INFO& newInfo, const ADDRESS_INFO& oldInfo) = 0;
    virtual bool Clean(MEDIA_TYPE media) = 0;
    // 3 audio and video, 2 audio, 1 video, -1 nothing is sent.
    virtual int GetStatus() = 0;
};

// Registers the factory once per process.
STROVIN_API void initStreamAppQuickMulticastComponent();

} // namespace StreamApp
} // namespace Velkor
