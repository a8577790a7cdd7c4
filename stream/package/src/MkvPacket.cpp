/*
 * Writes a Matroska file piece by piece through Emit, which names an absolute position, so that
 * sizes and indexes can go over bytes put down earlier. CreateHeader puts down the head, InputData
 * hands video frames to InputVideo, and CreateTailer comes last because it needs the totals.
 * InputVideo has Payload convert the frame, opens a cluster when the frame count reaches a whole
 * second and records cue points. m_clusters, m_cues and the kept codec data carry the state from
 * the frames to the tail. CreateHeader, InputData and CreateTailer take m_mutex, and the helpers
 * rely on it being held.
 */
#include "MkvPacket.h"

#include "ByteCursor.h"
#include "Ebml.h"
#include "FrameKinds.h"
#include "StreamPackage/AvcConvert.h"

#include <cstring>
#include <ctime>

namespace Velkor {
namespace StreamPackage {

namespace {

// Positions follow from the lengths of the elements in CreateHeader: 47 bytes of EBML header, 4 of
// Segment ID and 8 of size put the segment's data at 59. Changing an element there moves what
// follows it, so these constants must change with it.
const uint64_t kSegmentData = 59;
const uint64_t kSeekEntries = 64;
const uint64_t kInfoAt = 559;
const uint64_t kTracksSizeAt = 625;
const uint64_t kTrackEntriesAt = 633;
const uint64_t kFirstCluster = 1059;
// ID 4, size 8 and the time element 6 (ID, size byte, four value bytes).
const uint32_t kClusterHead = 18;
// 2 bytes of ID and size, 6 for the time, 2 for the inner ID and size, then 3 + 6 + 4 for track,
// cluster and relative position.
const uint32_t kCuePointSize = 23;
// The Void's own ID and size take 9 more, so 633 + 417 + 9 = 1059, the first cluster.
const uint32_t kTracksRoom = 417; // track entries plus the Void's payload

// Other sub types get no block, yet InputVideo still counts them, so the times of later frames
// stay right.
bool HasBlock(uint32_t subType)
{
    return IsKey(subType) || subType == 1 || subType == 2 || subType == 19;
}

// An ID already holds its length marker, so it is written as it stands in the fewest bytes: 0xA3
// takes one, 0x53AB two, 0x2AD7B1 three.
void Id(CByteCursor& out, uint32_t id)
{
    if (id > 0xFFFFFF)
        out.Be32(id);
    else if (id > 0xFFFF)
        out.Be24(id);
    else if (id > 0xFF)
        out.Be16(static_cast<uint16_t>(id));
    else
        out.Byte(static_cast<uint8_t>(id));
}

// Takes eight bytes whatever the value, so a size can be overwritten later without moving what
// follows.
void Size8(CByteCursor& out, uint64_t value)
{
    unsigned char bytes[8] = {};
    CEbml::SetID(bytes, value);
    out.Put(bytes, 8);
}

void Size(CByteCursor& out, uint64_t value)
{
    unsigned char bytes[8];
    out.Put(bytes, static_cast<size_t>(CEbml::WriteSize(bytes, value)));
}

// An unsigned element with a one-byte size of `width` bytes.
void Uint(CByteCursor& out, uint32_t id, uint64_t value, int width)
{
    Id(out, id);
    // The value 1000000 under 0x2AD7B1 with width 3 becomes 2A D7 B1 83 0F 42 40. Bits above
    // `width` bytes are dropped.
    out.Byte(static_cast<uint8_t>(0x80 | width));
    for (int i = width - 1; i >= 0; --i)
        out.Byte(static_cast<uint8_t>(value >> (8 * i)));
}

void Text(CByteCursor& out, uint32_t id, const char* text, size_t length)
{
    Id(out, id);
    Size(out, length);
    out.Put(reinterpret_cast<const unsigned char*>(text), length);
}

// Writes three entries of 17 bytes. Positions keep four bytes even when they are 0, so the tail's
// call covers exactly the 51 bytes the head put down.
void SeekEntries(CByteCursor& out, uint32_t info, uint32_t tracks, uint32_t cues)
{
    const uint32_t ids[3] = {0x1549A966, 0x1654AE6B, 0x1C53BB6B};
    const uint32_t positions[3] = {info, tracks, cues};
    for (int i = 0; i < 3; ++i) {
        Id(out, 0x4DBB);
        out.Byte(0x8E);
        Id(out, 0x53AB);
        out.Byte(0x84);
        out.Be32(ids[i]);
        Uint(out, 0x53AC, positions[i], 4);
    }
}

// Nanoseconds from 2001-01-01 00:00:00 UTC to now.
int64_t DateUtc()
{
    return (static_cast<int64_t>(std::time(nullptr)) - 978307200LL) * 1000000000LL;
}

// First position of 00 00 01 followed by one of `codes`; `length` when none.
uint32_t FindCode(const unsigned char* data, uint32_t length, uint32_t from, unsigned char a, unsigned char b)
{
    // Four bytes must be left, since the code byte at i + 3 is read.
    for (uint32_t i = from; i + 4 <= length; ++i)
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && (data[i + 3] == a || data[i + 3] == b))
            return i;
    return length;
}

} // namespace

CMkvPacket::CMkvPacket(unsigned int type, const SGCreateParam* param)
    : CPackage(type, param), m_buffer(m_pfnMalloc, m_pfnFree, BUFFER_SIZE), m_frame(m_pfnMalloc, m_pfnFree, BUFFER_SIZE)
{
}

int CMkvPacket::Init()
{
    m_initialised = true;
    return 0;
}

void CMkvPacket::Emit(const unsigned char* data, uint32_t length, uint64_t position)
{
    Output(data, length, SG_SEEK_SET, static_cast<int64_t>(position));
}

int CMkvPacket::CreateHeader(SGHeaderInfo*, unsigned int)
{
    CSGAutoMutexLock lock(m_mutex);
    if (!m_buffer || !m_frame)
        return SG_ERR_REFUSED;
    CByteCursor out(m_buffer, BUFFER_SIZE);
    Id(out, 0x1A45DFA3);
    // Sum of the seven elements below: six of 4 bytes and the document type's 11.
    Size8(out, 35);
    Uint(out, 0x4286, 1, 1);
    Uint(out, 0x42F7, 1, 1);
    Uint(out, 0x42F2, 4, 1);
    Uint(out, 0x42F3, 8, 1);
    Text(out, 0x4282, "matroska", 8);
    Uint(out, 0x4287, 4, 1);
    Uint(out, 0x4285, 2, 1);
    Id(out, 0x18538067);
    // The segment's size stays zero until CreateTailer knows the length and writes it at 51.
    out.Zeros(8);
    // SeekHead with positions 0 and a Void: 500 bytes.
    Id(out, 0x114D9B74);
    out.Byte(0xB3);
    SeekEntries(out, 0, 0, 0);
    Id(out, 0xEC);
    Size8(out, 435);
    out.Zeros(435);
    // Info: 62 bytes at 559.
    Id(out, 0x1549A966);
    Size8(out, 50);
    Uint(out, 0x2AD7B1, 1000000, 3);
    Uint(out, 0x4461, static_cast<uint64_t>(DateUtc()), 8);
    Text(out, 0x4D80, "Lavf55.33.100", 13);
    Text(out, 0x5741, "Lavf55.33.100", 13);
    // Just the ID: the codec data is not known before frames arrive, so CreateTailer writes the
    // size at 625 and the entry behind it.
    Id(out, 0x1654AE6B);
    Emit(m_buffer, static_cast<uint32_t>(out.Size()), 0);
    m_position = kTrackEntriesAt;
    return 0;
}

int CMkvPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    if (!frame || !frame->pData || frame->nDataLen == 0 || frame->nFrameType != SG_FRAME_VIDEO)
        return SG_ERR_REFUSED;
    CSGAutoMutexLock lock(m_mutex);
    return InputVideo(*frame);
}

// Walks the units of a converted frame by their 4-byte length prefixes. The low five bits of a
// unit's first byte give its type, 7 for a sequence and 8 for a picture parameter set; a later set
// replaces the one held.
void CMkvPacket::KeepParameterSets(const unsigned char* avc, uint32_t length)
{
    for (uint32_t at = 0; at + 4 <= length;) {
        const uint32_t unit = uint32_t(avc[at]) << 24 | avc[at + 1] << 16 | avc[at + 2] << 8 | avc[at + 3];
        at += 4;
        // A length that runs past the end stops the walk; sets found before it are kept.
        if (unit > length - at)
            break;
        // An empty unit has no byte to read a type from.
        const int type = unit ? avc[at] & 0x1F : 0;
        if ((type == 7 || type == 8) && unit <= 255)
            (type == 7 ? m_sps : m_pps).assign(avc + at, avc + at + unit);
        at += unit;
    }
    // The configuration record must fit the track entry's room.
    if (!m_avccFilled && !m_sps.empty() && !m_pps.empty() && 11 + m_sps.size() + m_pps.size() <= MAX_CODEC_PRIVATE)
        m_avccFilled = m_sps.size() >= 4;
}

const unsigned char* CMkvPacket::Payload(const SGFrameInfo& frame, uint32_t& length, bool starting)
{
    length = frame.nDataLen;
    if (IsH264(frame.nEncodeType)) {
        // Every start code (four or three bytes) becomes a 4-byte length; a
        // frame that could outgrow the conversion buffer is refused.
        if (uint64_t(frame.nDataLen) + frame.nDataLen / 3 + 4 > BUFFER_SIZE)
            return nullptr;
        const uint32_t converted = CAvcConvert::H264ToAvc(frame.pData, frame.nDataLen, m_frame, BUFFER_SIZE);
        if (converted == 0 || converted == CAvcConvert::NO_BUFFER)
            return nullptr;
        KeepParameterSets(m_frame, converted);
        length = converted;
        // Points into m_frame, so it holds until the next frame is converted.
        return m_frame;
    }
    // The configuration runs from the first B0 or B5 code to the next B3 or B6 code. With these at
    // 0 and 30, 30 bytes go to the track entry and the stored payload starts at 30.
    if (frame.nEncodeType == 1 && starting) {
        m_codecPrivate.clear();
        const uint32_t begin = FindCode(frame.pData, frame.nDataLen, 0, 0xB0, 0xB5);
        if (begin < frame.nDataLen) {
            const uint32_t end = FindCode(frame.pData, frame.nDataLen, begin + 4, 0xB3, 0xB6);
            // A configuration too large for the track entry stays in the frame.
            if (end - begin <= MAX_CODEC_PRIVATE) {
                m_codecPrivate.assign(frame.pData + begin, frame.pData + end);
                length = frame.nDataLen - end;
                return frame.pData + end;
            }
        }
    }
    return frame.pData;
}

// The first cluster starts at 1059; if it holds 5000 bytes of blocks, the next one starts at 1059
// + 18 + 5000 = 6077.
uint64_t CMkvPacket::NextClusterPosition() const
{
    return m_clusters.empty() ? kFirstCluster : m_clusters.back().position + kClusterHead + m_clusters.back().blocks;
}

void CMkvPacket::StartCluster()
{
    Cluster cluster;
    // Must be worked out before the push, because it is derived from the cluster that is last
    // until then.
    cluster.position = NextClusterPosition();
    cluster.time = static_cast<uint32_t>(m_clusters.size() * 1000);
    cluster.blocks = 0;
    m_clusters.push_back(cluster);
    unsigned char head[kClusterHead];
    CByteCursor out(head, sizeof(head));
    Id(out, 0x1F43B675);
    // Covers the time element alone, so the cluster is well formed even when no block follows.
    Size8(out, 6);
    Uint(out, 0xE7, cluster.time, 4);
    Emit(head, kClusterHead, cluster.position);
    m_position = cluster.position + kClusterHead;
}

int CMkvPacket::InputVideo(const SGFrameInfo& frame)
{
    const bool key = IsKey(frame.nFrameSubType);
    // Frames before the first key frame are accepted but dropped and not counted, so time 0
    // belongs to that key frame.
    if (!m_started && !key)
        return 0;
    if (!m_started && frame.nFrameRate == 0)
        return SG_ERR_REFUSED; // clusters and durations need a rate
    uint32_t length = 0;
    // Comes before m_started is set, so a key frame without a usable payload leaves the packer
    // waiting for another.
    const unsigned char* payload = Payload(frame, length, !m_started);
    if (!payload)
        return SG_ERR_REFUSED;
    if (!m_started) {
        m_started = true;
        m_encodeType = frame.nEncodeType;
        m_frameRate = frame.nFrameRate;
        m_width = frame.nWidth;
        m_height = frame.nHeight;
    }
    if (frame.nEncodeType != m_encodeType)
        return SG_NOT_CARRIED; // one codec per track
    // Timing follows the rate the track declares, so one cluster is one second.
    const uint64_t r = m_frameRate;
    // At 25 frames per second, frame 30 lies in cluster 1 (time 1000) with a relative time of (30
    // - 25) * 1000 / 25 = 200 ms. It stays below 1000 and so fits the block's 16-bit field.
    const bool newCluster = m_frames % r == 0;
    const uint64_t blockLength = 1 + 4 + 4 + length;
    // The limits are tested before StartCluster stores or writes a cluster, so a refusal leaves
    // the frame count and the clusters as they were.
    const uint64_t blockAt = newCluster ? NextClusterPosition() + kClusterHead : m_position;
    if ((newCluster && m_clusters.size() >= MAX_CLUSTERS) || blockAt + blockLength > UINT32_MAX)
        return SG_ERR_REFUSED; // cluster table full or positions past 32 bits
    if (newCluster)
        StartCluster();
    Cluster& cluster = m_clusters.back();
    const uint64_t number = m_clusters.size() - 1;
    const uint32_t relative = static_cast<uint32_t>(((m_frames - r * number) * 1000) / r);
    ++m_frames;
    if (!HasBlock(frame.nFrameSubType))
        return 0;
    // Counted from the cluster's data, where the time element takes the first 6 bytes. A cue
    // stores it in two bytes, so a key frame further in gets a block but no cue.
    const uint64_t relativePosition = 6 + cluster.blocks;
    if (key && m_cues.size() < MAX_CUES && relativePosition <= 0xFFFF)
        m_cues.push_back({static_cast<uint32_t>(cluster.position - kSegmentData), cluster.time + relative,
                          static_cast<uint16_t>(relativePosition)});
    unsigned char head[16];
    CByteCursor out(head, sizeof(head));
    Id(out, 0xA3);
    // The 4 are the track number, two bytes of time and the flags.
    Size(out, length + 4);
    out.Byte(0x81);
    out.Be16(static_cast<uint16_t>(relative));
    out.Byte(key ? 0x80 : 0x00);
    Emit(head, static_cast<uint32_t>(out.Size()), m_position);
    Emit(payload, length, m_position + out.Size());
    m_position += out.Size() + length;
    cluster.blocks += out.Size() + length;
    unsigned char size[8];
    // Rewritten after each block, so the cluster's size already matches its blocks and the tail
    // need not return to it.
    CEbml::SetID(size, 6 + cluster.blocks);
    Emit(size, 8, cluster.position + 4);
    return 0;
}

// The entry is built in a local buffer because its size goes in front of its content. Needs
// m_started: the frame rate is a divisor here, and InputVideo does not start with a rate of 0.
void CMkvPacket::PutTrackEntry(CByteCursor& out) const
{
    std::vector<unsigned char> codecPrivate = m_codecPrivate;
    const char* codecId = nullptr;
    if (IsH264(m_encodeType)) {
        codecId = "V_MPEG4/ISO/AVC";
        // Eleven bytes with both parameter set lengths 0, used as long as no pair of sets has been
        // accepted.
        codecPrivate.assign(11, 0);
        codecPrivate[4] = 0xFF;
        codecPrivate[5] = 0xE1;
        codecPrivate[8] = 1;
        if (m_avccFilled) {
            codecPrivate.clear();
            // Bytes 1 to 3 of the sequence set are its profile, compatibility and level, which is
            // why KeepParameterSets asks for at least four bytes.
            const unsigned char head[6] = {1, m_sps[1], m_sps[2], m_sps[3], 0xFF, 0xE1};
            codecPrivate.insert(codecPrivate.end(), head, head + 6);
            codecPrivate.push_back(static_cast<unsigned char>(m_sps.size() >> 8));
            codecPrivate.push_back(static_cast<unsigned char>(m_sps.size()));
            codecPrivate.insert(codecPrivate.end(), m_sps.begin(), m_sps.end());
            codecPrivate.push_back(1);
            codecPrivate.push_back(static_cast<unsigned char>(m_pps.size() >> 8));
            codecPrivate.push_back(static_cast<unsigned char>(m_pps.size()));
            codecPrivate.insert(codecPrivate.end(), m_pps.begin(), m_pps.end());
        }
    } else if (m_encodeType == 1) {
        codecId = "V_MPEG4/ISO/ASP";
    }
    unsigned char data[512];
    CByteCursor entry(data, sizeof(data));
    Uint(entry, 0xD7, 1, 1);
    Uint(entry, 0x73C5, 1, 1);
    Uint(entry, 0x83, 1, 1);
    Id(entry, 0x86);
    if (codecId) {
        // Size 16: both codec names have 15 characters, and a zero byte follows.
        entry.Byte(0x90);
        entry.Put(reinterpret_cast<const unsigned char*>(codecId), 15);
        entry.Byte(0);
    } else {
        entry.Byte(0x80);
    }
    // Nanoseconds per frame, 40000000 at 25 frames per second.
    Uint(entry, 0x23E383, 1000000000u / m_frameRate, 4);
    Text(entry, 0x22B59C, "und", 3);
    Id(entry, 0x63A2);
    Size(entry, codecPrivate.size());
    entry.Put(codecPrivate.data(), codecPrivate.size());
    Id(entry, 0xE0);
    entry.Byte(0x88);
    Uint(entry, 0xB0, m_width, 2);
    Uint(entry, 0xBA, m_height, 2);
    Id(out, 0xAE);
    Size8(out, entry.Size());
    out.Put(data, entry.Size());
}

uint64_t CMkvPacket::ClustersLength() const
{
    uint64_t total = 0;
    for (const Cluster& c : m_clusters)
        total += kClusterHead + c.blocks;
    return total;
}

int CMkvPacket::CreateTailer(SGTailerInfo*, unsigned int)
{
    CSGAutoMutexLock lock(m_mutex);
    if (!m_initialised || !m_buffer)
        return SG_ERR_REFUSED;
    CByteCursor out(m_buffer, BUFFER_SIZE);
    // Without a frame n stays 0 and the Void takes the whole room.
    if (m_started)
        PutTrackEntry(out);
    const uint32_t n = static_cast<uint32_t>(out.Size());
    Id(out, 0xEC);
    Size8(out, kTracksRoom - n);
    Emit(m_buffer, static_cast<uint32_t>(out.Size()), kTrackEntriesAt);

    CByteCursor size(m_buffer, BUFFER_SIZE);
    // Counts the track entry alone; the Void lies behind Tracks, not inside it.
    Size8(size, n);
    Emit(m_buffer, 8, kTracksSizeAt);

    const uint64_t clusters = ClustersLength();
    const uint64_t cuesAt = kFirstCluster + clusters;
    CByteCursor seeks(m_buffer, BUFFER_SIZE);
    // Seek positions count from the segment's data: Info is 559 - 59 = 500, and Tracks, whose ID
    // is at 621, is 562.
    SeekEntries(seeks, static_cast<uint32_t>(kInfoAt - kSegmentData), 562,
                static_cast<uint32_t>(cuesAt - kSegmentData));
    Emit(m_buffer, static_cast<uint32_t>(seeks.Size()), kSeekEntries);

    CByteCursor cues(m_buffer, BUFFER_SIZE);
    Id(cues, 0x1C53BB6B);
    Size8(cues, uint64_t(m_cues.size()) * kCuePointSize);
    for (const CuePoint& cue : m_cues) {
        Id(cues, 0xBB);
        cues.Byte(0x95);
        Uint(cues, 0xB3, cue.time, 4);
        Id(cues, 0xB7);
        cues.Byte(0x8D);
        Uint(cues, 0xF7, 1, 1);
        Uint(cues, 0xF1, cue.clusterPosition, 4);
        Uint(cues, 0xF0, cue.relative, 2);
    }
    Emit(m_buffer, static_cast<uint32_t>(cues.Size()), cuesAt);

    CByteCursor segment(m_buffer, BUFFER_SIZE);
    // The 1000 bytes are the head from 59 to 1059. The cues' bytes were emitted above, so reusing
    // m_buffer is fine, and their count is still held by the cursor.
    Size8(segment, cues.Size() + 1000 + clusters);
    Emit(m_buffer, 8, 51);
    return 0;
}

} // namespace StreamPackage
} // namespace Velkor
