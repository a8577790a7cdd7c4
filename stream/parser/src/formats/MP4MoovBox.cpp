/*
 * Turns the moov box of an MP4 file, already in memory, into a stream of video and audio frames in
 * time order. CMoovBox::Init reads the movie header and has a CTrackBox parse each trak it visits,
 * keeping one video and one audio track. CMoovBox::GetCurFrame then picks the track that is due
 * next, and that track takes the next entries from its sample tables to work out offset, size,
 * time and rate. Each delivered frame is also stored by sample number, and its place in the merged
 * order is listed, so GetListEntry and FillBySample can return it later, once the tables have been
 * released. Init must therefore come first, and lookups by number cover only what the sequential
 * pass has reached.
 */
#include "MP4MoovBox.h"

#include "../SPConvert.h"
#include "../SPLog.h"
#include "../es/ESParser.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {

// Milliseconds of a count of time-scale units, exact where it fits: the
// product ticks x 1000 is never formed, so a file's long durations or large
// deltas cannot wrap it; past 2^63 - 1 ms it stays there.
int64_t TicksToMs(uint64_t ticks, uint32_t scale)
{
    // The scale must not be 0; the callers test it first. Splitting into whole seconds and a rest
    // keeps both products small: 135000 ticks at 90000 give whole = 1 and rest = 45000, so 1000 +
    // 500 = 1500 ms.
    const uint64_t whole = ticks / scale;
    const uint64_t rest = ticks % scale;
    if (whole > static_cast<uint64_t>(INT64_MAX) / 1000 - 1)
        return INT64_MAX;
    return static_cast<int64_t>(whole * 1000 + rest * 1000 / scale);
}

uint64_t ReadBE64(const unsigned char* p) { return (static_cast<uint64_t>(ReadBE32(p)) << 32) | ReadBE32(p + 4); }

// Offset of a child box inside [data, data + length), or -1.
int Find(uint32_t tag, const unsigned char* data, int length) { return CBoxSeek::SeekTo(tag, data, length); }

} // namespace

// Returns how many bytes the trak covers so that the caller can step past it, or 0 when the data
// does not start with a trak. A trak without mdia still returns its span, but Finish is not run
// for it, so it has no records.
int CTrackBox::Parse(const unsigned char* trak, int available, uint64_t fileSize)
{
    m_fileSize = fileSize;
    if (!trak || available < 8) {
        SP_LOG(SP_LOG_ERROR, "trak box has not enough data! %x", available);
        return 0;
    }
    if (ReadBE32(trak + 4) != Mp4Tag('t', 'r', 'a', 'k')) {
        SP_LOG(SP_LOG_ERROR, "trak box has a error tag! %x", ReadBE32(trak + 4));
        return 0;
    }
    int span = Mp4BoxSpan(trak, available);
    if (span < 8)
        span = available; // a size of 0: the box runs to the end of moov
    // A missing tkhd is only logged, because nothing is read from it here.
    if (Find(Mp4Tag('t', 'k', 'h', 'd'), trak + 8, span - 8) < 0)
        SP_LOG(SP_LOG_ERROR, "No tkhd Box!");
    const int edts = Find(Mp4Tag('e', 'd', 't', 's'), trak + 8, span - 8);
    if (edts >= 0)
        ParseEdts(trak + 8 + edts, span - 8 - edts);
    const int mdia = Find(Mp4Tag('m', 'd', 'i', 'a'), trak + 8, span - 8);
    if (mdia < 0) {
        SP_LOG(SP_LOG_ERROR, "No mdia Box!");
        return span;
    }
    // Two limits are passed: the boxes are searched for within this trak, while the sample tables
    // are told how many bytes remain to the end of the moov data. Finish has to follow, since it
    // counts frames from the tables loaded here.
    ParseMdia(trak + 8 + mdia, span - 8 - mdia, available - 8 - mdia);
    Finish();
    return span;
}

// The first edit that shows media (an empty edit has media time -1) gives
// the start of the presentation; later edits are not followed.
void CTrackBox::ParseEdts(const unsigned char* edts, int length)
{
    // The entries start 16 bytes into elst, after the box header, version and flags, and the entry
    // count. A version 1 entry has 8-byte duration and media time (20 bytes with the rate), a
    // version 0 entry 4-byte ones (12 bytes).
    const int elst = Find(Mp4Tag('e', 'l', 's', 't'), edts + 8, Mp4BoxSpan(edts, length) - 8);
    if (elst < 0)
        return;
    const unsigned char* box = edts + 8 + elst;
    const int span = Mp4BoxSpan(box, length - 8 - elst);
    if (span < 16)
        return;
    const bool wide = box[8] == 1;
    const int entrySize = wide ? 20 : 12;
    const uint32_t entries = ReadBE32(box + 12);
    // The entry count comes from the file, so an entry is read only if it lies wholly inside the
    // box. With a span of 40 and 12-byte entries, two fit (16 + 24 = 40) and a third would need
    // 52. The 64-bit product keeps a huge count from wrapping the test.
    for (uint32_t i = 0; i < entries && 16 + static_cast<int64_t>(i + 1) * entrySize <= span; ++i) {
        const unsigned char* entry = box + 16 + i * entrySize;
        // The 32-bit value goes through int32_t so that 0xFFFFFFFF becomes -1, an empty edit,
        // instead of a start time of 4294967295.
        const int64_t mediaTime = wide ? static_cast<int64_t>(ReadBE64(entry + 8))
                                       : static_cast<int32_t>(ReadBE32(entry + 4));
        if (mediaTime >= 0) {
            m_editStart = mediaTime;
            return;
        }
    }
}

// Reads the time scale, then the handler, then the sample tables. The handler has to be known
// before ParseStbl, because stsd is parsed according to the track type. A missing mdhd does not
// stop the parse, whereas a missing hdlr, minf or stbl leaves the track without tables.
bool CTrackBox::ParseMdia(const unsigned char* mdia, int length, int available)
{
    const int mdhd = Find(Mp4Tag('m', 'd', 'h', 'd'), mdia, length);
    if (mdhd < 0) {
        SP_LOG(SP_LOG_ERROR, "No mdhd Box!");
    } else if (length - mdhd < 32) {
        SP_LOG(SP_LOG_ERROR, "Mdhd has not enough data!");
    } else {
        const unsigned char* b = mdia + mdhd;
        // A version-1 header carries 64-bit times; reading it with the
        // version-0 offsets would take a time for the time scale.
        if (b[8] == 1 && length - mdhd >= 44) {
            m_creationTime = ReadBE64(b + 12);
            m_timeScale = ReadBE32(b + 28);
            m_duration = ReadBE64(b + 32);
        } else {
            m_creationTime = ReadBE32(b + 12);
            m_timeScale = ReadBE32(b + 20);
            m_duration = ReadBE32(b + 24);
        }
    }
    const int hdlr = Find(Mp4Tag('h', 'd', 'l', 'r'), mdia, length);
    if (hdlr < 0) {
        SP_LOG(SP_LOG_ERROR, "No hdlr Box!");
        return false;
    }
    if (length - hdlr < 32) {
        SP_LOG(SP_LOG_ERROR, "Hdlr has not enough data!");
        return false;
    }
    const uint32_t handler = ReadBE32(mdia + hdlr + 16);
    if (handler == Mp4Tag('v', 'i', 'd', 'e'))
        m_trackType = MP4_TRACK_VIDEO;
    else if (handler == Mp4Tag('s', 'o', 'u', 'n'))
        m_trackType = MP4_TRACK_AUDIO;
    else if (handler == Mp4Tag('h', 'i', 'n', 't'))
        m_trackType = MP4_TRACK_HINT;
    // The search starts at hdlr, so minf is found only when it follows hdlr.
    const int minf = Find(Mp4Tag('m', 'i', 'n', 'f'), mdia + hdlr, length - hdlr);
    if (minf < 0)
        return false;
    // Find counts from the pointer it was given, so the offsets are added up to get positions
    // relative to mdia.
    const int minfAt = hdlr + minf;
    const int stbl = Find(Mp4Tag('s', 't', 'b', 'l'), mdia + minfAt, length - minfAt);
    if (stbl < 0)
        return false;
    const int stblAt = minfAt + stbl;
    ParseStbl(mdia + stblAt, Mp4BoxSpan(mdia + stblAt, length - stblAt), available - stblAt);
    return true;
}

// Walks the direct children of stbl and loads the tables it knows. A second box of the same kind
// replaces the first; stco and co64 share one slot, as both hold chunk offsets. The walk ends at
// the end of stbl, but each table is given the bytes left in the moov data as its limit.
void CTrackBox::ParseStbl(const unsigned char* stbl, int stblLength, int available)
{
    int pos = 8;
    while (pos + 8 <= stblLength) {
        const unsigned char* child = stbl + pos;
        const int rest = available - pos;
        const uint32_t type = ReadBE32(child + 4);
        int step = 0;
        if (type == Mp4Tag('s', 't', 'c', 'o') || type == Mp4Tag('c', 'o', '6', '4')) {
            m_stco.reset(new CStcoBox());
            step = m_stco->Parse(child, rest);
        } else if (type == Mp4Tag('s', 't', 's', 'c')) {
            m_stsc.reset(new CStscBox());
            step = m_stsc->Parse(child, rest);
        } else if (type == Mp4Tag('s', 't', 's', 'd')) {
            m_stsd.reset(new CStsdBox());
            step = m_stsd->Parse(child, rest, m_trackType);
        } else if (type == Mp4Tag('s', 't', 's', 's')) {
            m_stss.reset(new CStssBox());
            step = m_stss->Parse(child, rest);
        } else if (type == Mp4Tag('s', 't', 't', 's')) {
            m_stts.reset(new CSttsBox());
            step = m_stts->Parse(child, rest);
        } else if (type == Mp4Tag('c', 't', 't', 's')) {
            m_ctts.reset(new CSttsBox());
            step = m_ctts->Parse(child, rest);
        } else if (type == Mp4Tag('s', 't', 's', 'z')) {
            m_stsz.reset(new CStszBox());
            step = m_stsz->Parse(child, rest);
        } else {
            step = static_cast<int>(ReadBE32(child));
        }
        // A size of 0 (or one that does not cover the box header) would not
        // move the walk: step over the header at least.
        pos += step < 8 ? 8 : step;
    }
}

// Settles how many frames the track will deliver and prepares the state GetCurFrame starts from.
// It runs after the tables are loaded and before the first frame is taken.
void CTrackBox::Finish()
{
    // From here on the duration is in whole seconds, no longer in the time-scale units read from
    // mdhd.
    if (m_timeScale && m_stts)
        m_duration = m_stts->GetDuration() / m_timeScale;
    m_encodeType = m_stsd ? m_stsd->GetEncodeType() : 0;
    const uint64_t sttsTotal = m_stts ? m_stts->GetSampleCount() : 0;
    uint64_t count = 0;
    // With encode type 9 a frame is a whole chunk, so chunks are counted; otherwise each sample is
    // a frame.
    if (m_encodeType == 9)
        count = m_stco ? m_stco->GetSampleCount() : 0;
    else
        count = m_stsz ? m_stsz->GetSampleCount() : 0;
    // A frame needs both a size and a time, so the shorter table decides: 500 sizes with 480
    // durations give 480 frames.
    if (sttsTotal < count)
        count = sttsTotal;
    // Each sample holds at least one byte of the file.
    if (count > m_fileSize)
        count = m_fileSize;
    // This bounds the record array allocated below, whatever count the tables claim.
    if (count > 0x7FFFFFF)
        count = 0x7FFFFFF;
    m_frameCount = static_cast<uint32_t>(count);
    // Samples are numbered from 1, so there is one slot more than there are frames and slot 0 is
    // never filled. If the allocation fails the frame count becomes 0, which makes GetCurFrame end
    // at its first call and FillBySample return -2.
    try {
        m_records.assign(static_cast<size_t>(m_frameCount) + 1, Mp4SampleRecord{});
    } catch (const std::bad_alloc&) {
        SP_LOG(SP_LOG_ERROR, "alloc memory failed");
        m_records.clear();
        m_frameCount = 0;
    }
    // Kept as a flag of its own because m_stss is released at the end of the track, while
    // FillBySample still needs to know whether it existed.
    m_hasStss = m_stss != nullptr;
    // Takes the first sync sample number out of the table; GetCurFrame takes the following one
    // each time it reaches the current one.
    m_nextSync = m_stss ? m_stss->GetCurItem() : 0;
    m_counter = 1;
}

// Decode time in milliseconds of the frame this track would deliver next, without composition
// offsets. CMoovBox::GetCurFrame compares it between the tracks. A time scale of 0 gives 0 instead
// of a division by zero.
int64_t CTrackBox::CurrentTimeStamp() const
{
    if (m_timeScale == 0)
        return 0;
    return TicksToMs(m_decodeTime, m_timeScale);
}

// Fills the fields that are the same for every frame of the track, for both the sequential pass
// and lookups by number. It returns false for a track that is neither video nor audio, and the
// callers then give up on the frame.
bool CTrackBox::FillTrackFields(SP_FRAME_INFO& frame) const
{
    frame.streamType = 15;
    frame.encodeType = m_encodeType;
    if (m_trackType == MP4_TRACK_VIDEO) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        if (m_stsd) {
            frame.width = m_stsd->Width();
            frame.height = m_stsd->Height();
        }
        frame.deinterlace = 2;
        return true;
    }
    if (m_trackType == MP4_TRACK_AUDIO) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        if (m_stsd) {
            frame.samplesPerSec = m_stsd->SamplesPerSec();
            frame.bitsPerSample = m_stsd->BitsPerSample();
            frame.channels = m_stsd->Channels();
        }
        return true;
    }
    frame.frameType = SP_FRAME_TYPE_DATA;
    return false;
}

// Delivers the next frame and moves the track on by one. Reading a table entry consumes it, so
// sizes, durations, composition offsets and chunks must be taken in step; an extra or skipped
// GetCurItem would shift the rest of the track. False means that the track is finished or a table
// is missing or exhausted.
bool CTrackBox::GetCurFrame(FILE_INDEX_INFO& info)
{
    if (!m_stsd || !m_stts || !m_stsz || !m_stco || !m_stsc) {
        SP_LOG(SP_LOG_ERROR, "Lost Box %p, %p, %p, %p, %p", static_cast<void*>(m_stsd.get()),
               static_cast<void*>(m_stts.get()), static_cast<void*>(m_stsz.get()), static_cast<void*>(m_stco.get()),
               static_cast<void*>(m_stsc.get()));
        return false;
    }
    SP_FRAME_INFO& frame = info.frame;
    if (!FillTrackFields(frame))
        return false;
    // The counter is tested first so that no size is taken beyond the frame count settled in
    // Finish.
    const int64_t firstSize = m_counter <= m_frameCount ? m_stsz->GetCurItem() : -1;
    if (firstSize < 0) {
        // The track is done: its tables are no longer needed.
        m_stts.reset();
        m_stsc.reset();
        m_stsz.reset();
        m_stco.reset();
        m_stss.reset();
        // m_stsd stays, because FillBySample and GetFileInfo still read it after the pass.
        m_ctts.reset();
        return false;
    }
    // The stamp is worked out before m_decodeTime is advanced below, so it is the start of this
    // frame and not its end.
    int64_t timeStamp = CurrentTimeStamp();
    int64_t presentation = static_cast<int64_t>(m_decodeTime);
    if (m_ctts && !m_ctts->Empty() && m_timeScale && m_encodeType != 9) {
        const int64_t item = m_ctts->GetCurItem();
        // Version 1 offsets are signed; version 0 writers use them so too.
        const int64_t offset = item < 0 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(item));
        // The first offset is subtracted from all stamps so that the track starts at 0. At scale
        // 90000 with a first offset of 6000, a frame with decode time 3000 and offset 15000 is
        // shown at 12000 ticks, which is 133 ms.
        if (!m_cttsShiftKnown) {
            m_cttsShift = offset;
            m_cttsShiftKnown = true;
        }
        const int64_t shown = static_cast<int64_t>(m_decodeTime) + offset - m_cttsShift;
        timeStamp = shown > 0 ? TicksToMs(static_cast<uint64_t>(shown), m_timeScale) : 0;
        presentation = static_cast<int64_t>(m_decodeTime) + offset;
    }
    // For video an edit start replaces the shift by the first offset. With an edit start of 6000
    // at scale 90000, a frame presented at 15000 is stamped 100 ms, while one presented at 3000 is
    // marked hidden and stamped 0. Hidden frames are still delivered.
    if (m_editStart >= 0 && m_trackType == MP4_TRACK_VIDEO && m_timeScale && m_encodeType != 9) {
        frame.editHidden = presentation < m_editStart ? 1 : 0;
        const int64_t shown = presentation - m_editStart;
        timeStamp = shown > 0 ? TicksToMs(static_cast<uint64_t>(shown), m_timeScale) : 0;
    }
    uint64_t size = static_cast<uint64_t>(firstSize);
    uint64_t offset = 0;
    if (m_encodeType == 9) {
        const int64_t inChunk = m_stsc->GetCurItem();
        const int64_t delta = m_stts->GetCurItem();
        m_decodeTime += delta > 0 ? static_cast<uint64_t>(delta) : 0;
        // Starts at 1 because the first sample's size and duration have already been taken. Three
        // samples of 100, 120 and 90 bytes become one frame of 310 bytes, and the decode time
        // moves on by all three durations.
        for (int64_t i = 1; i < inChunk; ++i) {
            const int64_t s = m_stsz->GetCurItem();
            const int64_t d = m_stts->GetCurItem();
            if (s < 0)
                break;
            size += static_cast<uint64_t>(s);
            m_decodeTime += d > 0 ? static_cast<uint64_t>(d) : 0;
        }
        const int64_t chunk = m_stco->GetCurItem();
        if (chunk < 0)
            return false;
        offset = static_cast<uint64_t>(chunk);
    } else {
        const int64_t delta = m_stts->GetCurItem();
        m_decodeTime += delta > 0 ? static_cast<uint64_t>(delta) : 0;
        frame.frameTime = m_frameTimes.Convert(static_cast<uint64_t>(timeStamp / 1000) + m_creationTime);
        // A new chunk is opened only when the samples of the last one are used up. Within a chunk
        // the offset grows by the sizes: a chunk at 5000 with samples of 300 and 200 bytes puts
        // them at 5000 and 5300.
        if (m_usedInChunk >= m_samplesPerChunk) {
            const int64_t perChunk = m_stsc->GetCurItem();
            const int64_t chunk = m_stco->GetCurItem();
            if (perChunk < 0 || chunk < 0)
                return false;
            m_samplesPerChunk = perChunk;
            m_chunkOffset = static_cast<uint64_t>(chunk);
            m_usedInChunk = 0;
        }
        offset = m_chunkOffset;
        m_chunkOffset += size;
        ++m_usedInChunk;
    }
    // A sample that reaches past the end of the file is shortened to what the
    // file holds.
    if (offset >= m_fileSize)
        size = 0;
    else if (size > m_fileSize - offset)
        size = m_fileSize - offset;
    // A joined frame's size is known only once its samples have been summed, so the largest is
    // tracked here as the pass goes.
    if (size > m_maxChunkSize && m_encodeType == 9)
        m_maxChunkSize = static_cast<uint32_t>(size);
    frame.frameDataLen = frame.frameBodyLen = static_cast<uint32_t>(size);
    // Past 2^31 - 1 ms (a file's large deltas or a small time scale) the
    // stamp stays there instead of wrapping to a negative time.
    frame.timeStamp = static_cast<int32_t>(timeStamp > INT32_MAX ? INT32_MAX : timeStamp);
    info.index.bodyOffset = info.index.frameOffset = static_cast<int64_t>(offset);
    frame.frameSeq = static_cast<int32_t>(m_counter);

    if (m_trackType == MP4_TRACK_VIDEO) {
        // The rate comes from this one sample's duration: 90000 / 3600 = 25. If the duration or
        // the result is 0, 25 is used.
        if (m_encodeType == 3) {
            frame.frameSubType = 8;
            const int64_t d = m_stts->GetDurationByIndex(m_counter, m_counter + 1);
            frame.frameRate = d > 0 ? ClampRate(m_timeScale / static_cast<uint64_t>(d)) : 0;
            if (frame.frameRate == 0)
                frame.frameRate = 25;
        } else {
            if (!m_hasStss)
                frame.frameStatus = SP_FRAME_STATUS_MP4_TRACK;
            // The rate is averaged over the samples up to the next sync sample. With syncs at 1
            // and 26, n is 25, and a duration of 90000 at scale 90000 gives 25 * 90000 / 90000 =
            // 25. The samples in between reuse that rate. After the last sync n is 1. The sync
            // numbers must ascend: one that is already behind the counter is never matched, and no
            // further entry is taken.
            if (m_hasStss && m_nextSync >= 0 && static_cast<int64_t>(m_counter) == m_nextSync) {
                frame.frameSubType = 0;
                m_nextSync = m_stss->GetCurItem();
                const uint32_t n = m_nextSync > m_counter ? static_cast<uint32_t>(m_nextSync - m_counter) : 1;
                const int64_t d = m_stts->GetDurationByIndex(m_counter, m_counter + n);
                if (d > 0) {
                    m_lastRate = ClampRate(static_cast<uint64_t>(n) * m_timeScale / static_cast<uint64_t>(d));
                    if (m_lastRate == 0)
                        m_lastRate = 25;
                } else if (m_lastRate == 0) {
                    m_lastRate = 25;
                }
                frame.frameRate = m_lastRate;
            } else {
                frame.frameSubType = 1;
                frame.frameRate = m_lastRate;
            }
        }
    }
    // Stored under the sample number, so that FillBySample can answer without the tables.
    if (m_counter < m_records.size()) {
        Mp4SampleRecord& r = m_records[m_counter];
        r.subType = frame.frameSubType;
        r.frameRate = frame.frameRate;
        r.offset = offset;
        r.size = static_cast<uint32_t>(size);
        r.timeStamp = frame.timeStamp;
        r.time = frame.frameTime;
        r.editHidden = frame.editHidden;
    }
    ++m_counter;
    return true;
}

// Looks up a sample that GetCurFrame has already delivered; a slot not reached yet still holds a
// default record. Returns 0 on success, -1 for an invalid number or an unusable track, and -2 when
// there are no records. It moves no table, so it can be called in any order.
int CTrackBox::FillBySample(uint32_t sample, FILE_INDEX_INFO& info) const
{
    if (m_records.empty()) {
        SP_LOG(SP_LOG_ERROR, "pFrameInfo is NULL");
        return -2;
    }
    if (sample >= m_records.size()) {
        SP_LOG(SP_LOG_ERROR, "index is invalid [%d]", static_cast<int>(sample));
        return -1;
    }
    SP_FRAME_INFO& frame = info.frame;
    if (!m_stsd || !FillTrackFields(frame)) {
        frame.frameType = SP_FRAME_TYPE_DATA;
        return -1;
    }
    const Mp4SampleRecord& r = m_records[sample];
    frame.frameSeq = static_cast<int32_t>(sample);
    info.index.bodyOffset = info.index.frameOffset = static_cast<int64_t>(r.offset);
    frame.frameDataLen = frame.frameBodyLen = r.size;
    frame.timeStamp = r.timeStamp;
    frame.frameTime = r.time;
    if (m_trackType == MP4_TRACK_VIDEO) {
        frame.frameSubType = r.subType;
        frame.frameRate = r.frameRate;
        frame.editHidden = r.editHidden;
        // Must match the status set in GetCurFrame, so that a frame looks the same whether it
        // comes from the pass or from a lookup.
        if (!m_hasStss && m_encodeType != 3)
            frame.frameStatus = SP_FRAME_STATUS_MP4_TRACK;
    }
    return 0;
}

// Needs 108 bytes because the next track id is read from bytes 104 to 107. A shorter box leaves
// all the fields as they were.
bool CMoovBox::ParseMvhd(const unsigned char* box, int length)
{
    if (length < 108) {
        SP_LOG(SP_LOG_ERROR, "Mvhd has not enough data!");
        return false;
    }
    m_creationTime = ReadBE32(box + 12);
    m_modificationTime = ReadBE32(box + 16);
    m_timeScale = ReadBE32(box + 20);
    m_duration = ReadBE32(box + 24);
    m_nextTrackId = ReadBE32(box + 104);
    return true;
}

// Fails only when the moov tag, mvhd or the first trak is missing; success does not mean that a
// video or audio track was kept.
bool CMoovBox::Init(const unsigned char* data, int length, uint64_t fileSize)
{
    if (!data || length < 8 || ReadBE32(data + 4) != Mp4Tag('m', 'o', 'o', 'v')) {
        SP_LOG(SP_LOG_ERROR, "moov box has a error tag! %x", data && length >= 8 ? ReadBE32(data + 4) : 0);
        return false;
    }
    const int mvhd = CBoxSeek::SeekTo(Mp4Tag('m', 'v', 'h', 'd'), data + 8, length - 8);
    if (mvhd < 0) {
        SP_LOG(SP_LOG_ERROR, "No mvhd Box!");
        return false;
    }
    ParseMvhd(data + 8 + mvhd, length - 8 - mvhd);
    // Tracks are looked for from mvhd onwards, so a trak placed in front of it is not seen.
    int pos = 8 + mvhd;
    const int first = CBoxSeek::SeekTo(Mp4Tag('t', 'r', 'a', 'k'), data + pos, length - pos);
    if (first < 0) {
        SP_LOG(SP_LOG_ERROR, "No track Box!");
        return false;
    }
    // Track ids start at 1, so a next id of 3 allows at most two trak boxes to be visited. The end
    // of the data also stops the loop if the id is larger than the real number of tracks.
    m_tracksToFind = m_nextTrackId > 0 ? m_nextTrackId - 1 : 0;
    uint32_t visited = 0;
    uint32_t kept = 0;
    while (visited < m_tracksToFind && pos < length) {
        const int at = CBoxSeek::SeekTo(Mp4Tag('t', 'r', 'a', 'k'), data + pos, length - pos);
        if (at < 0)
            break;
        ++visited;
        std::unique_ptr<CTrackBox> track(new CTrackBox());
        const int used = track->Parse(data + pos + at, length - pos - at, fileSize);
        // Moves on by at least a box header, even when Parse returned 0, so the same trak is not
        // found again.
        pos += at + (used > 8 ? used : 8);
        if (track->TrackType() == MP4_TRACK_VIDEO && !m_video) {
            m_totalFrames += track->FrameCount();
            m_video = std::move(track);
            ++kept;
        } else if (track->TrackType() == MP4_TRACK_AUDIO && !m_audio) {
            m_totalFrames += track->FrameCount();
            m_audio = std::move(track);
            ++kept;
        } else {
            // Hint tracks and tracks of unknown type end up here as well as repeated ones. The
            // track is not kept and is freed at the end of this turn.
            SP_LOG(SP_LOG_ERROR, "trackType %d repeated!", track->TrackType());
        }
    }
    // Changes meaning here: until now the limit on tracks to visit, from now on the number kept,
    // at most 2.
    m_tracksToFind = kept;
    return true;
}

void CMoovBox::GetFileInfo(SP_FILE_INFO& info, uint64_t fileSize) const
{
    std::memset(&info, 0, sizeof(info));
    info.fileLength = static_cast<uint32_t>(fileSize);
    info.createTime = m_creationTime;
    info.fileDuration = m_timeScale ? m_duration / m_timeScale : 0;
    info.videoCount = m_video ? m_video->FrameCount() : 0;
    info.audioCount = m_audio ? m_audio->FrameCount() : 0;
    info.frameCount = info.videoCount + info.audioCount;
    uint32_t videoMax = 0;
    uint32_t audioMax = 0;
    // The largest frame includes what is put in front of the sample: the decoder configuration for
    // video, and the 7 bytes of an ADTS header for audio. A video sample of 50000 bytes with 40
    // bytes of configuration gives 50040.
    if (m_video)
        videoMax = m_video->MaxSampleSize() + (m_video->Stsd() ? m_video->Stsd()->GetCodecLen() : 0);
    if (m_audio)
        audioMax = m_audio->MaxSampleSize() + 7;
    info.maxFrameSize = videoMax > audioMax ? videoMax : audioMax;
}

// The pointer is still owned by this object; it is null for other frame types and when no such
// track was kept.
CTrackBox* CMoovBox::TrackOf(int frameType)
{
    if (frameType == SP_FRAME_TYPE_VIDEO)
        return m_video.get();
    if (frameType == SP_FRAME_TYPE_AUDIO)
        return m_audio.get();
    return nullptr;
}

// Merges the two tracks by decode time: with video at 40 ms and audio at 21 ms the audio frame
// comes first, and on a tie the video frame does. Returns 0 with a frame, or 6 when neither track
// has one left.
int CMoovBox::GetCurFrame(FILE_INDEX_INFO& info)
{
    CTrackBox* first = m_video.get();
    CTrackBox* second = m_audio.get();
    if (first && second && first->CurrentTimeStamp() > second->CurrentTimeStamp())
        std::swap(first, second);
    // With audio alone this makes it the first choice and leaves the second null.
    if (!first)
        std::swap(first, second);
    bool got = false;
    if (first) {
        std::memset(&info, 0, sizeof(info));
        got = first->GetCurFrame(info);
    }
    // A finished track keeps its last decode time and may still be chosen first, so the other
    // track is tried before giving up. The frame is cleared again because the failed attempt may
    // have filled some fields.
    if (!got && second) {
        std::memset(&info, 0, sizeof(info));
        got = second->GetCurFrame(info);
    }
    if (!got)
        return 6;
    // Reserved once for the frames of both tracks, so the list need not grow during the pass.
    if (m_frameList.empty())
        m_frameList.reserve(m_totalFrames);
    // The position in this list is the frame's number in the merged order, counted from 0, while
    // the stored sample number counts from 1 within its track.
    m_frameList.emplace_back(info.frame.frameType, static_cast<uint32_t>(info.frame.frameSeq));
    info.frame.frameTime = m_frameTimes.Convert(static_cast<uint64_t>(info.frame.timeStamp / 1000) + m_creationTime);
    return 0;
}

// Covers only frames GetCurFrame has delivered so far; beyond them it returns false and leaves
// both outputs untouched.
bool CMoovBox::GetListEntry(uint32_t n, int& frameType, uint32_t& sample) const
{
    if (n >= m_frameList.size())
        return false;
    frameType = m_frameList[n].first;
    sample = m_frameList[n].second;
    return true;
}

} // namespace StreamParser
} // namespace Velkor
