#include "MKVFile.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "../SPLog.h"
#include "FlvStream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {

// What the EBML header is searched in, and the Tracks and SeekHead elements
// read in, at most.
const long long kWindow = 1048576;
const size_t kCodecHeader = 10240;
// The scan's window holds a usual cluster (a few hundred KiB) and the headers
// after it, and is small enough to stay in a core's cache, where the copies out
// of the file cost less.
const long long kScanWindow = 512 * 1024;
// A cluster is walked in pieces that the scan's window serves with what a
// refill keeps behind them and its start on a cache line, so that the walk
// reads through that window: a buffer of a piece's size of its own would cost
// fresh pages on every open, and reads the whole of it before the first frame.
const long long kWalkWindow = kScanWindow - CFileReadWindow::kStepBack - static_cast<long long>(kCopyAlignment);
// The longest block read whole during the scan (a frame is read whole when
// fetched); a longer one is no frame and is stepped over.
const long long kLargestBlock = 64 * 1024 * 1024;
// The bytes of an H.264 frame's head that the scan types it from.
const uint32_t kMeasuredHead = 256;
// Enough for an element's ID and size and a block's head (track number, time
// code, flags).
const long long kLongestHead = 32;

// Rewrites 4-byte NAL lengths into start codes in place; false when a length
// runs past the frame.
bool LengthsToStartCodes(unsigned char* data, uint32_t size)
{
    uint32_t pos = 0;
    while (pos + 4 <= size) {
        const uint32_t n = ReadBE32(data + pos);
        if (n > size - pos - 4)
            return false;
        std::memcpy(data + pos, kStartCode, 4);
        pos += 4 + n;
    }
    return pos == size;
}

// The slice kind of an H.264 frame in start-code form: 0 I (an SPS or an
// IDR slice), 1 P (a non-IDR slice first), -1 neither.
int H264Kind(const unsigned char* data, uint32_t size)
{
    for (uint32_t i = 0; i + 4 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 0 && data[i + 3] == 1) {
            const int type = data[i + 4] & 0x1F;
            if (type == 7 || type == 5)
                return 0;
            if (type == 1)
                return 1;
            i += 3;
        }
    }
    return -1;
}

// The front of a buffer of at least length bytes (grown, never shrunk, so
// that frames fetched one after another reuse it); null for no bytes or no
// memory.
// Room for `length` bytes, placed so that the bytes copied in at `at` from
// `source` agree with it within a cache line (a copy at full speed).
unsigned char* Room(std::vector<unsigned char>& buffer, uint32_t length, const unsigned char* source, uint32_t at)
{
    if (length == 0)
        return nullptr;
    if (buffer.size() < length + kCopyAlignment) {
        try {
            buffer.resize(length + kCopyAlignment);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return PlaceLike(buffer.data(), static_cast<long long>(reinterpret_cast<uintptr_t>(source)) - at);
}

// The MPEG-4 part 2 sub-type from the VOP coding type.
int Mpeg4SubType(const unsigned char* data, uint32_t size)
{
    return size >= 5 && data[4] >= 64 ? 1 : 0;
}

// Whether an H.264 key frame (in start-code form) lacks the codec header at
// its front.
bool LacksHeader(const unsigned char* frame, uint32_t size, const std::vector<unsigned char>& header)
{
    return !header.empty() && (size < header.size() || std::memcmp(frame, header.data(), header.size()) != 0);
}

} // namespace

// A file small enough is kept whole by the scan's window, which serves the
// fetches once the scan is over.
CMKVFile::CMKVFile(bool stepThroughClusters)
    : CFileParseBase(nullptr), m_stepThroughClusters(stepThroughClusters), m_scanReads(kScanWindow)
{
}

CMKVFile::~CMKVFile()
{
    if (m_frameFile)
        m_frameFile->CloseFile();
}

const unsigned char* CMKVFile::ScanBytes(long long position, long long length, long long& got)
{
    // No more than the file holds is asked: a small file is then served by
    // the window, with no read buffer of the full length to set up.
    if (position >= 0 && position < m_fileSize && length > m_fileSize - position)
        length = m_fileSize - position;
    if (const unsigned char* view = position + length <= m_fileSize ? m_scanReads.View(position, length) : nullptr) {
        got = length;
        return view;
    }
    got = 0;
    if (length <= 0)
        return nullptr;
    const long long room = length + static_cast<long long>(kCopyAlignment);
    if (m_readCapacity < room) {
        m_readBuffer = AllocateReadBuffer(static_cast<size_t>(room));
        m_readCapacity = m_readBuffer ? room : 0;
        if (!m_readBuffer)
            return nullptr;
    }
    unsigned char* out = PlaceLike(m_readBuffer.get(), position);
    got = m_scanReads.ReadAt(position, out, length);
    return out;
}

bool CMKVFile::FindEbmlHeader(long long& offset)
{
    // The search starts afresh every kWindow bytes; each window is read in
    // pieces the scan's window serves (the header lies at the start of a
    // file as a rule, so the first piece finds it).
    long long position = 0;
    long long windowEnd = 0;
    uint32_t acc = 0xFFFFFFFF;
    while (!m_stop && position < m_fileSize) {
        if (position >= windowEnd) {
            windowEnd = position + kWindow;
            acc = 0xFFFFFFFF;
        }
        long long got = 0;
        const long long piece = std::min(kWalkWindow, windowEnd - position);
        const unsigned char* bytes = ScanBytes(position, piece, got);
        if (got <= 0)
            return false;
        bool segment = false;
        for (long long i = 0; i < got && !segment; ++i) {
            acc = (acc << 8) | bytes[i];
            if (acc == MKV_ID_EBML && position + i - 3 >= 0) {
                offset = position + i - 3;
                return true;
            }
            segment = acc == MKV_ID_SEGMENT;
        }
        // A Segment first ends the search in this window; a short read ends
        // the window where it ends.
        if (segment) {
            position = windowEnd;
        } else {
            position += got;
            if (got < piece)
                windowEnd = position;
        }
    }
    return false;
}

void CMKVFile::OpenForScan(CSPSmartPtr<IFileManipulate>& file)
{
    if (!file || m_scanFile.get() == file.get())
        return;
    m_scanFile = file;
    m_fileSize = file->GetSize();
    m_frameFile = CFileFactory::openSameFile(file);
    m_context.reset(new CFileParseContext(file.get()));
    m_scanReads.Attach(m_scanFile);
    m_heads.reset(new CFileHeadReader(m_scanFile));
    m_fetchReads.Attach(m_frameFile);
    // A file the scan's window holds whole is read now as well.
    if (m_fileSize > 0 && m_fileSize <= kScanWindow) {
        long long got = 0;
        ScanBytes(0, m_fileSize, got);
    }
}

const unsigned char* CMKVFile::Glance(long long offset, long long length)
{
    if (m_scanReads.HoldsWholeFile())
        return m_scanReads.View(offset, length);
    return m_heads ? m_heads->At(offset, length) : nullptr;
}

int CMKVFile::ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback)
{
    if (!file)
        return SP_ERR_NULL_PARAM;
    m_progress = 0;
    m_indexCallback = callback;
    OpenForScan(file);
    if (!m_frameFile || !m_frameFile->IsOpen())
        return SP_ERR_FILE_OPEN;

    long long ebml = 0;
    if (!FindEbmlHeader(ebml))
        return SP_ERR_FILE_SIZE_ZERO;
    unsigned char head[16] = {};
    const long long got = m_scanReads.ReadAt(ebml, head, sizeof(head));
    uint64_t size = 0;
    const int sizeLen = got > 4 ? CEBMLAnaly::Getvint(head + 4, static_cast<int>(got - 4), &size) : 0;
    long long headerLength = 0;
    long long segmentLength = 0;
    bool sizeKnown = false;
    if (sizeLen > 0 && size < static_cast<uint64_t>(m_fileSize)) {
        headerLength = 4 + sizeLen + static_cast<long long>(size);
        segmentLength = ReadSegment(ebml + headerLength, sizeKnown);
    }

    SP_FILE_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.fileLength = static_cast<uint32_t>(m_fileSize);
    info.videoCount = m_videoCount;
    info.audioCount = m_audioCount;
    info.frameCount = m_videoCount + m_audioCount;
    info.fileDuration = m_videoCount / 25;
    info.keyFrameCount = m_keyFrames;
    info.maxFrameSize = m_maxFrameSize;
    m_scanDone.store(true, std::memory_order_release);
    if (m_indexCallback)
        m_indexCallback->OnFileInfo(&info);
    m_progress = 100;
    return sizeKnown && headerLength > 0 && ebml + headerLength + segmentLength == m_fileSize ? SP_OK
                                                                                            : SP_ERR_FILE_FORMAT;
}

long long CMKVFile::ReadSegment(long long position, bool& sizeKnown)
{
    unsigned char head[20] = {};
    const long long got = m_scanReads.ReadAt(position, head, sizeof(head));
    uint32_t id = 0;
    const int idLen = CEBMLAnaly::GetID(head, static_cast<int>(got), &id);
    if (idLen != 4 || id != MKV_ID_SEGMENT)
        return 0;
    uint64_t size = 0;
    const int sizeLen = CEBMLAnaly::Getvint(head + 4, static_cast<int>(got - 4), &size);
    if (sizeLen == 0)
        return 0;
    m_segmentStart = position;
    m_segmentDataStart = position + 4 + sizeLen;
    // An unknown size walks to the end of the file but cannot add up.
    sizeKnown = !CEBMLAnaly::IsUnknownSize(size, sizeLen);
    long long end = m_segmentDataStart + static_cast<long long>(size);
    if (!sizeKnown || size > static_cast<uint64_t>(m_fileSize) || end > m_fileSize) {
        // A Segment reaching past the end of the file is a cut file.
        sizeKnown = false;
        end = m_fileSize;
    }
    long long pos = m_segmentDataStart;
    while (pos < end && !m_stop) {
        unsigned char e[20] = {};
        const long long n = ElementHead(pos, e);
        uint32_t childId = 0;
        uint64_t childSize = 0;
        const int cIdLen = CEBMLAnaly::GetID(e, static_cast<int>(n), &childId);
        const int cSizeLen = cIdLen ? CEBMLAnaly::Getvint(e + cIdLen, static_cast<int>(n - cIdLen), &childSize) : 0;
        // An ID or size without a length marker cannot be stepped over.
        if (cIdLen == 0 || cSizeLen == 0) {
            sizeKnown = false;
            break;
        }
        long long childEnd = pos + cIdLen + cSizeLen + static_cast<long long>(childSize);
        const bool unknownSize = CEBMLAnaly::IsUnknownSize(childSize, cSizeLen);
        if (unknownSize && childId == MKV_ID_CLUSTER) {
            // A live writer that cannot seek back leaves its clusters' sizes unknown.
            childEnd = UnknownSizeClusterEnd(pos + cIdLen + cSizeLen, end);
        } else if (unknownSize || childSize > static_cast<uint64_t>(m_fileSize) || childEnd > end) {
            childEnd = end;
            sizeKnown = childEnd == end && !CEBMLAnaly::IsUnknownSize(childSize, cSizeLen) && sizeKnown;
        }
        if (childId == MKV_ID_CLUSTER) {
            ParseCluster(pos, childEnd - pos);
        } else if (childId == MKV_ID_TRACKS && !m_tracksRead) {
            ParseTracks(pos);
        } else if (childId == MKV_ID_SEEKHEAD && !m_tracksRead) {
            const long long length = childEnd - pos < kWindow ? childEnd - pos : kWindow;
            long long r = 0;
            const unsigned char* seekHead = ScanBytes(pos, length, r);
            m_seek.Parse(seekHead, static_cast<int>(r));
            const int64_t tracksAt = m_seek.GetmeteInfo(MKV_ID_TRACKS);
            if (tracksAt >= 0 && m_segmentDataStart + tracksAt > pos && m_segmentDataStart + tracksAt < end) {
                const long long tracksPos = m_segmentDataStart + tracksAt;
                unsigned char t[20] = {};
                const long long tn = m_scanReads.ReadAt(tracksPos, t, sizeof(t));
                uint32_t tid = 0;
                uint64_t tsize = 0;
                const int til = CEBMLAnaly::GetID(t, static_cast<int>(tn), &tid);
                const int tsl = til ? CEBMLAnaly::Getvint(t + til, static_cast<int>(tn - til), &tsize) : 0;
                if (tid == MKV_ID_TRACKS && tsl > 0 && ParseTracks(tracksPos)) {
                    const long long after = tracksPos + til + tsl + static_cast<long long>(tsize);
                    if (after > childEnd && after <= end)
                        childEnd = after;
                }
            }
        }
        if (childEnd <= pos)
            break;
        pos = childEnd;
    }
    return m_segmentDataStart - m_segmentStart + (pos - m_segmentDataStart);
}

long long CMKVFile::ElementHead(long long position, unsigned char (&head)[20])
{
    // A glance, where the clusters are stepped through.
    const long long n = std::min<long long>(sizeof(head), m_fileSize - position);
    const unsigned char* glanced = m_stepThroughClusters ? Glance(position, n) : nullptr;
    if (!glanced)
        return m_scanReads.ReadAt(position, head, sizeof(head));
    std::memcpy(head, glanced, static_cast<size_t>(n));
    return n;
}

long long CMKVFile::UnknownSizeClusterEnd(long long children, long long end)
{
    long long at = children;
    while (at < end && !m_stop) {
        unsigned char e[20] = {};
        const long long n = ElementHead(at, e);
        uint32_t id = 0;
        uint64_t size = 0;
        const int idLen = CEBMLAnaly::GetID(e, static_cast<int>(n), &id);
        const int sizeLen = idLen ? CEBMLAnaly::Getvint(e + idLen, static_cast<int>(n - idLen), &size) : 0;
        if (sizeLen == 0)
            return end;
        switch (id) {
        case MKV_ID_CLUSTER: case MKV_ID_CUES: case MKV_ID_TAGS: case MKV_ID_CHAPTERS: case MKV_ID_ATTACHMENTS:
        case MKV_ID_SEEKHEAD: case MKV_ID_INFO: case MKV_ID_TRACKS: case MKV_ID_SEGMENT: case MKV_ID_EBML:
            return at;
        default: break;
        }
        // A child that cannot be stepped over leaves the rest of the
        // Segment to the cluster, as before its end was looked for.
        if (CEBMLAnaly::IsUnknownSize(size, sizeLen) || size > static_cast<uint64_t>(end - at))
            return end;
        at += idLen + sizeLen + static_cast<long long>(size);
    }
    return std::min(at, end);
}

bool CMKVFile::ParseTracks(long long position)
{
    // Of a Tracks element of known size only its bytes are read (a view of
    // the scan's window, as a rule); one of unknown size runs on through a
    // whole window.
    unsigned char head[20] = {};
    const long long n = m_scanReads.ReadAt(position, head, sizeof(head));
    uint32_t id = 0;
    uint64_t size = 0;
    const int idLen = CEBMLAnaly::GetID(head, static_cast<int>(n), &id);
    const int sizeLen = idLen ? CEBMLAnaly::Getvint(head + idLen, static_cast<int>(n - idLen), &size) : 0;
    long long length = kWindow;
    if (sizeLen > 0 && !CEBMLAnaly::IsUnknownSize(size, sizeLen) &&
        size < static_cast<uint64_t>(kWindow - idLen - sizeLen))
        length = idLen + sizeLen + static_cast<long long>(size);
    long long got = 0;
    const unsigned char* tracks = ScanBytes(position, length, got);
    if (!m_tracks.Parse(tracks, static_cast<int>(got)))
        return false;
    m_tracksRead = true;
    m_tracksPosition = position;
    for (const Track_INFO& t : m_tracks.Tracks()) {
        if (t.codecPrivateLength > 0)
            m_codecPrivate[t.trackNumber] = {position + t.codecPrivatePosition, t.codecPrivateLength};
    }
    for (const Track_INFO& t : m_tracks.Tracks()) {
        if (t.encodeType == 26) {
            const std::vector<unsigned char> config = CodecPrivate(t.trackNumber);
            if (config.size() >= 2)
                m_audioConfig = static_cast<uint16_t>((config[0] << 8) | config[1]);
        }
    }
    // Each video track's header is built once, here, rather than for every
    // frame; frames find their track by number (the first track of it).
    for (const Track_INFO& t : m_tracks.Tracks()) {
        const Track_INFO first = m_tracks.GetTrackInfo(t.trackNumber);
        if ((first.encodeType == 1 || first.encodeType == 4) && !m_headers.count(t.trackNumber))
            m_headers[t.trackNumber] = BuildHeader(first.encodeType, CodecPrivate(t.trackNumber));
    }
    return true;
}

std::vector<unsigned char> CMKVFile::CodecPrivate(uint8_t trackNumber)
{
    auto it = m_codecPrivate.find(trackNumber);
    if (it == m_codecPrivate.end())
        return std::vector<unsigned char>();
    const uint32_t length = it->second.second < kCodecHeader ? it->second.second : kCodecHeader;
    std::vector<unsigned char> cp(length);
    const long long got = m_scanReads.ReadAt(it->second.first, cp.data(), length);
    cp.resize(static_cast<size_t>(got));
    return cp;
}

std::vector<unsigned char> CMKVFile::BuildHeader(int encodeType, const std::vector<unsigned char>& cp)
{
    std::vector<unsigned char> header;
    if (encodeType == 1) {
        header = cp;
    } else if (encodeType == 4 && cp.size() >= 8) {
        const size_t spsLen = (cp[6] << 8) | cp[7];
        if (8 + spsLen + 3 > cp.size())
            return header;
        const size_t ppsAt = 8 + spsLen + 1;
        const size_t ppsLen = (cp[ppsAt] << 8) | cp[ppsAt + 1];
        if (ppsAt + 2 + ppsLen > cp.size())
            return header;
        header.insert(header.end(), kStartCode, kStartCode + 4);
        header.insert(header.end(), cp.begin() + 8, cp.begin() + 8 + static_cast<long>(spsLen));
        header.insert(header.end(), kStartCode, kStartCode + 4);
        header.insert(header.end(), cp.begin() + static_cast<long>(ppsAt + 2),
                      cp.begin() + static_cast<long>(ppsAt + 2 + ppsLen));
    }
    return header;
}

const std::vector<unsigned char>& CMKVFile::HeaderOf(uint8_t trackNumber) const
{
    static const std::vector<unsigned char> none;
    auto it = m_headers.find(trackNumber);
    return it == m_headers.end() ? none : it->second;
}

bool CMKVFile::BuildVideo(const Track_INFO& track, const unsigned char* data, uint32_t size, SP_FRAME_INFO& frame,
                          std::vector<unsigned char>& out, unsigned char*& bytes, uint32_t& length)
{
    bytes = nullptr;
    length = 0;
    if (track.encodeType != 1 && track.encodeType != 4)
        return true;
    const std::vector<unsigned char>& header = HeaderOf(track.trackNumber);
    const uint32_t headerLength = static_cast<uint32_t>(header.size());
    // Room for the header in front; whether it is used is known only once
    // the frame is typed.
    unsigned char* block = Room(out, headerLength + size, data, headerLength);
    unsigned char* frameBytes = block ? block + headerLength : nullptr;
    bool withHeader = false;
    if (track.encodeType == 1) {
        frame.frameSubType = Mpeg4SubType(data, size);
        withHeader = frame.frameSubType == 0;
        if (frameBytes && size > 0)
            std::memcpy(frameBytes, data, size);
    } else {
        // The lengths are rewritten in the copy: the file's bytes stay as read.
        std::vector<unsigned char> converted;
        if (!frameBytes) {
            converted.assign(data, data + size);
            frameBytes = converted.data();
        } else if (size > 0) {
            std::memcpy(frameBytes, data, size);
        }
        if (!LengthsToStartCodes(frameBytes, size))
            return false;
        // Key frames start with an SPS or an IDR slice (ffmpeg and mkvmerge
        // put SEI or AUD units before the slice); P frames with a non-IDR slice.
        const int kind = H264Kind(frameBytes, size);
        if (kind < 0)
            return false;
        frame.frameSubType = kind;
        withHeader = kind == 0 && LacksHeader(frameBytes, size, header);
    }
    if (!block)
        return true;
    if (withHeader && headerLength > 0) {
        std::memcpy(block, header.data(), headerLength);
        bytes = block;
        length = headerLength + size;
    } else if (size > 0) {
        bytes = frameBytes;
        length = size;
    }
    return true;
}

int CMKVFile::MeasureVideo(const Track_INFO& track, const unsigned char* head, uint32_t size, bool lengthsCover,
                           SP_FRAME_INFO& frame, uint32_t& length)
{
    length = 0;
    if (track.encodeType != 1 && track.encodeType != 4)
        return 1;
    const std::vector<unsigned char>& header = HeaderOf(track.trackNumber);
    bool withHeader = false;
    if (track.encodeType == 1) {
        frame.frameSubType = Mpeg4SubType(head, size);
        withHeader = frame.frameSubType == 0;
    } else {
        if (!lengthsCover)
            return 0;
        // The frame's head in start-code form types it when the first slice
        // or set and the codec header lie within it.
        unsigned char converted[kMeasuredHead];
        const uint32_t n = size < kMeasuredHead ? size : kMeasuredHead;
        if (n < size && header.size() > n)
            return -1;
        if (n > 0)
            std::memcpy(converted, head, n);
        // The lengths cover the frame: every position reached holds one.
        for (uint32_t pos = 0; pos < n;) {
            std::memcpy(converted + pos, kStartCode, n - pos < 4 ? n - pos : 4);
            if (pos + 4 > n)
                break;
            pos += 4 + ReadBE32(head + pos);
        }
        const int kind = H264Kind(converted, n);
        if (kind < 0)
            return n < size ? -1 : 0;
        frame.frameSubType = kind;
        withHeader = kind == 0 && LacksHeader(converted, size, header);
    }
    length = withHeader && !header.empty() ? static_cast<uint32_t>(header.size()) + size : size;
    return 1;
}

int CMKVFile::MeasureVideoInFile(const Track_INFO& track, long long offset, uint32_t size, SP_FRAME_INFO& frame,
                                 uint32_t& length)
{
    if (track.encodeType != 1 && track.encodeType != 4)
        return MeasureVideo(track, nullptr, size, true, frame, length);
    // The head is kept: glancing at the lengths further on may refill the window.
    unsigned char head[kMeasuredHead] = {};
    const uint32_t n = size < kMeasuredHead ? size : kMeasuredHead;
    const unsigned char* bytes = n > 0 ? Glance(offset, n) : head;
    if (!bytes)
        return -1;
    std::memcpy(head, bytes, n);
    bool cover = true;
    if (track.encodeType == 4) {
        // As WalkNalLengths over the frame, reading only its lengths.
        uint32_t end = 0;
        while (end + 4 <= size) {
            const unsigned char* at = end + 4 <= n ? head + end : Glance(offset + end, 4);
            if (!at)
                return -1;
            const uint32_t v = ReadBE32(at);
            if (v > size - end - 4) {
                cover = false;
                break;
            }
            end += 4 + v;
        }
        cover = cover && end == size;
    }
    return MeasureVideo(track, head, size, cover, frame, length);
}

int CMKVFile::ParseCluster(long long position, long long length)
{
    if (m_fileSize > 0)
        m_progress = static_cast<int>(position * 100 / m_fileSize);
    long long got = 0;
    const unsigned char* head = m_stepThroughClusters ? Glance(position, std::min(length, kLongestHead)) : nullptr;
    if (head) {
        uint64_t size = 0;
        const int sizeLen = length > 4 ? CEBMLAnaly::Getvint(head + 4, static_cast<int>(std::min(length, kLongestHead) - 4), &size) : 0;
        if (sizeLen == 0)
            return SP_ERR_FILE_FORMAT;
        long long at = 4 + sizeLen;
        int rc = SP_OK;
        if (StepThroughCluster(position, length, at, rc))
            return rc;
        const long long want = std::min(length - at, kWalkWindow);
        const unsigned char* window = ScanBytes(position + at, want, got);
        return got > 0 ? WalkCluster(position, length, at, at, want, window, got) : SP_OK;
    }
    const long long want = length < kWalkWindow ? length : kWalkWindow;
    const unsigned char* window = ScanBytes(position, want, got);
    uint64_t size = 0;
    const int sizeLen = got > 4 ? CEBMLAnaly::Getvint(window + 4, static_cast<int>(got - 4), &size) : 0;
    if (sizeLen == 0)
        return SP_ERR_FILE_FORMAT;
    return WalkCluster(position, length, 4 + sizeLen, 0, want, window, got);
}

bool CMKVFile::StepThroughCluster(long long position, long long length, long long& at, int& rc)
{
    rc = SP_OK;
    while (at < length && !m_stop) {
        const long long p = position + at;
        if (m_fileSize > 0)
            m_progress = static_cast<int>(p * 100 / m_fileSize);
        const long long held = std::min(length - at, kLongestHead);
        const unsigned char* head = Glance(p, held);
        if (!head)
            return false;
        uint32_t id = 0;
        uint64_t size = 0;
        const int idLen = CEBMLAnaly::GetID(head, static_cast<int>(held), &id);
        const int sizeLen = idLen ? CEBMLAnaly::Getvint(head + idLen, static_cast<int>(held - idLen), &size) : 0;
        // What the element's bytes alone tell (an invalid or cut element)
        // is left to the walk through them.
        if (sizeLen == 0 || CEBMLAnaly::IsUnknownSize(size, sizeLen) ||
            size > static_cast<uint64_t>(length - at - idLen - sizeLen))
            return false;
        const int headerLen = idLen + sizeLen;
        const long long whole = headerLen + static_cast<long long>(size);
        if (id != MKV_ID_SIMPLEBLOCK && id != MKV_ID_BLOCKGROUP) {
            at += whole;
            continue;
        }
        if (whole > kLargestBlock)
            return false;
        // An unlaced picture: its block head and its own head tell the entry.
        uint64_t track = 0;
        const int trackLen = id == MKV_ID_SIMPLEBLOCK ? CEBMLAnaly::Getvint(head + headerLen, static_cast<int>(held - headerLen), &track) : 0;
        if (trackLen > 0 && headerLen + trackLen + 3 <= held && static_cast<uint64_t>(trackLen) + 3 <= size &&
            ((head[headerLen + trackLen + 2] >> 1) & 3) == 0 &&
            m_tracks.GetTrackInfo(static_cast<uint8_t>(track)).trackType == 1) {
            const Rawdata raw{static_cast<uint16_t>((head[headerLen + trackLen] << 8) | head[headerLen + trackLen + 1]),
                              static_cast<uint8_t>(track), static_cast<uint32_t>(size - trackLen - 3),
                              static_cast<uint32_t>(headerLen + trackLen + 3)};
            rc = IndexFrame(raw, p, nullptr);
        } else {
            // Sound, laced frames and block groups are small: read whole.
            const unsigned char* bytes = Glance(p, whole);
            if (!bytes)
                return false;
            m_cluster.Parse(bytes, static_cast<int>(whole), false);
            rc = IndexBlocks(p, bytes);
        }
        if (rc != SP_OK)
            return true;
        at += whole;
    }
    return true;
}

int CMKVFile::WalkCluster(long long position, long long length, long long at, long long start, long long want,
                          const unsigned char* window, long long got)
{
    // A cluster longer than the read buffer is walked in windows of its
    // size, each starting at an element, so that it is never held whole; a
    // block longer than that gets a window of its own, up to a bound past
    // which it is stepped over. Frames are cut from the window itself; a
    // cluster cut by the end of the file is read as far as it goes.
    for (;;) {
        const bool more = got == want && start + got < length;
        const unsigned char* data = window + (at - start);
        const int held = static_cast<int>(got - (at - start));
        const long long walked = m_cluster.Parse(data, held, more);
        const int rc = IndexBlocks(position + at, data);
        const long long cut = static_cast<long long>(m_cluster.Cut());
        // The walk goes on past a cut element or a window that ends where an
        // element does; an invalid element ends it.
        if (rc != SP_OK || !more || (cut == 0 && walked < held))
            return rc;
        at += walked;
        if (cut > kLargestBlock)
            at += cut;
        if (at >= length)
            return SP_OK;
        // The rest of the cluster is stepped through.
        if (m_stepThroughClusters) {
            int stepped = SP_OK;
            if (StepThroughCluster(position, length, at, stepped))
                return stepped;
        }
        start = at;
        want = std::min(length - at, cut > kWalkWindow && cut <= kLargestBlock ? cut : kWalkWindow);
        window = ScanBytes(position + at, want, got);
        if (got <= 0)
            return SP_OK;
        if (m_fileSize > 0)
            m_progress = static_cast<int>((position + at) * 100 / m_fileSize);
    }
}

int CMKVFile::IndexBlocks(long long base, const unsigned char* data)
{
    for (const Rawdata& raw : m_cluster.Frames()) {
        const int rc = IndexFrame(raw, base, data + raw.offset);
        if (rc != SP_OK)
            return rc;
    }
    return SP_OK;
}

int CMKVFile::IndexFrame(const Rawdata& raw, long long base, const unsigned char* bytes)
{
    FILE_INDEX_INFO entry;
    std::memset(&entry, 0, sizeof(entry));
    const Track_INFO track = m_tracks.GetTrackInfo(raw.trackNumber);
    SP_FRAME_INFO& frame = entry.frame;
    frame.streamType = 19;
    frame.frameType = track.trackType;
    frame.encodeType = track.encodeType;
    entry.index.bodyOffset = entry.index.frameOffset = base + raw.offset;
    if (track.trackType == 2) {
        frame.frameSeq = static_cast<int32_t>(++m_audioCount);
        frame.channels = static_cast<int32_t>(track.channels);
        frame.samplesPerSec = static_cast<int32_t>(track.samplingFrequency);
        frame.bitsPerSample = static_cast<int32_t>(track.bitsPerSample);
        if (track.encodeType == 26)
            frame.frameDataLen = frame.frameBodyLen = raw.frameSize + 7;
        else if (track.encodeType == 14 || track.encodeType == 33)  // G.711 and MP3 frames go as stored
            frame.frameDataLen = frame.frameBodyLen = raw.frameSize;
    } else if (track.trackType == 1) {
        frame.frameRate = 25;
        frame.width = static_cast<int32_t>(track.pixelWidth);
        frame.height = static_cast<int32_t>(track.pixelHeight);
        frame.deinterlace = 2;
        frame.frameSeq = static_cast<int32_t>(++m_videoCount);
        // The index keeps offsets and sizes: a frame is built only when
        // its head does not type it, and its bytes are not handed on.
        unsigned char* copy = nullptr;
        uint32_t copied = 0;
        uint32_t end = 0;
        const int measured =
            bytes ? MeasureVideo(track, bytes, raw.frameSize,
                                 track.encodeType == 4 && WalkNalLengths(bytes, raw.frameSize, end) && end == raw.frameSize,
                                 frame, copied)
                  : MeasureVideoInFile(track, entry.index.frameOffset, raw.frameSize, frame, copied);
        if (measured < 0 && !bytes) {
            long long got = raw.frameSize;
            bytes = Glance(entry.index.frameOffset, got);
            if (!bytes)
                bytes = ScanBytes(entry.index.frameOffset, raw.frameSize, got);
            if (got != raw.frameSize)
                return SP_OK;
        }
        if (measured == 0 ||
            (measured < 0 && !BuildVideo(track, bytes, raw.frameSize, frame, m_scanCopy, copy, copied)))
            return SP_OK;
        if ((track.encodeType == 1 || track.encodeType == 4) && frame.frameSubType == 0)
            ++m_keyFrames;
        if (track.encodeType == 1 || track.encodeType == 4)
            frame.frameDataLen = frame.frameBodyLen = copied;
    }
    if (frame.frameDataLen > m_maxFrameSize)
        m_maxFrameSize = frame.frameDataLen;
    RecordBlock(entry.index.frameOffset, raw.trackNumber, raw.frameSize);
    const int rc = Index().InputFrame(&entry.index, &entry.frame, nullptr);
    if (rc != SP_OK)
        return rc;
    // No frame data goes with the entry: the answer asks for nothing more.
    if (m_indexCallback)
        m_indexCallback->OnIndex(&entry.index, &entry.frame, nullptr);
    return SP_OK;
}

void CMKVFile::RecordBlock(int64_t offset, uint8_t track, uint32_t size)
{
    // Fetches may look blocks up while the scan records them.
    CSPAutoMutexLock lock(m_lock);
    const OffsetEntry entry{offset, track, size};
    if (m_offsets.empty() || offset > m_offsets.back().offset) {
        m_offsets.push_back(entry);
        return;
    }
    auto it = std::lower_bound(m_offsets.begin(), m_offsets.end(), offset,
                               [](const OffsetEntry& e, int64_t at) { return e.offset < at; });
    if (it != m_offsets.end() && it->offset == offset)
        *it = entry;
    else
        m_offsets.insert(it, entry);
}

const CMKVFile::OffsetEntry* CMKVFile::BlockAt(int64_t offset)
{
    for (size_t at = m_lastBlock; at < m_lastBlock + 2 && at < m_offsets.size(); ++at) {
        if (m_offsets[at].offset == offset) {
            m_lastBlock = at;
            return &m_offsets[at];
        }
    }
    auto it = std::lower_bound(m_offsets.begin(), m_offsets.end(), offset,
                               [](const OffsetEntry& e, int64_t at) { return e.offset < at; });
    if (it == m_offsets.end() || it->offset != offset)
        return nullptr;
    m_lastBlock = static_cast<size_t>(it - m_offsets.begin());
    return &*it;
}

int CMKVFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    // Fetches come one at a time (the analyzer serialises them); the lock
    // keeps them off the block list only while the scan still adds to it.
    if (m_scanDone.load(std::memory_order_acquire))
        return Fetch(index, frame);
    CSPAutoMutexLock lock(m_lock);
    return Fetch(index, frame);
}

int CMKVFile::Fetch(SP_INDEX_INFO* index, SP_FRAME_INFO* frame)
{
    SP_INDEX_INFO entryIndex = *index;
    SP_FRAME_INFO entryFrame = *frame;
    const int number = index->index > 0x7FFFFFFF ? -1 : static_cast<int>(index->index);
    const int rc = Index().GetOneIndex(number, &entryIndex, &entryFrame, nullptr);
    if (rc != SP_OK)
        return rc;
    const OffsetEntry* block = BlockAt(entryIndex.frameOffset);
    if (!m_frameFile || !block)
        return SP_ERR_NO_MEMORY;
    const uint32_t size = block->size;
    // While the scan runs its window is its own; after it, the scan's file
    // is closed, so its window serves only when it holds the whole file.
    const bool scanWindow = m_scanDone.load(std::memory_order_acquire) && m_scanReads.HoldsWholeFile();
    CFileReadWindow& reads = scanWindow ? m_scanReads : m_fetchReads;
    const unsigned char* raw = reads.View(entryIndex.frameOffset, size);
    if (!raw) {
        // Larger than the window, or cut by the end of the file.
        if (m_frameBuffer.size() < size)
            m_frameBuffer.resize(size);
        if (reads.ReadAt(entryIndex.frameOffset, m_frameBuffer.data(), size) != static_cast<long long>(size))
            return SP_ERR_NO_MEMORY;
        raw = m_frameBuffer.data();
    }
    const Track_INFO track = m_tracks.GetTrackInfo(block->track);
    // A frame in the window is handed out from there where it differs from
    // the file's bytes by a few only: start codes patched over the NAL
    // lengths, the ADTS header over the bytes in front (the window puts them
    // back before its next read). Others are built in a copy.
    const bool inWindow = raw != m_frameBuffer.data();
    unsigned char* copy = nullptr;
    uint32_t copied = 0;
    if (track.encodeType == 1 || track.encodeType == 4) {
        SP_FRAME_INFO typed = entryFrame;
        uint32_t length = 0;
        uint32_t end = 0;
        const bool lengthsCover = WalkNalLengths(raw, size, end) && end == size;
        if (inWindow && size > 0 && MeasureVideo(track, raw, size, lengthsCover, typed, length) == 1 &&
            length == size) {
            for (uint32_t pos = 0; track.encodeType == 4 && pos < size;) {
                const uint32_t n = ReadBE32(raw + pos);
                reads.Patch(entryIndex.frameOffset + pos, kStartCode, 4);
                pos += 4 + n;
            }
            entryFrame.frameSubType = typed.frameSubType;
            copy = const_cast<unsigned char*>(raw);
            copied = size;
        } else if (!BuildVideo(track, raw, size, entryFrame, m_fetchCopy, copy, copied)) {
            copy = nullptr;
        }
    } else if (track.encodeType == 14 || track.encodeType == 33) {
        copy = size > 0 ? const_cast<unsigned char*>(raw) : nullptr;
        copied = size;
    } else if (track.encodeType == 26) {
        unsigned char adts[7];
        CFlvStream::BuildAdts(m_audioConfig, size, adts);
        if (inWindow && reads.Patch(entryIndex.frameOffset - 7, adts, 7)) {
            copy = const_cast<unsigned char*>(raw) - 7;
        } else {
            copy = Room(m_fetchCopy, size + 7, raw, 7);
            if (copy) {
                std::memcpy(copy, adts, 7);
                if (size > 0)
                    std::memcpy(copy + 7, raw, size);
            }
        }
        copied = size + 7;
    }
    entryFrame.frameBody = entryFrame.frameData = copy;
    if (copy)
        entryFrame.frameDataLen = entryFrame.frameBodyLen = copied;
    *index = entryIndex;
    *frame = entryFrame;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
