// Whole frames as a remote device could send them, through the remote
// channel source's frame path: the QXAV checks, learning the encoding,
// building the SDP, the format check and the track choice. Input: records of
// [frame type][u16 length][frame bytes].
#include "QuietStreamLog.h"
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "DudEzevorovu/NetThread.h"
#include "RemoteLiveStreamSource.h"

#include <unistd.h>

namespace {

using namespace Velkor;

class FuzzedRemote : public StreamApp::CRemoteLiveStreamSource {
public:
    explicit FuzzedRemote(std::atomic<bool>& gone) : CRemoteLiveStreamSource(2, 0), m_gone(gone)
    {
        m_sdpProc = StreamRuv::StreamEventProc(&FuzzedRemote::onEvent, this);
        m_delivering = true;
        m_frameProc = StreamRuv::StreamDataProc(&FuzzedRemote::onFrame, this);
    }
    void feed(const Stream::CMediaFrame& frame) { handle_frame(frame); }

private:
    ~FuzzedRemote() override { m_gone = true; }
    std::atomic<bool>& m_gone;
    void onEvent(int, const StreamRuv::TransformatParameter&) {}
    void onFrame(int, StreamRuv::CMediaFrame&) {}
};

const int kTypes[8] = {'I', 'P', 'J', 'B', 1, 2, 'A', 'M'};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The source is a reactor handler: the reactor frees it after destroy.
    static const bool pool = DudEzevorovu::CNetThread::IsStarted() || DudEzevorovu::CNetThread::CreateThreadPool(1, false) == 0;
    if (!pool)
        return 0;
    std::atomic<bool> gone{false};
    FuzzedRemote* source = new FuzzedRemote(gone);
    for (size_t at = 0; at + 3 <= size;) {
        const uint8_t type = data[at];
        const size_t len = std::min<size_t>(size_t(data[at + 1]) | size_t(data[at + 2]) << 8, size - at - 3);
        at += 3;
        Stream::CMediaFrame frame(len);
        if (len > 0 && !frame.valid())
            break;
        if (len > 0) {
            frame.resize(0);
            frame.putBuffer(const_cast<uint8_t*>(data + at), len);
            frame.setType(kTypes[type & 7]);
        }
        at += len;
        source->feed(len > 0 ? frame : Stream::CMediaFrame());
    }
    source->destroy();
    // Each input ends with its source: the reactor's thread deletes it.
    while (!gone)
        usleep(100);
    return 0;
}
