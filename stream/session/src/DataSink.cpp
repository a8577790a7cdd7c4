/*
 * Hands the packets of one source type to callbacks registered per destination type, through a
 * converter wherever the two types differ. Callbacks attached before init wait in m_pending, and
 * init builds their converters; later ones get theirs at once. putPacket then feeds each entry of
 * m_procs and, if receiver reports were asked for, counts sequence gaps per media for
 * getTrackInfo. One mutex guards this state and stays held while callbacks run.
 */
#include "StreamRuv/DataSink.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamDebugPoint.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

CDataSink* CDataSink::create() { return new CDataSink; }

CDataSink::CDataSink()
{
    // A zero sequence stands for no packet seen yet, so the counters must start out cleared.
    std::memset(static_cast<void*>(m_statis), 0, sizeof(m_statis));
    SRLOG_OBJ(SRLOG_DEBUG, "create data sink,m_src_packet_type=%d \n", m_src_packet_type);
}

CDataSink::~CDataSink() { SRLOG_OBJ(SRLOG_INFO, "destroy data sink \n"); }

// Ends the object's life, so it must come from create() and not be used afterwards. The inner
// scope releases the mutex before the delete, which destroys the mutex along with the other
// members.
void CDataSink::destroy()
{
    {
        Infra::CGuard guard(m_mutex);
        SRLOG_OBJ(SRLOG_INFO, "data sink proc map size: %d\n", int(m_procs.size()));
        for (auto& entry : m_procs)
            if (entry.second.transformat != nullptr)
                entry.second.transformat->destroy();
        m_procs.clear();
        SRLOG_OBJ(SRLOG_INFO, "data sink proc num: %d\n", int(m_procs.size()));
    }
    delete this;
}

// Returns 0 with a null converter when both types are equal, which putPacket takes as a sign to
// pass frames on unconverted. Otherwise a converter comes from the built-in set or from the
// procedure given to init. The result belongs to the caller, which stores it in m_procs and later
// ends it with destroy(). Callers hold m_mutex.
int CDataSink::getTransformat(int src, int dst, ITransformat*& out)
{
    out = nullptr;
    SRLOG_OBJ(SRLOG_DEBUG, "get transformat, srcpktType=%d, dstpktType=%d \n", src, dst);
    if (src == dst)
        return 0;
    SRLOG_OBJ(SRLOG_DEBUG, "transformat create proc=%d\n", int(m_transformat_proc.empty()));
    // Only these pairs are built in; a failure for one of them is final and does not fall back to
    // the procedure.
    const bool ours = (src == PacketType_RTP && dst == PacketType_QX) ||
                      ((src == PacketType_QX || src == PacketType_QXInterleave) && dst == PacketType_RTP) ||
                      (src == PacketType_RtpQX && dst == PacketType_QX);
    if (ours) {
        SRLOG_OBJ(SRLOG_INFO, "createTransformat %d:%d \n", src, dst);
        ITransformat* t = createInnerTransformat(src, dst);
        if (t == nullptr) {
            SRLOG_OBJ(SRLOG_ERR, "get transformat failed for src(%d), dst(%d)\n", src, dst);
            return -1;
        }
        // The option is read when a converter is made, so a later setConfig reaches only
        // converters created after it.
        int sumVerify = m_sum_verify;
        t->setOption("setOptimizingForSumVerify", &sumVerify, sizeof(sumVerify));
        if (m_adapter.get() != nullptr)
            t->setMediaAdapter(m_adapter);
        if (t->setParameter(m_description) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "data sink transformat  set param failed!\n");
            t->destroy();
            return -1;
        }
        out = t;
        return 0;
    }
    if (!m_transformat_proc.empty()) {
        SRLOG_OBJ(SRLOG_DEBUG, "get transformat, srcpktType=%d, dstpktType=%d\n", src, dst);
        out = m_transformat_proc(src, dst);
        if (out != nullptr)
            return 0;
    }
    SRLOG_OBJ(SRLOG_ERR, "data sink get transformat failed!m_src_packet_type=%d, dstPkttype=%d\n", src, dst);
    return -1;
}

int CDataSink::init(int srcPacketType, const TransformatParameter& description, TransformatProc procedure,
                    bool receiverReport)
{
    Infra::CGuard guard(m_mutex);
    // A repeated call after success returns 0 and leaves the first parameters in force.
    if (m_initialised) {
        SRLOG_OBJ(SRLOG_DEBUG, "data sink has been initializated already. \n");
        return 0;
    }
    m_src_packet_type = srcPacketType;
    m_description = description;
    m_transformat_proc = procedure;
    m_receiver_report = receiverReport;
    SRLOG_OBJ(SRLOG_DEBUG, "datasink init, src_type=%d, transformatCreateProc=%d\n", srcPacketType,
              int(procedure.empty()));
    // m_initialised is set only once each waiting type has its converter. After a failure
    // m_pending is still complete, so init can be called again.
    for (const auto& pending : m_pending) {
        SRLOG_OBJ(SRLOG_DEBUG, "attach with src_packet_type %d and dst_packet_type %d \n", srcPacketType, pending.first);
        ITransformat* t = nullptr;
        if (getTransformat(srcPacketType, pending.first, t) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "get_transformat %d to %d for m_stream_sink failed. \n", srcPacketType, pending.first);
            return -1;
        }
        TransformatProcInfo& entry = m_procs[pending.first];
        if (entry.transformat != nullptr)
            entry.transformat->destroy();  // a retried init replaces what it made before
        entry.transformat = t;
        entry.proc = pending.second;
    }
    m_initialised = true;
    return 0;
}

// Each destination type can be attached once. Before init the source type is unknown, so a return
// of 0 then only means the request is stored; a missing converter shows up when init runs.
int CDataSink::attach(int dstPacketType, FrameProc procedure)
{
    Infra::CGuard guard(m_mutex);
    if (!m_initialised) {
        for (const auto& pending : m_pending)
            if (pending.first == dstPacketType) {
                SRLOG_OBJ(SRLOG_ERR, "data sink has attached to this packettype:%d\n", dstPacketType);
                return -1;
            }
        m_pending.emplace_back(dstPacketType, procedure);
        SRLOG_OBJ(SRLOG_DEBUG, "data sink not initialized, store dst_packet_type %d \n", dstPacketType);
        return 0;
    }
    if (m_procs.count(dstPacketType) != 0) {
        SRLOG_OBJ(SRLOG_ERR, "data sink has attached to this packettype:%d\n", dstPacketType);
        return -1;
    }
    SRLOG_OBJ(SRLOG_INFO, "attach with src_packet_type %d and dst_packet_type %d \n", m_src_packet_type, dstPacketType);
    ITransformat* t = nullptr;
    if (getTransformat(m_src_packet_type, dstPacketType, t) != 0) {
        SRLOG_OBJ(SRLOG_ERR, "get_transformat %d to %d for m_stream_sink failed. \n", m_src_packet_type, dstPacketType);
        return -1;
    }
    m_procs[dstPacketType] = TransformatProcInfo{t, procedure};
    return 0;
}

int CDataSink::detach(int dstPacketType)
{
    Infra::CGuard guard(m_mutex);
    SRLOG_OBJ(SRLOG_INFO, "detach packet_type %d \n", dstPacketType);
    auto at = m_procs.find(dstPacketType);
    if (at == m_procs.end()) {
        SRLOG_OBJ(SRLOG_INFO, "data sink has no this type %d transformat object!\n", dstPacketType);
        return -1;
    }
    // Entries of the same type as the source have no converter to destroy.
    if (at->second.transformat != nullptr)
        at->second.transformat->destroy();
    m_procs.erase(at);
    return 0;
}

int CDataSink::putPacket(int mediaIndex, CMediaFrame& frame)
{
    Infra::CGuard guard(m_mutex);
    if (!m_initialised) {
        SRLOG_OBJ(SRLOG_ERR, "data sink has not been initilized!\n");
        return -1;
    }
    const bool trace = gStreamDebugPoint.names("Src/Media/Data/DataSink", "putPacket");
    for (auto& entry : m_procs) {
        TransformatProcInfo& info = entry.second;
        // The source type itself was attached, so the callback gets the incoming frame directly.
        if (info.transformat == nullptr) {
            info.proc(mediaIndex, frame);
            continue;
        }
        // Only a result of 1 means output is ready. Other results, failures included, skip this
        // entry, and the call still returns 0.
        if (info.transformat->putPacket(mediaIndex, frame) != 1)
            continue;
        CMediaFrame out;
        // One input can yield several packets, so the converter is drained until it returns
        // nonzero.
        while (info.transformat->getPacket(mediaIndex, out) == 0) {
            if (trace)
                SRLOG_OBJ(SRLOG_INFO, "CHN[%d] Packet type:%d, pts:%llu seq:%d len:%d \n", mediaIndex, entry.first,
                          out.getPts(), out.getSequence(), int(out.size()));
            info.proc(mediaIndex, out);
        }
    }
    // Counts on the incoming frame, so the figures do not depend on which types are attached.
    if (m_receiver_report)
        countLoss(mediaIndex, frame);
    return 0;
}

void CDataSink::countSequence(TrackInfo& track, uint16_t seq)
{
    if (track.seq != 0) {
        // The difference is taken modulo 65536 and read as signed, so a wrap counts correctly:
        // from 65534 to 1 the gap is 3 and two packets are missing. Duplicates and late packets
        // give a gap of 0 or less and add nothing.
        const int16_t gap = int16_t(uint16_t(seq - track.seq));
        if (gap > 1) {
            track.statis1 += uint32_t(gap - 1);
            track.statis2 += uint32_t(gap - 1);
        }
    }
    track.seq = seq;
}

void CDataSink::countLoss(int mediaIndex, const CMediaFrame& frame)
{
    if (mediaIndex < 0 || mediaIndex >= 8 || !frame.valid())
        return;
    TrackInfo& track = m_statis[mediaIndex];
    const unsigned char* p = frame.getBuffer();
    const unsigned size = frame.size();
    // An RTP version 2 packet starts with a byte from 0x80 to 0xBF, so '$' can only be the
    // interleaved header.
    if (size > 0 && p[0] == '$') {
        // Every packet of an interleaved run, each with its 4-byte header.
        for (unsigned at = 0; size - at > 16;) {
            // The sequence number is at bytes 2 and 3 of the RTP packet, so at 6 and 7 behind the
            // interleaved header.
            countSequence(track, uint16_t(p[at + 6] << 8 | p[at + 7]));
            at += 4 + unsigned(p[at + 2] << 8 | p[at + 3]);
            // Leaving here keeps the unsigned size - at in the loop condition from wrapping when a
            // length runs past the end.
            if (at >= size)
                break;
        }
        return;
    }
    if (size >= 4)
        countSequence(track, uint16_t(p[2] << 8 | p[3]));
}

int CDataSink::getTrackInfo(int mediaIndex, TrackInfo& record)
{
    Infra::CGuard guard(m_mutex);
    if (!m_receiver_report) {
        SRLOG_OBJ(SRLOG_ERR, "invalid use of data sink's get track info!\n");
        return -1;
    }
    if (mediaIndex < 0 || mediaIndex >= 8)
        return -1;
    record = m_statis[mediaIndex];
    // statis1 counts the loss since the previous query, while statis2 keeps adding up.
    m_statis[mediaIndex].statis1 = 0;
    return 0;
}

int CDataSink::setConfig(int type, void* value, int len)
{
    if (type != 0 || value == nullptr || len < int(sizeof(int)))
        return -1;
    Infra::CGuard guard(m_mutex);
    m_sum_verify = *static_cast<int*>(value);
    return 0;
}

// An adapter can be set once and is not replaced. Existing converters receive it here, and
// built-in ones made later pick it up in getTransformat, so the order of attach and this call does
// not matter for them.
int CDataSink::setMediaAdapter(MediaAdapterPtr adapter)
{
    Infra::CGuard guard(m_mutex);
    if (m_adapter.get() != nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "media adapter existed\n");
        return -1;
    }
    m_adapter = adapter;
    for (auto& entry : m_procs)
        if (entry.second.transformat != nullptr)
            entry.second.transformat->setMediaAdapter(adapter);
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
