#pragma once
// The live data source: one stream source shared by every session of a
// stream id, with one transformat channel per destination packet type.

#include "StreamRuv/DataSource.h"
#include "StreamRuv/TransformatChannel.h"

#include <atomic>
#include <list>

namespace Velkor {
namespace StreamRuv {

class CLiveDataSource : public CDataSource {
public:
    explicit CLiveDataSource(const char* id);
    ~CLiveDataSource() override;

    int init(const LiveSourceCreateProc& createProc) override;
    int registerEventProc(const EventProc& proc) override;
    int unRegisterEventProc(const EventProc& proc) override;
    int start(int dstPacketType, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender) override;
    int stop(int dstPacketType, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender) override;
    int getTrackInfo(TrackInfo& record, int index, int packetType) override;
    int setPacketAttr(int dst, int mediaIndex, int interleavedChannel, const TransformatCreateProc& proc,
                      int packetSize) override;
    int enableOneMedia(int index) override;
    int disableOneMedia(int index) override;
    int setMediaAdapter(MediaAdapterPtr adapter) override;
    int destroy() override;
    long AddRef() override;
    long DelRef() override;
    long GetRef() override { return m_ref.load(); }

private:
    void onStreamEvent(int event, const TransformatParameter& param);
    void onStreamData(int mediaIndex, CMediaFrame& frame);

    // Starts the stream source or stops it until it is as the sessions last
    // wanted; called by the one session that set m_start_busy.
    int driveStream();

    // Whether the stream source runs, whether the sessions want it running,
    // and whether a session is starting or stopping it, under m_start_lock.
    // One session at a time starts or stops the source, without the lock:
    // the source's own threads may start sessions while its stop waits for
    // them. Others only change the wish and leave it to that session.
    // The flag is atomic for the lines that read it without the lock.
    std::atomic<bool> m_start_flag{false};
    bool m_start_wanted = false;
    bool m_start_busy = false;
    Infra::CMutex m_start_lock;
    ILiveStreamSource* m_live_stream = nullptr;
    std::map<int, CTransformatChannel*> m_channel_map;
    Infra::CMutex m_channel_lock;
    int m_init_status = 0;  // 0 not initialised, 1 initialising, 2 an event arrived
    std::list<EventProc> m_pending;
    int m_last_event = -1;
    Infra::CRecursiveMutex m_status_lock;
    std::atomic<long> m_ref{0};
    std::atomic<long> m_stopref{0};
    std::atomic<bool> m_key_frame_seen{false};  // the encoders' threads deliver at once
};

} // namespace StreamRuv
} // namespace Velkor
