/*
 * Lays out an AVI file as a row of RIFF segments, written at absolute file positions. CAviRiff
 * keeps the books of one segment (write position, sizes, index entries) and builds its headers and
 * index chunks, while CAviPacket emits the bytes. CreateHeader writes provisional headers,
 * InputData appends frames to the last segment and opens a new one past the limit, and
 * CreateTailer ends the last segment and rewrites the header list. Frames given before
 * CreateHeader are counted but not written, and the output must accept writes back at earlier
 * positions.
 */
#include "AviPacket.h"

#include "ByteCursor.h"
#include "FrameKinds.h"
#include "StreamPackage/StreamTools.h"

namespace Velkor {
namespace StreamPackage {

namespace {

// A RIFF size leaves out its own 8-byte header: 4 for the form type, 4104 for the header list and
// 12 for the "movi" list header make 4120, so the first media chunk starts at 8 + 4120 = 4128.
const uint32_t kFirstRiffSize = 4 + CAviHdrlList::LIST_SIZE + 12;
const uint32_t kFirstMediaAt = 4128;

const char* ChunkId(bool video)
{
    return video ? "00dc" : "01wb";
}

} // namespace

// An AVIX segment has no header list, so its two 12-byte headers put the media at position + 24
// with a RIFF size of 16. Either way position + 8 + m_riffSize equals m_write, and Grow keeps that
// true by adding to both.
CAviRiff::CAviRiff(uint64_t position, bool first)
    : m_position(position), m_first(first), m_write(first ? kFirstMediaAt : position + 24),
      m_riffSize(first ? kFirstRiffSize : 16)
{
}

// `intoMovi` is false for "idx1", which follows the "movi" list: it belongs to the RIFF size but
// not to the list size.
void CAviRiff::Grow(uint32_t bytes, bool intoMovi)
{
    m_write += bytes;
    m_riffSize += bytes;
    if (intoMovi)
        m_moviSize += bytes;
}

void CAviRiff::Add(bool video, uint32_t length, uint32_t flags, bool keyForIndex)
{
    // Both indexes count from the "movi" code, but the standard index points at the data and
    // "idx1" at the chunk header. For the first chunk of the first segment the base is 4124 and
    // the write position 4128, giving 12 and 4.
    const uint64_t base = MoviPosition() + 8;
    Index(video).push_back({static_cast<uint32_t>(m_write + 8 - base), length | (keyForIndex ? 0 : 0x80000000u)});
    if (m_first)
        m_idx1.push_back({video, flags, static_cast<uint32_t>(m_write - base), length});
    // Chunks start on even positions: 5 bytes of data take 8 + 5 + 1 = 14, while the recorded
    // length stays 5.
    Grow(8 + length + (length & 1), true);
}

std::vector<unsigned char> CAviRiff::StandardIndex(bool video)
{
    const std::vector<IndexEntry>& entries = Index(video);
    std::vector<unsigned char> bytes(32 + 8 * entries.size());
    CByteCursor out(bytes.data(), bytes.size());
    out.FourCc(video ? "ix00" : "ix01");
    // The size field leaves out the chunk's first 8 bytes: 3 entries give a chunk of 56 bytes and
    // a size of 48.
    out.Le32(static_cast<uint32_t>(24 + 8 * entries.size()));
    out.Le16(2);
    out.Byte(0);
    out.Byte(1);
    out.Le32(static_cast<uint32_t>(entries.size()));
    out.FourCc(ChunkId(video));
    // This must be the same base that Add subtracted, or every entry offset would point elsewhere.
    out.Le64(MoviPosition() + 8);
    out.Le32(0);
    for (const IndexEntry& e : entries) {
        out.Le32(e.offset);
        out.Le32(e.size);
    }
    return bytes;
}

std::vector<unsigned char> CAviRiff::Idx1() const
{
    std::vector<unsigned char> bytes(8 + 16 * m_idx1.size());
    CByteCursor out(bytes.data(), bytes.size());
    out.FourCc("idx1");
    out.Le32(static_cast<uint32_t>(16 * m_idx1.size()));
    for (const Idx1Entry& e : m_idx1) {
        out.FourCc(ChunkId(e.video));
        out.Le32(e.flags);
        out.Le32(e.offset);
        out.Le32(e.size);
    }
    return bytes;
}

std::vector<unsigned char> CAviRiff::RiffHeader() const
{
    std::vector<unsigned char> bytes(12);
    CByteCursor out(bytes.data(), bytes.size());
    out.FourCc("RIFF");
    out.Le32(m_riffSize);
    out.FourCc(m_first ? "AVI " : "AVIX");
    return bytes;
}

std::vector<unsigned char> CAviRiff::MoviHeader() const
{
    std::vector<unsigned char> bytes(12);
    CByteCursor out(bytes.data(), bytes.size());
    out.FourCc("LIST");
    out.Le32(m_moviSize);
    out.FourCc("movi");
    return bytes;
}

CAviPacket::CAviPacket(unsigned int type, const SGCreateParam* param) : CPackage(type, param)
{
    m_segments.emplace_back(0, true);
}

void CAviPacket::Emit(const unsigned char* data, uint32_t length, uint64_t position)
{
    Output(data, length, SG_SEEK_SET, static_cast<int64_t>(position));
}

void CAviPacket::Emit(const std::vector<unsigned char>& bytes, uint64_t position)
{
    Emit(bytes.data(), static_cast<uint32_t>(bytes.size()), position);
}

// Each part of the header information declares its stream only when its
// flag says the part is filled in.
int CAviPacket::CreateHeader(SGHeaderInfo* info, unsigned int)
{
    if (info && info->video.nValid)
        m_header.DeclareVideo(info->video.nEncodeType, info->video.nWidth, info->video.nHeight,
                              info->video.nFrameRate);
    if (info && info->audio.nValid)
        m_header.DeclareAudio(info->audio.nEncodeType, info->audio.nChannels, info->audio.nBitsPerSample,
                              info->audio.nSampleRate);
    CAviRiff& first = m_segments.front();
    Emit(first.RiffHeader(), 0);
    Emit(m_header.Build(), 12);
    Emit(first.MoviHeader(), first.MoviPosition());
    m_headerWritten = true;
    return 0;
}

void CAviPacket::WriteChunk(CAviRiff& riff, const SGFrameInfo& frame, bool video)
{
    unsigned char head[8];
    CByteCursor out(head, sizeof(head));
    out.FourCc(ChunkId(video));
    out.Le32(frame.nDataLen);
    // Taken before Add below, which moves the write position past this chunk.
    const uint64_t at = riff.WriteAt();
    Emit(head, 8, at);
    Emit(frame.pData, frame.nDataLen, at + 8);
    if (frame.nDataLen & 1) {
        static const unsigned char pad = 0;
        Emit(&pad, 1, at + 8 + frame.nDataLen);
    }
    const uint32_t sub = frame.nFrameSubType;
    // The key marks are decided separately: "idx1" gets 0x10 for audio and for video that IsKey
    // accepts, while the standard index marks video of subtypes 1 and 19 as not key.
    riff.Add(video, frame.nDataLen, !video || IsKey(sub) ? 0x10 : 0, !(video && (sub == 1 || sub == 19)));
}

void CAviPacket::EndSegment(CAviRiff& riff, bool withStandardIndexes)
{
    uint64_t positions[2] = {0, 0};
    uint32_t lengths[2] = {0, 0};
    if (withStandardIndexes) {
        for (int i = 0; i < 2; ++i) {
            // Each index is built and placed before Grow, so the second stream's index lands right
            // behind the first. A stream without entries still gets a 32-byte chunk with a count
            // of 0.
            const std::vector<unsigned char> index = riff.StandardIndex(i == 0);
            positions[i] = riff.WriteAt();
            lengths[i] = static_cast<uint32_t>(index.size());
            Emit(index, positions[i]);
            riff.Grow(lengths[i], true);
        }
    }
    if (&riff == &m_segments.front()) {
        const std::vector<unsigned char> idx1 = riff.Idx1();
        Emit(idx1, riff.WriteAt());
        riff.Grow(static_cast<uint32_t>(idx1.size()), false);
    }
    // The headers come last because the index chunks above still changed both sizes; this
    // overwrites the provisional ones.
    Emit(riff.RiffHeader(), riff.Position());
    Emit(riff.MoviHeader(), riff.MoviPosition());
    if (withStandardIndexes)
        for (int i = 0; i < 2; ++i)
            m_header.AddSuperEntry(i == 0, {positions[i], lengths[i],
                                            static_cast<uint32_t>(riff.Index(i == 0).size())});
}

int CAviPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    if (!frame)
        return SG_ERR_REFUSED;
    const bool video = frame->nFrameType == SG_FRAME_VIDEO;
    if (!frame->pData || frame->nDataLen == 0 || (!video && frame->nFrameType != SG_FRAME_AUDIO))
        return 0;
    if (m_full)
        return SG_ERR_REFUSED; // the super indexes can list no further segment
    if (!video && get_codec_id(static_cast<int>(frame->nEncodeType)) == 0)
        return SG_NOT_CARRIED; // no WAVE format tag to declare the stream with
    // Streams are declared and frames counted only while the first segment is the last one. Video
    // waits for a key frame, unless the encode type is 3, and audio waits until video is declared;
    // frames of an undeclared stream are dropped with a result of 0.
    const bool first = m_segments.size() == 1;
    if (first && m_headerWritten) {
        if (video && !m_header.VideoDeclared() && (IsKey(frame->nFrameSubType) || frame->nEncodeType == 3))
            m_header.DeclareVideo(frame->nEncodeType, frame->nWidth, frame->nHeight, frame->nFrameRate);
        else if (!video && m_header.VideoDeclared() && !m_header.AudioDeclared())
            m_header.DeclareAudio(frame->nEncodeType, frame->nChannels, frame->nBitsPerSample, frame->nSampleRate);
    }
    if (first)
        m_header.Count(video, frame->nDataLen);
    if (!m_headerWritten)
        return 0; // only counted
    const bool declared = video ? m_header.VideoDeclared() : m_header.AudioDeclared();
    if (!declared)
        return 0;
    CAviRiff& riff = m_segments.back();
    WriteChunk(riff, *frame, video);
    // Tested after the write, so a segment passes the limit by its last chunk and then by its
    // indexes.
    if (riff.RiffSize() <= SEGMENT_LIMIT)
        return 0;
    // Two entries per stream are needed: one to end this segment now and one for the next segment,
    // which must be ended later too.
    if (!m_header.SuperRoom(2)) {
        m_full = true; // the tail still ends this segment
        return 0;
    }
    EndSegment(riff, true);
    // Worked out before emplace_back, which may move the vector's elements and leave `riff`
    // dangling.
    const uint64_t next = riff.Position() + 8 + riff.RiffSize();
    m_segments.emplace_back(next, false);
    CAviRiff& added = m_segments.back();
    Emit(added.RiffHeader(), added.Position());
    Emit(added.MoviHeader(), added.MoviPosition());
    return 0;
}

int CAviPacket::CreateTailer(SGTailerInfo*, unsigned int)
{
    if (!m_headerWritten)
        return 0;
    // A file that never left its first segment gets "idx1" alone. EndSegment must run before
    // Build, because it adds the last super index entries to the header list.
    EndSegment(m_segments.back(), m_segments.size() > 1);
    Emit(m_header.Build(), 12);
    return 0;
}

} // namespace StreamPackage
} // namespace Velkor
