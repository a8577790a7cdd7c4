#pragma once
// One transformat shared by every session that wants its packet type: each
// frame is converted once and every packet goes to all attached procedures,
// or into a media fan-out buffer once a sender was attached.

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Signal.h"
#include "StreamRuv/Transformat.h"

#include <memory>
#include <vector>

namespace Velkor {
namespace DudEzevorovu {
class CMediaBuffer;
class CMediaStreamSender;
} // namespace DudEzevorovu

namespace StreamRuv {

class CTransformatChannel {
public:
    typedef Infra::TFunction2<void, int, CMediaFrame&> PacketProc;
    enum { kMaxProcs = 2048 };

    static CTransformatChannel* create(ITransformat* transformat);

    int attach(const PacketProc& proc, DudEzevorovu::CMediaStreamSender* sender);
    int detach(const PacketProc& proc, DudEzevorovu::CMediaStreamSender* sender);
    int getattachNum();
    int updateStreamInfo(const TransformatParameter& param);
    int putPacket(int track, CMediaFrame& frame);
    int setTrack2Channel(int track, unsigned char channel);
    int setTrackInfo(int track);
    int setMediaAdapter(MediaAdapterPtr adapter);
    int getTrackInfo(TrackInfo& info, int track);
    void destroy();

private:
    explicit CTransformatChannel(ITransformat* transformat);
    ~CTransformatChannel();
    CTransformatChannel(const CTransformatChannel&) = delete;
    CTransformatChannel& operator=(const CTransformatChannel&) = delete;

    void deliver(int track, CMediaFrame& packet);

    ITransformat* m_transformat;
    Infra::TSignal2<int, CMediaFrame&> m_signal;
    int32_t m_attach_num = 0;
    Infra::CMutex m_mutex;
    TrackInfo m_track[CTransformat::kTracks];
    std::unique_ptr<DudEzevorovu::CMediaBuffer> m_media_buffer;
    std::vector<DudEzevorovu::CMediaStreamSender*> m_senders;
    bool m_stream_info_known = false;  // under m_convert_lock
    // The conversion state: the frames' thread converts while the session's
    // threads (SETUP, PLAY, the RTCP timer) read and set its track records.
    Infra::CMutex m_convert_lock;
};

} // namespace StreamRuv
} // namespace Velkor
