#include "MKVFile.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "../SPLog.h"
#include "FlvStream.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

const long long kReadBuffer = 2097152;
const long long kWindow = 1048576;
const size_t kCodecHeader = 10240;
const unsigned char kStartCode[4] = {0, 0, 0, 1};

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

} // namespace

CMKVFile::CMKVFile() : CFileParseBase(nullptr)
{
    m_readBuffer.resize(static_cast<size_t>(kReadBuffer));
    m_codecHeader.reserve(kCodecHeader);
}

CMKVFile::~CMKVFile()
{
    m_handedOut.Clear();
    if (m_frameFile)
        m_frameFile->CloseFile();
}

long long CMKVFile::ReadAt(long long position, unsigned char* buffer, long long length, IFileManipulate* file)
{
    if (!file || position < 0 || !file->SetPos(position, MOVE_BEGIN))
        return 0;
    const long long got = file->ReadFile(buffer, length);
    return got > 0 ? got : 0;
}

bool CMKVFile::FindEbmlHeader(long long& offset)
{
    long long position = 0;
    while (!m_stop && position < m_fileSize) {
        const long long got = ReadAt(position, m_readBuffer.data(), kWindow, m_scanFile.get());
        if (got <= 0)
            return false;
        uint32_t acc = 0xFFFFFFFF;
        for (long long i = 0; i < got; ++i) {
            acc = (acc << 8) | m_readBuffer[static_cast<size_t>(i)];
            if (acc == MKV_ID_EBML && position + i - 3 >= 0) {
                offset = position + i - 3;
                return true;
            }
            if (acc == MKV_ID_SEGMENT)
                break;
        }
        position += got;
    }
    return false;
}

int CMKVFile::ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback)
{
    if (!file)
        return SP_ERR_NULL_PARAM;
    m_progress = 0;
    m_indexCallback = callback;
    m_scanFile = file;
    m_fileSize = file->GetSize();
    m_frameFile = CFileFactory::createFileManipObj(file->GetFileName().c_str(), OPEN_READ);
    if (!m_frameFile || !m_frameFile->IsOpen())
        return SP_ERR_FILE_OPEN;
    m_context.reset(new CFileParseContext(file.get()));

    long long ebml = 0;
    if (!FindEbmlHeader(ebml))
        return SP_ERR_FILE_SIZE_ZERO;
    unsigned char head[16] = {};
    const long long got = ReadAt(ebml, head, sizeof(head), m_scanFile.get());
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
    if (m_indexCallback)
        m_indexCallback->OnFileInfo(&info);
    m_progress = 100;
    return sizeKnown && headerLength > 0 && ebml + headerLength + segmentLength == m_fileSize ? SP_OK
                                                                                            : SP_ERR_FILE_FORMAT;
}

long long CMKVFile::ReadSegment(long long position, bool& sizeKnown)
{
    unsigned char head[20] = {};
    const long long got = ReadAt(position, head, sizeof(head), m_scanFile.get());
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
        const long long n = ReadAt(pos, e, sizeof(e), m_scanFile.get());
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
        if (CEBMLAnaly::IsUnknownSize(childSize, cSizeLen) || childSize > static_cast<uint64_t>(m_fileSize) ||
            childEnd > end) {
            childEnd = end;
            sizeKnown = childEnd == end && !CEBMLAnaly::IsUnknownSize(childSize, cSizeLen) && sizeKnown;
        }
        if (childId == MKV_ID_CLUSTER) {
            ParseCluster(pos, childEnd - pos);
        } else if (childId == MKV_ID_TRACKS && !m_tracksRead) {
            ParseTracks(pos);
        } else if (childId == MKV_ID_SEEKHEAD && !m_tracksRead) {
            const long long length = childEnd - pos < kWindow ? childEnd - pos : kWindow;
            const long long r = ReadAt(pos, m_readBuffer.data(), length, m_scanFile.get());
            m_seek.Parse(m_readBuffer.data(), static_cast<int>(r));
            const int64_t tracksAt = m_seek.GetmeteInfo(MKV_ID_TRACKS);
            if (tracksAt >= 0 && m_segmentDataStart + tracksAt > pos && m_segmentDataStart + tracksAt < end) {
                const long long tracksPos = m_segmentDataStart + tracksAt;
                unsigned char t[20] = {};
                const long long tn = ReadAt(tracksPos, t, sizeof(t), m_scanFile.get());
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

bool CMKVFile::ParseTracks(long long position)
{
    const long long got = ReadAt(position, m_readBuffer.data(), kWindow, m_scanFile.get());
    if (!m_tracks.Parse(m_readBuffer.data(), static_cast<int>(got)))
        return false;
    m_tracksRead = true;
    m_tracksPosition = position;
    for (const Track_INFO& t : m_tracks.Tracks()) {
        if (t.codecPrivateLength > 0)
            m_codecPrivate[t.trackNumber] = {position + t.codecPrivatePosition, t.codecPrivateLength};
        if (t.encodeType == 26)
            GetHeader(t);
    }
    return true;
}

void CMKVFile::GetHeader(const Track_INFO& track)
{
    m_codecHeader.clear();
    auto it = m_codecPrivate.find(track.trackNumber);
    if (it == m_codecPrivate.end())
        return;
    const uint32_t length = it->second.second < kCodecHeader ? it->second.second : kCodecHeader;
    std::vector<unsigned char> cp(length);
    const long long got = ReadAt(it->second.first, cp.data(), length, m_frameFile.get());
    cp.resize(static_cast<size_t>(got));
    if (track.encodeType == 1) {
        m_codecHeader = cp;
    } else if (track.encodeType == 26) {
        if (cp.size() >= 2)
            m_audioConfig = static_cast<uint16_t>((cp[0] << 8) | cp[1]);
    } else if (track.encodeType == 4 && cp.size() >= 8) {
        const size_t spsLen = (cp[6] << 8) | cp[7];
        if (8 + spsLen + 3 > cp.size())
            return;
        const size_t ppsAt = 8 + spsLen + 1;
        const size_t ppsLen = (cp[ppsAt] << 8) | cp[ppsAt + 1];
        if (ppsAt + 2 + ppsLen > cp.size())
            return;
        m_codecHeader.insert(m_codecHeader.end(), kStartCode, kStartCode + 4);
        m_codecHeader.insert(m_codecHeader.end(), cp.begin() + 8, cp.begin() + 8 + static_cast<long>(spsLen));
        m_codecHeader.insert(m_codecHeader.end(), kStartCode, kStartCode + 4);
        m_codecHeader.insert(m_codecHeader.end(), cp.begin() + static_cast<long>(ppsAt + 2),
                             cp.begin() + static_cast<long>(ppsAt + 2 + ppsLen));
    }
}

bool CMKVFile::BuildVideo(const Track_INFO& track, unsigned char* data, uint32_t size, SP_FRAME_INFO& frame,
                          std::vector<unsigned char>& out)
{
    out.clear();
    if (track.encodeType == 1) {
        frame.frameSubType = size >= 5 && data[4] >= 64 ? 1 : 0;
        GetHeader(track);
        if (frame.frameSubType == 0)
            out = m_codecHeader;
    } else if (track.encodeType == 4) {
        if (!LengthsToStartCodes(data, size))
            return false;
        // Key frames start with an SPS or an IDR slice (ffmpeg and mkvmerge
        // put SEI or AUD units before the slice); P frames with a non-IDR slice.
        const int kind = H264Kind(data, size);
        if (kind < 0)
            return false;
        frame.frameSubType = kind;
        if (kind == 0) {
            GetHeader(track);
            if (size < m_codecHeader.size() || std::memcmp(data, m_codecHeader.data(), m_codecHeader.size()) != 0)
                out = m_codecHeader;
        }
    } else {
        return true;
    }
    out.insert(out.end(), data, data + size);
    return true;
}

int CMKVFile::ParseCluster(long long position, long long length)
{
    if (m_fileSize > 0)
        m_progress = static_cast<int>(position * 100 / m_fileSize);
    const long long want = length < kReadBuffer ? length : kReadBuffer;
    const long long got = ReadAt(position, m_readBuffer.data(), want, m_scanFile.get());
    uint64_t size = 0;
    const int sizeLen = got > 4 ? CEBMLAnaly::Getvint(m_readBuffer.data() + 4, static_cast<int>(got - 4), &size) : 0;
    if (sizeLen == 0)
        return SP_ERR_FILE_FORMAT;
    const long long dataStart = 4 + sizeLen;
    // Frames come only from the bytes actually read.
    m_cluster.Parse(m_readBuffer.data() + dataStart, static_cast<int>(got - dataStart));
    std::vector<unsigned char> out;
    for (const Rawdata& raw : m_cluster.Frames()) {
        FILE_INDEX_INFO entry;
        std::memset(&entry, 0, sizeof(entry));
        const Track_INFO track = m_tracks.GetTrackInfo(raw.trackNumber);
        SP_FRAME_INFO& frame = entry.frame;
        frame.streamType = 19;
        frame.frameType = track.trackType;
        frame.encodeType = track.encodeType;
        entry.index.bodyOffset = entry.index.frameOffset = position + dataStart + raw.offset;
        unsigned char* bytes = m_readBuffer.data() + dataStart + raw.offset;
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
            if (!BuildVideo(track, bytes, raw.frameSize, frame, out))
                continue;
            if ((track.encodeType == 1 || track.encodeType == 4) && frame.frameSubType == 0)
                ++m_keyFrames;
            if (!out.empty()) {
                unsigned char* copy = m_handedOut.InsertBuffer(out.data(), static_cast<unsigned int>(out.size()));
                frame.frameBody = frame.frameData = copy;
                frame.frameDataLen = frame.frameBodyLen = copy ? static_cast<uint32_t>(out.size()) : 0;
            }
        }
        if (frame.frameDataLen > m_maxFrameSize)
            m_maxFrameSize = frame.frameDataLen;
        m_offsets[entry.index.frameOffset] = OffsetEntry{raw.trackNumber, raw.frameSize};
        const int rc = Index().InputFrame(&entry.index, &entry.frame, nullptr);
        if (rc != SP_OK)
            return rc;
        if (m_indexCallback)
            m_indexCallback->OnIndex(&entry.index, &entry.frame, nullptr);
    }
    // Frames handed out during the pass live until the next cluster.
    m_handedOut.Clear();
    return SP_OK;
}

int CMKVFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    CSPAutoMutexLock lock(m_lock);
    SP_INDEX_INFO entryIndex = *index;
    SP_FRAME_INFO entryFrame = *frame;
    if (Index().GetOneIndex(static_cast<int>(index->index), &entryIndex, &entryFrame, nullptr) != SP_OK)
        return SP_ERR_NO_MEMORY;
    auto it = m_offsets.find(entryIndex.frameOffset);
    if (!m_frameFile || it == m_offsets.end())
        return SP_ERR_NO_MEMORY;
    std::vector<unsigned char> raw(it->second.size);
    if (ReadAt(entryIndex.frameOffset, raw.data(), it->second.size, m_frameFile.get()) !=
        static_cast<long long>(it->second.size))
        return SP_ERR_NO_MEMORY;
    const Track_INFO track = m_tracks.GetTrackInfo(it->second.track);
    std::vector<unsigned char> out;
    if (track.encodeType == 1 || track.encodeType == 4) {
        if (!BuildVideo(track, raw.data(), static_cast<uint32_t>(raw.size()), entryFrame, out))
            out.clear();
    } else if (track.encodeType == 14 || track.encodeType == 33) {
        out = raw;
    } else if (track.encodeType == 26) {
        out.resize(7);
        CFlvStream::BuildAdts(m_audioConfig, static_cast<uint32_t>(raw.size()), out.data());
        out.insert(out.end(), raw.begin(), raw.end());
    }
    m_handedOut.Clear();
    unsigned char* copy = out.empty() ? nullptr : m_handedOut.InsertBuffer(out.data(), static_cast<unsigned int>(out.size()));
    entryFrame.frameBody = entryFrame.frameData = copy;
    if (copy)
        entryFrame.frameDataLen = entryFrame.frameBodyLen = static_cast<uint32_t>(out.size());
    *index = entryIndex;
    *frame = entryFrame;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
