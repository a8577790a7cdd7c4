#pragma once
// The media half of one RTSP session: frames from a shared data source sent
// on the session's transport channel (data out), packets received on it
// handed to the session's data sink (data in), RTCP reports per track every
// 5 seconds, and the events of the source passed to the owner.

#include "Memory/SharedPtr.h"
#include "StreamRuv/MediaAdapter.h"
#include "StreamRuv/MediaEvents.h"
#include "StreamRuv/MediaSessionRecords.h"

#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {
class CMediaStreamSender;
}
namespace StreamRuv {

class CMediaSessionImpl;
class CTransportChannel;

class CMediaSession {
public:
    typedef Infra::TFunction2<void, int, CMediaFrame&> FrameProc;

    static CMediaSession* create(IMediaEventObserver* observer);
    static long GetDataSrcRef(const char* id);
    void destroy();

    virtual int setTransport(CTransportChannel* channel, DudEzevorovu::CMediaStreamSender* sender);
    virtual int createMedia(const MediaCreateInfoRequest& request);
    virtual int configMedia(const MediaConfigInfoRequest& request, MediaConfigInfoResponse& response);
    virtual int playMedia(const MediaPlayInfoRequest& request, MediaPlayInfoResponse& response);
    virtual int pauseMedia();
    virtual int stopMedia(const MediaStopInfoRequest& request);
    virtual int attach(int dstPacketType, FrameProc proc);
    virtual int detach(int dstPacketType);
    virtual int startStreaming(FrameProc proc);
    virtual int getPlayResponseInfo(const MediaPlayInfoRequest& request, MediaPlayInfoResponse& response);
    virtual int setOption(MediaSessionConfigSet id, void* value, int len);
    virtual void GetStatisticInfo(int& sourceType, uint64_t* sentBytes, uint64_t* unused);
    virtual int setMediaAdapter(MediaAdapterPtr adapter);

    // The periodic report, as the session timer runs it (tests call it).
    void rtcpTimeout();

protected:
    explicit CMediaSession(IMediaEventObserver* observer);
    virtual ~CMediaSession();
    CMediaSession(const CMediaSession&) = delete;
    CMediaSession& operator=(const CMediaSession&) = delete;

private:
    CMediaSessionImpl* m_impl;
};

} // namespace StreamRuv
} // namespace Velkor
