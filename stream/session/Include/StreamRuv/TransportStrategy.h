#pragma once
// Puts the network adaptation engine between a transport channel and its
// socket: frames are pushed into a per-consumer adaptation policy, which
// queues or drops them, and come back through a stream channel on the
// engine's sending threads to the channel's send procedure.

#include "Memory/SharedPtr.h"
#include "NetAutoAdaptor/INAAPolicy.h"
#include "NetAutoAdaptor/StreamChannel.h"

namespace Velkor {
namespace StreamRuv {

// The send preset a caller chooses: its type, then four words (flags, a
// word of type 5, the queue size, a word of type 5).
struct ConfigStreamSendStrategy {
    int32_t type;
    int32_t flags;
    int32_t extra1;
    int32_t size;
    int32_t extra2;
};

class CTransportStrategyImpl;

class CTransportStrategy {
public:
    typedef NetAutoAdaptor::CStreamChannel::HandleProc FrameProc;
    typedef NetAutoAdaptor::INAAPolicy::PushProc PushFrameProc;
    typedef NetAutoAdaptor::INAAPolicy::BandwidthProc BandWidthProc;

    CTransportStrategy();
    ~CTransportStrategy();
    CTransportStrategy(const CTransportStrategy&) = delete;
    CTransportStrategy& operator=(const CTransportStrategy&) = delete;

    static int globalInit(int threads, int threadArg1, int threadArg2, int slot);
    static void globalDeInit();

    int init(NetAutoAdaptor::SrcMode mode, NetAutoAdaptor::HandlePolicy policy,
             const NetAutoAdaptor::UserInfo* user = nullptr, NetAutoAdaptor::IEncodeConfig* encoder = nullptr);
    int setTransStrategy(ConfigStreamSendStrategy& strategy);
    int configTransStrategy(const NetAutoAdaptor::NAAConfig& config);
    int setChannelStrategy(const NetAutoAdaptor::ChannelInfo& info);
    int setFrameCallback(const FrameProc& proc);
    int setPushFrameProc(const PushFrameProc& proc);
    int setBandWidthProc(const BandWidthProc& proc);
    int pushFrame(Memory::TSharedPtr<NetAutoAdaptor::IMediaFrame>& frame);
    int setAlgorithm(int algorithm);
    int setFrameShieldLevel(int level);
    int setBufferStrategy(int strategy);
    int setUserData(const void* data);
    const void* getUserData();
    int getTransStrategy();
    int start();
    int pause();
    int close();
    int resetbuffer();

private:
    CTransportStrategyImpl* m_impl;
};

} // namespace StreamRuv
} // namespace Velkor
