#pragma once
// Send-side frame records: what the transport channels tell the session's
// statistics about each frame they sent.

#include "DudEzevorovu/MediaStreamSender.h"

#include <atomic>
#include <cstdint>

namespace Velkor {
namespace StreamRuv {

class CFrameInfo : public DudEzevorovu::CMediaPacket {
public:
    void Release() override { delete this; }
    char* GetBuffer() override { return reinterpret_cast<char*>(&channel); }
    // The bytes of the record from its channel field on.
    static int recordSize() { return int(sizeof(int32_t) * 4 + sizeof(uint64_t) * 7); }

    int32_t channel = 0;  // even channels carry media: track = channel / 2
    int32_t seq = 0;
    int32_t frameType = 0;
    uint64_t sendTime = 0;  // ms
    uint64_t stamps[6] = {0, 0, 0, 0, 0, 0};
};

class IMediaEventObserver;

// The send-side statistics of one media session: sequence gaps per track,
// sent and lost frame events for the session's observer, and, while the
// process-wide statistics are on, the delay of every video frame through the
// stages that stamped it, reported every 250 frames.
class CFrameState {
public:
    enum FrameKind { frameAdaptive = 0, frameMedia = 1 };
    enum fstatParamConfig { fstatEnable = 0, fstatDirectory = 1, fstatWarning = 2 };
    enum { kTracks = 8, kReportFrames = 250 };

    explicit CFrameState(IMediaEventObserver* observer);
    ~CFrameState();
    CFrameState(const CFrameState&) = delete;
    CFrameState& operator=(const CFrameState&) = delete;

    static void SetFrameStatParm(fstatParamConfig config, void* value);
    static bool GetFrametimestateEnable();
    // Fills info from a frame about to be sent on channel; -1 for RTCP
    // channels and for null arguments.
    static int GetFrameInfo(CFrameInfo* info, int channel, int frameKind, void* frame,
                            unsigned long long sendTime);

    void setSendProcFlag(int flags);
    bool getSendProcFlag() const;
    void onSendProc(DudEzevorovu::CMediaPacket* info, int size, int length);
    void onSendPartProc(CFrameInfo* info, int sent, int length);

private:
    struct Stats;
    void measure(const CFrameInfo& info);
    void report();

    IMediaEventObserver* m_observer;
    // The session sets the flags while the sender's thread reads them.
    std::atomic<int32_t> m_last_seq[kTracks] = {};
    int32_t m_last_incomplete = 0;
    Stats* m_stats;
    std::atomic<int32_t> m_event_flags{0};
};

} // namespace StreamRuv
} // namespace Velkor
