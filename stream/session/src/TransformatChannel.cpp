/*
 * Passes media frames through an optional ITransformat and hands the results to whoever is
 * attached. putPacket() converts under m_convert_lock, copies the source frame's type, level,
 * sequence, slice and timestamps onto the packets, then gives them to deliver(), which uses either
 * the callbacks in m_signal or the media buffer that feeds the attached senders. With a
 * transformat, updateStreamInfo() has to come before putPacket(), because frames are dropped until
 * then. m_mutex covers attaching and detaching, m_convert_lock the transformat.
 */
#include "StreamRuv/TransformatChannel.h"

#include "DudEzevorovu/MediaStreamSender.h"
#include "NetAutoAdaptor/SendWakeBatch.h"
#include "StreamRuv/FrameState.h"
#include "StreamRuv/PrintLog.h"
#include "DecodedFrame.h"

#include <algorithm>
#include <chrono>

namespace Velkor {
namespace StreamRuv {

namespace {

unsigned long long wallClockMs()
{
    using namespace std::chrono;
    return (unsigned long long)duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

CTransformatChannel* CTransformatChannel::create(ITransformat* transformat)
{
    CTransformatChannel* channel = new CTransformatChannel(transformat);
    SRLOG(SRLOG_DEBUG, "create transformat channel , ITransformat=%p \n", static_cast<void*>(transformat));
    return channel;
}

CTransformatChannel::CTransformatChannel(ITransformat* transformat) : m_transformat(transformat), m_signal(kMaxProcs)
{
    // Random starting values that getTrackInfo() reports when there is no transformat to ask. The
    // sequence number starts between 0 and 999.
    for (TrackInfo& t : m_track) {
        t.ssrc = random_s16();
        t.rtpTime = random_u32();
        t.seq = uint16_t(random_u32() % 1000);
    }
}

CTransformatChannel::~CTransformatChannel()
{
    SRLOG(SRLOG_INFO, "destroy transformat channel , ITransformat=%p \n", static_cast<void*>(m_transformat));
}

void CTransformatChannel::destroy()
{
    SRLOG(SRLOG_INFO, "transformat channel destroy, this:%p!\n", static_cast<void*>(this));
    // The transformat belongs to the channel and ends with it. The object is gone after the
    // delete, so callers must drop their pointer.
    if (m_transformat != nullptr)
        m_transformat->destroy();
    delete this;
}

int CTransformatChannel::attach(const PacketProc& proc, DudEzevorovu::CMediaStreamSender* sender)
{
    Infra::CGuard guard(m_mutex);
    // A sender takes precedence over proc, which is then ignored. Attaching the same sender twice
    // fails. Success returns the new total of attachments, whereas for a callback it returns the
    // value that m_signal gave.
    if (sender != nullptr) {
        if (std::find(m_senders.begin(), m_senders.end(), sender) != m_senders.end())
            return -1;
        // Created with the first sender; its existence is what makes deliver() choose the buffer
        // over m_signal.
        if (!m_media_buffer)
            m_media_buffer.reset(new DudEzevorovu::CMediaBuffer);
        m_media_buffer->AddSender(sender);
        m_senders.push_back(sender);
        return ++m_attach_num;
    }
    const int r = m_signal.attach(proc);
    if (r < 0) {
        SRLOG(SRLOG_ERR, "transformat channel attach failed!\n");
        return -1;
    }
    ++m_attach_num;
    return r;
}

int CTransformatChannel::detach(const PacketProc& proc, DudEzevorovu::CMediaStreamSender* sender)
{
    Infra::CGuard guard(m_mutex);
    if (sender != nullptr) {
        // An unknown sender fails before the count is touched, so m_attach_num stays the number of
        // senders and callbacks together.
        auto at = std::find(m_senders.begin(), m_senders.end(), sender);
        if (at == m_senders.end())
            return -1;
        m_media_buffer->DelSender(sender);
        m_senders.erase(at);
        return --m_attach_num;
    }
    const int r = m_signal.detach(proc, true);
    if (r < 0) {
        SRLOG(SRLOG_ERR, "transformat channel detach failed! ret=%d \n", r);
        return -1;
    }
    --m_attach_num;
    return r;
}

int CTransformatChannel::getattachNum()
{
    Infra::CGuard guard(m_mutex);
    return m_attach_num;
}

int CTransformatChannel::updateStreamInfo(const TransformatParameter& param)
{
    Infra::CGuard guard(m_convert_lock);
    m_stream_info_known = true;
    return m_transformat != nullptr ? m_transformat->setParameter(param) : 0;
}

void CTransformatChannel::deliver(int track, CMediaFrame& packet)
{
    if (!m_media_buffer) {
        m_signal(track, packet);
        return;
    }
    // The track sits in the top byte and the low part tells key frames (1) from others (10): track
    // 1 gives 16777217 for a key frame and 16777226 otherwise.
    const int level = (track << 24) + (isKeyFrameType(packet.getType()) ? 1 : 10);
    const Stream::CMediaFrame head = packet.getExtHead();
    // An extension head goes in ahead of its packet as a buffer entry of its own, with the same
    // level.
    if (head.valid()) {
        Stream::CMediaFrame headCopy = head;
        m_media_buffer->Put(new CMediaFrame(static_cast<void*>(&headCopy)), 6, 0, level);
    }
    CFrameInfo* info = new CFrameInfo;
    // The info is passed on to the buffer when it could be filled; otherwise this function still
    // holds it and must release it.
    if (CFrameState::GetFrameInfo(info, track * 2, CFrameState::frameMedia, &packet, wallClockMs()) == 0)
        m_media_buffer->PutFrameInfo(info, CFrameInfo::recordSize());
    else
        info->Release();
    m_media_buffer->Put(new CMediaFrame(packet), int(packet.size()), 1, level);
}

int CTransformatChannel::putPacket(int track, CMediaFrame& frame)
{
    // The frame's packets reach every consumer before any sending thread wakes.
    NetAutoAdaptor::CSendWakeBatch wakes;
    // Without a transformat the frame goes to the callbacks unconverted and the result is 0, while
    // a completed conversion gives 1.
    if (m_transformat == nullptr) {
        CMediaFrame copy = frame;
        m_signal(track, copy);
        return 0;
    }
    // Converted under the lock, delivered outside it.
    std::vector<CMediaFrame> packets;
    {
        Infra::CGuard guard(m_convert_lock);
        // Frames that come too early are dropped with result 0. A transformat result other than 1
        // means there are no packets to fetch and goes back to the caller unchanged.
        if (!m_stream_info_known)
            return 0;
        const int r = m_transformat->putPacket(track, frame);
        if (r != 1)
            return r;
        CMediaFrame packet;
        while (m_transformat->getPacket(track, packet) == 0 && packet.valid()) {
            packets.push_back(packet);
            // A fresh handle for the next round, so getPacket() does not start from the packet
            // just stored.
            packet = CMediaFrame();
        }
    }
    for (CMediaFrame& packet : packets) {
        packet.setType(frame.getType());
        packet.setLevel(frame.getLevel());
        packet.setSequence(frame.getSequence());
        packet.setSlice(frame.getSlice());
        for (int i = 0; i < 6; ++i) {
            const auto kind = Stream::CMediaFrame::PtsType(i);
            packet.setPts(frame.getPts(kind), kind);
        }
        deliver(track, packet);
    }
    return 1;
}

int CTransformatChannel::setTrack2Channel(int track, unsigned char channel)
{
    Infra::CGuard guard(m_convert_lock);
    return m_transformat != nullptr ? m_transformat->setTrack2Channel(track, channel) : 0;
}

int CTransformatChannel::setTrackInfo(int track)
{
    Infra::CGuard guard(m_convert_lock);
    return m_transformat != nullptr ? m_transformat->setTrackInfo(track) : 0;
}

int CTransformatChannel::setMediaAdapter(MediaAdapterPtr adapter)
{
    Infra::CGuard guard(m_convert_lock);
    return m_transformat != nullptr ? m_transformat->setMediaAdapter(adapter) : 0;
}

int CTransformatChannel::getTrackInfo(TrackInfo& info, int track)
{
    Infra::CGuard guard(m_convert_lock);
    // Without a transformat just the three starting values are filled in; other fields of info
    // keep what the caller had.
    if (m_transformat != nullptr)
        return m_transformat->getTrackInfo(track, info);
    if (track < 0 || track >= CTransformat::kTracks)
        return -1;
    info.rtpTime = m_track[track].rtpTime;
    info.ssrc = m_track[track].ssrc;
    info.seq = m_track[track].seq;
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
