/*
 * Shares one live stream among many sessions. Each output packet type has one channel in
 * m_channel_map, and every frame from the stream is put into all channels. A session registers its
 * event proc, calls init, sets up its tracks with setPacketAttr and then calls start; stop undoes
 * this and halts the stream after the last session. m_status_lock guards the state and
 * description, m_channel_lock the map, and m_start_lock the start and stop decision; where the
 * last two nest, m_start_lock is taken first.
 */
#include "LiveDataSource.h"

#include "StreamRuv/PrintLog.h"

namespace Velkor {
namespace StreamRuv {

CLiveDataSource::CLiveDataSource(const char* id) : CDataSource(id)
{
    SRLOG_OBJ(SRLOG_DEBUG, "create live data source, source id:%s\n", m_source_id.c_str());
}

// The stream came from the creation proc, but this object owns it and ends it through its own
// destroy.
CLiveDataSource::~CLiveDataSource()
{
    if (m_live_stream != nullptr)
        m_live_stream->destroy();
    SRLOG_OBJ(SRLOG_INFO, "destroy live data source\n");
}

// The first call creates and initialises the stream; later calls only replay the state to sessions
// that came late. m_init_status is 0 before a start or after a failure, 1 while init is under way
// and 2 once the stream has sent an event. A result of 0 therefore does not mean that the stream
// is ready; the events tell that.
int CLiveDataSource::init(const LiveSourceCreateProc& createProc)
{
    if (createProc.empty()) {
        SRLOG_OBJ(SRLOG_ERR, "invalid proc.\n");
        return -1;
    }
    Infra::CRecursiveGuard guard(m_status_lock);
    if (m_init_status == 1 || m_init_status == 2) {
        SRLOG_OBJ(SRLOG_INFO, "live data source is initing or init finished!sourceID:%s, eventtype=%d \n",
                  m_source_id.c_str(), m_last_event);
        // A session that came after the first event hears the source's state.
        while (m_init_status == 2 && !m_pending.empty()) {
            // The proc is taken off the list and everything it needs is copied under the lock, so
            // each entry is served once. The lock is then released, because the proc is the
            // session's code and may call back into this object.
            EventProc proc = m_pending.front();
            m_pending.pop_front();
            TransformatParameter description = m_description;
            const int event = m_last_event;
            m_status_lock.leave();
            // Event 12 replaced event 0 as the last one, so a late session has missed both and
            // gets them in their original order.
            if (event == 12) {
                proc(0, description);
                proc(12, description);
            } else {
                proc(event, description);
            }
            m_status_lock.enter();
        }
        SRLOG_OBJ(SRLOG_INFO, "CLiveDataSource::init end.\n");
        return 0;
    }
    // A stream whose init failed is kept, so another attempt reuses it instead of creating a
    // second one.
    if (m_live_stream == nullptr) {
        m_live_stream = createProc(m_source_id.c_str());
        if (m_live_stream == nullptr) {
            SRLOG_OBJ(SRLOG_ERR, "create stream failed, stream id:%s\n", m_source_id.c_str());
            return -1;
        }
    }
    // A source may answer from inside init (status 2 then); marking the
    // start afterwards would hide that answer.
    // Status 1 keeps other sessions out of this branch, so the source's init
    // runs without the lock: it starts encoders whose threads deliver under
    // their own locks and take this one in onStreamEvent.
    m_init_status = 1;
    ILiveStreamSource* stream = m_live_stream;
    m_status_lock.leave();
    const int r = stream->init(StreamEventProc(&CLiveDataSource::onStreamEvent, this));
    m_status_lock.enter();
    if (r < 0) {
        SRLOG_OBJ(SRLOG_ERR, "init stream failed. stream id:%s\n", m_source_id.c_str());
        // Back to 0, so that a later call can try again rather than take the branch for a running
        // source.
        m_init_status = 0;
        return -1;
    }
    return 0;
}

// Called by the stream, possibly from within its init. Any event, even one that reports trouble,
// moves the status to 2; start then looks at m_last_event to see whether the stream is usable.
void CLiveDataSource::onStreamEvent(int event, const TransformatParameter& param)
{
    TransformatParameter copy = param;
    {
        Infra::CRecursiveGuard guard(m_status_lock);
        m_init_status = 2;
        // These three events are passed on but not remembered, so a late session never hears them
        // as the state of the source. Event 2 still brings a new description, as event 0 does.
        if (event != 2 && event != 14 && event != 16)
            m_last_event = event;
        if (event == 0 || event == 2)
            m_description = param;
    }
    // Runs after the lock is released, on the private copy, so that handlers can call back and a
    // concurrent event cannot change what they read.
    handle_event(event, copy);
}

// Must come before the session's init call, which empties m_pending. While the status is below 2
// no replay is needed, since the first event is still to come.
int CLiveDataSource::registerEventProc(const EventProc& proc)
{
    Infra::CRecursiveGuard guard(m_status_lock);
    SRLOG_OBJ(SRLOG_DEBUG, "CLiveDataSource::registerEventProc, status=%d\n", m_init_status);
    if (m_init_status == 2)
        m_pending.push_back(proc);
    if (CDataSource::registerEventProc(proc) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "register event proc falied!\n");
        return -1;
    }
    return 0;
}

// The proc has to leave the replay list too, or a later init would call a session that has already
// gone.
int CLiveDataSource::unRegisterEventProc(const EventProc& proc)
{
    {
        Infra::CRecursiveGuard guard(m_status_lock);
        for (auto at = m_pending.begin(); at != m_pending.end(); ++at)
            if (*at == proc) {
                m_pending.erase(at);
                break;
            }
    }
    return CDataSource::unRegisterEventProc(proc);
}

// Makes sure a channel for packet type dst exists and maps the track to its interleaved channel.
// start fails for a type that was not set up here first.
int CLiveDataSource::setPacketAttr(int dst, int mediaIndex, int interleavedChannel, const TransformatCreateProc& proc,
                                   int packetSize)
{
    Infra::CGuard guard(m_channel_lock);
    m_transformat_proc = proc;
    if (m_live_stream == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "m_live_stream is null \n");
        return -1;
    }
    const int src = m_live_stream->getPacketType();
    SRLOG_OBJ(SRLOG_DEBUG, "CLiveDataSource::setPacketAttr, srcPacketType=%d, dstPacketType=%d\n", src, dst);
    // An existing channel is shared: only the track mapping is added, and the packetSize of this
    // call has no effect because the converter was configured by the first caller.
    auto at = m_channel_map.find(dst);
    if (at != m_channel_map.end()) {
        SRLOG_OBJ(SRLOG_INFO, "setPacketAttr dstPackeType in m_channel_map, add directly. mediaIndex=%d, interleavedChannel=%d\n",
                  mediaIndex, interleavedChannel);
        at->second->setTrack2Channel(mediaIndex, uint8_t(interleavedChannel));
        return 0;
    }
    SRLOG_OBJ(SRLOG_INFO, "setPacketAttr _dst %d _src %d _mediaindex %d \n", dst, src, mediaIndex);
    ITransformat* transformat = nullptr;
    // A converter is needed only when the stream delivers another packet type than the session
    // wants; otherwise the channel is created with a null one.
    if (src != dst) {
        SRLOG_OBJ(SRLOG_INFO, "_mediaindex %d _srcpackettype %d _dstpackettype %d\n", mediaIndex, src, dst);
        transformat = get_transformat(src, dst);
        if (transformat == nullptr) {
            SRLOG_OBJ(SRLOG_ERR, "get transformat failed! src Type: %d, dst Type:%d\n", src, dst);
            return -1;
        }
        int size = packetSize;
        transformat->setOption("PKTSIZE", &size, sizeof(size));
    }
    SRLOG_OBJ(SRLOG_INFO, "setPacketAttr success.mediaIndex=%d, interleavedChannel=%d \n", mediaIndex, interleavedChannel);
    CTransformatChannel* channel = CTransformatChannel::create(transformat);
    channel->setTrack2Channel(mediaIndex, uint8_t(interleavedChannel));
    // The map now holds the channel until stop destroys it after its last session.
    m_channel_map[dst] = channel;
    return 0;
}

// Attaches the session to its channel before starting the stream, so that the first frames already
// have a receiver. Returns -1 if the stream is not ready, the channel is missing or the start
// fails; a failed attach is only logged.
int CLiveDataSource::start(int dst, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender)
{
    SRLOG_OBJ(SRLOG_DEBUG, "begin start live data source. \n");
    TransformatParameter description;
    {
        Infra::CRecursiveGuard guard(m_status_lock);
        // Only events 0 and 12 count as a usable state. The description is copied here so that
        // this lock is not held together with the channel lock.
        if (m_init_status != 2 || (m_last_event != 0 && m_last_event != 12)) {
            SRLOG_OBJ(SRLOG_ERR, "live data source user process crushed!\n");
            return -1;
        }
        description = m_description;
    }
    {
        Infra::CGuard guard(m_channel_lock);
        SRLOG_OBJ(SRLOG_DEBUG, "begin to attach dstPacketType %d to sendProc. \n", dst);
        auto at = m_channel_map.find(dst);
        if (at == m_channel_map.end()) {
            SRLOG_OBJ(SRLOG_ERR, "cannot find dst_packet %d from channel_map\n", dst);
            if (m_channel_map.empty())
                SRLOG_OBJ(SRLOG_INFO, "channel_map is empty. \n");
            for (const auto& entry : m_channel_map)
                SRLOG_OBJ(SRLOG_INFO, "channel_map has %d \n", entry.first);
            return -1;
        }
        if (at->second->updateStreamInfo(description) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "transformat channel , type:%d  set param failed!\n", dst);
            return -1;
        }
        if (at->second->attach(proc, sender) < 0)
            SRLOG_OBJ(SRLOG_WARN, "attach data proc failed, dstPacketType:%d.\n", dst);
    }
    if (m_live_stream == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "start streamsource failed.\n");
        return -1;
    }
    bool drive = false;
    {
        Infra::CGuard guard(m_start_lock);
        // m_start_wanted is the wish, m_start_flag the state reached, and m_start_busy marks the
        // one thread that may call start or stop on the stream. A session that finds it busy just
        // leaves its wish.
        m_start_wanted = true;
        if (m_start_busy)
            return 0;  // another session is starting or stopping it and will see the wish
        // If the stream is stopped, this session becomes the driver; if it already runs, both
        // values stay false.
        drive = m_start_busy = !m_start_flag;
    }
    if (drive) {
        SRLOG_OBJ(SRLOG_INFO, "begin start stream source. \n");
        return driveStream();
    }
    // Started before: this session wants a key frame to begin with.
    if (m_live_stream->setIFrame() < 0) {
        SRLOG_OBJ(SRLOG_ERR, "setIFrame failed.\n");
        return -1;
    }
    return 0;
}

// Brings the stream to the wanted state; the caller must have set m_start_busy. The stream is
// called without m_start_lock, so the wish can change meanwhile, and the loop then goes round
// again. If a session calls start while stop is running, the next round finds the wish true and
// the flag false and starts the stream.
int CLiveDataSource::driveStream()
{
    int result = 0;
    for (;;) {
        bool wanted = false;
        {
            Infra::CGuard guard(m_start_lock);
            // Comparing and giving up the driver role happen under one lock. A wish made earlier
            // is seen here, and one made later finds busy false and is driven by its own session.
            if (m_start_wanted == m_start_flag) {
                m_start_busy = false;
                return result;
            }
            wanted = m_start_wanted;
        }
        if (!wanted) {
            m_live_stream->stop();
            Infra::CGuard guard(m_start_lock);
            m_start_flag = false;
            continue;
        }
        result = m_live_stream->start(StreamDataProc(&CLiveDataSource::onStreamData, this)) < 0 ? -1 : 0;
        Infra::CGuard guard(m_start_lock);
        if (result == 0) {
            m_start_flag = true;
        } else {
            SRLOG_OBJ(SRLOG_ERR, "start streamsource failed.\n");
            m_start_wanted = false;  // left stopped; a later start tries again
        }
    }
}

// Receives every frame of the stream and hands it to all channels. Frame types come as letters or
// as the numbers 1 and 2, so both forms are tested.
void CLiveDataSource::onStreamData(int mediaIndex, CMediaFrame& frame)
{
    const int type = frame.getType();
    if (!m_key_frame_seen) {
        // A picture that needs an earlier one is of no use before a key frame.
        if (type == 'P' || type == 'B' || type == 2)
            return;
        // A type found in neither test is passed on without opening the gate for dependent
        // pictures.
        if (type == 'I' || type == 'J' || type == 1)
            m_key_frame_seen = true;
    }
    setFrameLevelForNaa(frame);
    // Held during delivery, so that stop cannot destroy a channel while a frame is being put into
    // it.
    Infra::CGuard guard(m_channel_lock);
    for (auto& entry : m_channel_map)
        entry.second->putPacket(mediaIndex, frame);
}

// Detaches the session, removes its channel if nobody else uses it, and halts the stream when no
// channel and no reference is left. A missing channel is only logged, because the reference count
// below must still be lowered.
int CLiveDataSource::stop(int dst, const SendProc& proc, DudEzevorovu::CMediaStreamSender* sender)
{
    size_t channels = 0;
    {
        Infra::CGuard guard(m_channel_lock);
        auto at = m_channel_map.find(dst);
        if (at == m_channel_map.end()) {
            SRLOG_OBJ(SRLOG_WARN, "can't find this channel, dstPacketType:%d.\n", dst);
        } else {
            const int left = at->second->detach(proc, sender);
            const int attached = at->second->getattachNum();
            // A negative result means the proc was not detached. If the channel has nobody
            // attached, as after setPacketAttr without start, it is removed all the same.
            if (left == 0 || (left < 0 && attached == 0)) {
                at->second->destroy();
                m_channel_map.erase(at);
            }
            if (left < 0)
                SRLOG_OBJ(SRLOG_WARN, "detach data proc failed, dstPacketType:%d,num:%d, mapnum:%d, m_start_flag=%d \n",
                          dst, attached, int(m_channel_map.size()), int(m_start_flag));
        }
        channels = m_channel_map.size();
    }
    SRLOG_OBJ(SRLOG_INFO, "live data source stop, mapsize:%d, m_ref:%ld, m_start_flag:%d. \n", int(channels),
              m_ref.load(), int(m_start_flag));
    bool drive = false;
    {
        // Decided again under the start lock: a session may have attached and
        // asked for the source since the count above.
        Infra::CGuard guard(m_start_lock);
        {
            Infra::CGuard channelGuard(m_channel_lock);
            channels = m_channel_map.size();
        }
        // The reference count must already be 0, so the last session has to call DelRef before
        // stop for the stream to be halted here.
        if (channels == 0 && m_ref.load() == 0 && m_live_stream != nullptr && m_start_wanted) {
            m_start_wanted = false;
            // The old value of busy decides whether this thread drives, so it must be read before
            // it is set.
            drive = !m_start_busy;  // else the busy session sees the wish
            m_start_busy = true;
        }
    }
    if (drive)
        driveStream();
    // Comes last because destroy is allowed once this reaches 0; no member may be used after it.
    --m_stopref;
    return 0;
}

int CLiveDataSource::getTrackInfo(TrackInfo& record, int index, int packetType)
{
    Infra::CGuard guard(m_channel_lock);
    // Only these types ask their channel for track details. For other types, or when the channel
    // does not exist, the record gets just what takeSsrc supplies.
    if (packetType == 2 || packetType == 3 || packetType == 5) {
        auto at = m_channel_map.find(packetType);
        if (at != m_channel_map.end() && at->second->getTrackInfo(record, index) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "get track info failed!\n");
            return -1;
        }
    }
    takeSsrc(m_live_stream, record, index);
    return 0;
}

int CLiveDataSource::enableOneMedia(int index) { return m_live_stream ? m_live_stream->enableOneMedia(index) : -1; }

int CLiveDataSource::disableOneMedia(int index) { return m_live_stream ? m_live_stream->disableOneMedia(index) : -1; }

// Reaches the channels that exist at this moment; one created later by setPacketAttr is not given
// the adapter here.
int CLiveDataSource::setMediaAdapter(MediaAdapterPtr adapter)
{
    Infra::CGuard guard(m_channel_lock);
    for (auto& entry : m_channel_map)
        entry.second->setMediaAdapter(adapter);
    return 0;
}

// Deletes the object and returns 0, after which the pointer is invalid. It returns -1 and changes
// nothing while a stop is outstanding or a channel remains.
int CLiveDataSource::destroy()
{
    if (m_stopref.load() != 0) {
        SRLOG_OBJ(SRLOG_WARN, "destroy data source failed, m_stopref:%ld \n", m_stopref.load());
        return -1;
    }
    size_t channels = 0;
    {
        // The lock is a member, so its guard must end before the object is deleted.
        Infra::CGuard guard(m_channel_lock);
        channels = m_channel_map.size();
    }
    SRLOG_OBJ(SRLOG_INFO, "destroy data source:%p, channel num:%d\n", static_cast<void*>(this), int(channels));
    // A channel still fed by this source keeps it alive.
    if (channels != 0)
        return -1;
    delete this;
    return 0;
}

// Raises two counts that fall separately: DelRef lowers m_ref and stop lowers m_stopref. Each
// AddRef therefore needs both calls before destroy can succeed.
long CLiveDataSource::AddRef()
{
    ++m_stopref;
    return ++m_ref;
}

long CLiveDataSource::DelRef() { return --m_ref; }

} // namespace StreamRuv
} // namespace Velkor
