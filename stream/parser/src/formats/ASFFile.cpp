/*
 * Scans an ASF file once and builds an index of its audio and video frames, then reads single
 * frames back on request. ParseFile loads the header, walks the fixed-size data packets and passes
 * each payload to OnASFPayloadInfo, which reports audio at once but gathers video payloads until
 * the media object number changes. CallBackVideoFrame then turns the gathered payloads into one
 * numbered frame and keeps their places in m_payloads, where GetFrameByIndex later finds them by
 * that number. Both paths finish camera formats in Unwrap. m_readLock guards the shared frame
 * file, the payload map and the unwrapping parsers.
 */
#include "ASFFile.h"

#include "HikPrivateStream.h"
#include "HikPsStream.h"
#include "PacketStreams.h"

#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// Limits on what a damaged file can make the reader allocate.
const uint64_t kMaxHeader = 64 * 1024 * 1024;
const uint32_t kMaxPacket = 16 * 1024 * 1024;
// Holds for a single read as well as for the sum of a video frame's payloads.
const uint64_t kMaxAsfFrame = 64 * 1024 * 1024;

} // namespace

CASFFile::CASFFile() : CFileParseBase(nullptr) {}
CASFFile::~CASFFile() = default;

// Leaves *percent untouched while the file size is still 0, so the caller should set it
// beforehand.
int CASFFile::GetProcess(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    if (m_fileSize > 0)
        *percent = static_cast<int>(m_position * 100 / m_fileSize);
    return SP_OK;
}

int CASFFile::ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback)
{
    if (!file)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    m_file = file;
    // Frames are read through a second handle with its own position, so fetching a frame does not
    // move the one that walks the packets.
    m_frameFile = CFileFactory::openSameFile(file);
    if (!m_frameFile || !m_frameFile->IsOpen())
        return SP_ERR_FILE_OPEN;
    m_fileSize = m_frameFile->GetSize();
    int rc = ParseHeader();
    if (rc == SP_OK)
        rc = ParseDataObject();
    // Progress goes to the end on failure too, so that someone polling it does not wait for a scan
    // that is over.
    m_position = m_fileSize;
    m_progress = 100;
    if (rc != SP_OK)
        return rc;
    // The last media object has no successor to close it.
    if (!m_gathering.empty())
        CallBackVideoFrame();
    SP_FILE_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.fileLength = static_cast<uint32_t>(m_fileSize);
    // Both counters start at 1 because they hold the next sequence number; one less is the number
    // of frames.
    info.audioCount = m_audioCounter - 1;
    info.videoCount = m_videoCounter - 1;
    info.frameCount = info.audioCount + info.videoCount;
    // Duration in whole seconds from the last measured rate: 250 frames at 25 give 10. It is 0
    // when no rate could be measured.
    info.fileDuration = m_frameRate > 0 ? info.videoCount / static_cast<uint32_t>(m_frameRate) : 0;
    info.keyFrameCount = m_keyFrames;
    info.maxFrameSize = m_largestFrame;
    if (m_callback)
        m_callback->OnFileInfo(&info);
    return SP_OK;
}

// Reads the fixed 30 bytes first to learn the header's full size, checks that against the limit
// and the file, and only then allocates. m_position ends up just past the header, where
// ParseDataObject expects the data object.
int CASFFile::ParseHeader()
{
    unsigned char head[30];
    m_file->SetPos(0, MOVE_BEGIN);
    if (m_file->ReadFile(head, sizeof(head)) != static_cast<long long>(sizeof(head)))
        return SP_ERR_FILE_FORMAT;
    uint64_t size = ReadLE32(head + 16);
    if (size < sizeof(head) || size > kMaxHeader || static_cast<int64_t>(size) > m_fileSize)
        return SP_ERR_FILE_FORMAT;
    std::vector<unsigned char> header(size);
    m_file->SetPos(0, MOVE_BEGIN);
    if (m_file->ReadFile(header.data(), static_cast<long long>(size)) != static_cast<long long>(size))
        return SP_ERR_FILE_FORMAT;
    m_header.Parse(header.data(), size);
    m_position = static_cast<int64_t>(size);
    return SP_OK;
}

// The data object opens with 50 bytes, holding the packet count at offset 40; packets of one fixed
// size follow. A header without a usable packet size is accepted only if there are no packets to
// read.
int CASFFile::ParseDataObject()
{
    unsigned char head[50];
    m_file->SetPos(m_position, MOVE_BEGIN);
    if (m_file->ReadFile(head, sizeof(head)) != static_cast<long long>(sizeof(head)) || !IsAsfGuid(head, kAsfDataGuid))
        return SP_ERR_FILE_FORMAT;
    const uint64_t packets = ReadLE64(head + 40);
    const uint32_t packetSize = m_header.MinPacketSize();
    if (packetSize == 0 || packetSize > kMaxPacket)
        return packets == 0 ? SP_OK : SP_ERR_FILE_FORMAT;
    std::vector<unsigned char> packet(packetSize);
    std::vector<ASF_PAYLOAD_INFO> payloads;
    int64_t at = m_position + static_cast<int64_t>(sizeof(head));
    // The size test ends the walk before a packet that the file does not fully hold, so a file cut
    // short still gives its complete packets and SP_OK.
    for (uint64_t i = 0; i < packets && !m_stop && at + packetSize <= m_fileSize; ++i, at += packetSize) {
        m_position = at;
        m_file->SetPos(at, MOVE_BEGIN);
        if (m_file->ReadFile(packet.data(), packetSize) != static_cast<long long>(packetSize))
            break;
        payloads.clear();
        // A damaged packet still gives the payloads read before the damage.
        ParseAsfPacket(packet.data(), packetSize, at, payloads);
        for (ASF_PAYLOAD_INFO& p : payloads)
            OnASFPayloadInfo(p);
    }
    return SP_OK;
}

// The audio format is a WAVEFORMATEX: tag at 0, channels at 2, sample rate at 4, bytes a second at
// 8, bits a sample at 14.
void CASFFile::AudioInfo(SP_FRAME_INFO& frame) const
{
    const unsigned char* w = m_header.audio;
    frame.channels = ReadLE16(w + 2);
    frame.samplesPerSec = ClampRate(ReadLE32(w + 4));
    // Bytes a second times 8 in 64 bits: in 32 it wraps from 2^29 bytes.
    const uint64_t bitsPerSec = static_cast<uint64_t>(ReadLE32(w + 8)) * 8;
    frame.bitsPerSec = bitsPerSec > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(bitsPerSec);
    // Sample size follows from the rates: 8000 bytes a second are 64000 bits, which at 8000 Hz
    // gives 8. Without usable rates the header's own field is taken, or 16 if that is 0.
    if (frame.bitsPerSec && frame.samplesPerSec > 0)
        frame.bitsPerSample = static_cast<int32_t>(frame.bitsPerSec / static_cast<uint32_t>(frame.samplesPerSec));
    else
        frame.bitsPerSample = ReadLE16(w + 14) ? ReadLE16(w + 14) : 16;
    frame.encodeType = CSPConvert::WaveFormatToEncodeType(ReadLE16(w));
}

// Appends to out, so that successive payloads join into one frame; on failure out goes back to its
// earlier length.
bool CASFFile::ReadAt(int64_t offset, uint32_t length, std::vector<unsigned char>& out)
{
    if (!m_frameFile || length > kMaxAsfFrame)
        return false;
    const size_t old = out.size();
    out.resize(old + length);
    // Positioning and reading must stay under one lock, or another reader could move the shared
    // handle in between.
    CSPAutoMutexLock guard(m_readLock);
    m_frameFile->SetPos(offset, MOVE_BEGIN);
    if (m_frameFile->ReadFile(out.data() + old, length) != static_cast<long long>(length)) {
        out.resize(old);
        return false;
    }
    return true;
}

// Sums the lengths in 64 bits and checks the limit before reserving memory. Payloads are joined in
// the order they were gathered; after a failure out may hold the first of them.
bool CASFFile::ReadVideo(const std::vector<ASF_PAYLOAD_INFO>& payloads, std::vector<unsigned char>& out)
{
    uint64_t total = 0;
    for (const ASF_PAYLOAD_INFO& p : payloads)
        total += p.length;
    if (total > kMaxAsfFrame)
        return false;
    out.reserve(total);
    for (const ASF_PAYLOAD_INFO& p : payloads)
        if (!ReadAt(p.fileOffset, p.length, out))
            return false;
    return true;
}

// The index comes first: a frame it refuses is not reported either. A negative answer from the
// callback does not stop the scan but turns off data reading, so later frames are indexed without
// bytes.
void CASFFile::Report(SP_INDEX_INFO& index, SP_FRAME_INFO& frame, bool toCallback)
{
    if (Index().InputFrame(&index, &frame, nullptr) != SP_OK)
        return;
    if (toCallback && m_callback && m_callback->OnIndex(&index, &frame, nullptr) < 0)
        m_readData = false;
}

void CASFFile::OnASFPayloadInfo(ASF_PAYLOAD_INFO& p)
{
    if (m_header.haveAudio && p.streamNumber == static_cast<uint32_t>(m_header.audioStream)) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        std::memset(&frame, 0, sizeof(frame));
        index.frameOffset = index.bodyOffset = p.fileOffset;
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.frameDataLen = frame.frameBodyLen = p.length;
        frame.timeStamp = static_cast<int32_t>(p.presentationTime);
        AudioInfo(frame);
        if (m_readData) {
            std::vector<unsigned char> bytes;
            if (!ReadAt(p.fileOffset, p.length, bytes))
                return;
            // Clearing here means that frame data given to the callback lasts only until the next
            // frame is read.
            m_passCopies.Clear();
            frame.frameData = frame.frameBody = m_passCopies.InsertBuffer(bytes.data(), p.length);
        }
        frame.frameSeq = static_cast<int32_t>(m_audioCounter++);
        Report(index, frame, true);
        return;
    }
    // Streams that are neither the audio nor the video stream are left out:
    // gathered like video they would shift the frames' numbering.
    if (!m_header.haveVideo || p.streamNumber != static_cast<uint32_t>(m_header.videoStream))
        return;
    // Only the low byte of the object number is compared, and only for change, so going from 255
    // to 0 starts a new frame like any other step.
    const uint32_t object = p.mediaObject & 0xFF;
    // A flag of its own is needed because 0 is a valid object number and m_mediaObject starts at
    // 0.
    if (!m_firstPayloadSeen) {
        m_firstPayloadSeen = true;
        m_mediaObject = object;
        m_framePresentation = p.presentationTime;
    } else if (object != m_mediaObject) {
        // The order matters: the rate needs the closing frame's time, and that frame is reported
        // with both, so the time may be replaced only afterwards.
        CalcFrameRate(p.presentationTime);
        CallBackVideoFrame();
        m_mediaObject = object;
        m_framePresentation = p.presentationTime;
    }
    m_gathering.push_back(p);
}

// Rounds 1000 / step to the nearest whole rate: a step of 40 ms gives 2040 / 80 = 25, and 33 ms
// gives 2033 / 66 = 30. Equal times keep the previous rate. Steps above 2000 ms, and times that
// run backwards and wrap to a huge step, give 0, which users of m_frameRate treat as unknown.
void CASFFile::CalcFrameRate(uint32_t presentationTime)
{
    if (m_framePresentation < 0 || static_cast<uint32_t>(m_framePresentation) == presentationTime)
        return;
    const uint32_t step = presentationTime - static_cast<uint32_t>(m_framePresentation);
    m_frameRate = static_cast<int>((2000ull + step) / (2ull * step));
}

int CASFFile::CallBackVideoFrame()
{
    std::vector<ASF_PAYLOAD_INFO> payloads;
    // The swap empties m_gathering before any early return, so a frame that fails cannot leak its
    // payloads into the next one.
    payloads.swap(m_gathering);
    if (payloads.empty())
        return SP_ERR_NULL_PARAM;
    SP_INDEX_INFO index;
    SP_FRAME_INFO frame;
    std::memset(&index, 0, sizeof(index));
    std::memset(&frame, 0, sizeof(frame));
    const bool key = payloads[0].keyFrame != 0;
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.frameSubType = key ? 0 : 1;
    frame.width = m_header.Width();
    // Bitmap headers use a negative height for rows stored top down; only the size matters here.
    frame.height = m_header.Height() < 0 ? -m_header.Height() : m_header.Height();
    frame.encodeType = m_header.videoEncodeType;
    if (!m_es && (frame.encodeType == 1 || frame.encodeType == 4))
        m_es = CreateESParser(frame.encodeType);
    uint64_t total = 0;
    for (const ASF_PAYLOAD_INFO& p : payloads)
        total += p.length;
    frame.frameDataLen = frame.frameBodyLen = static_cast<uint32_t>(total);
    frame.streamType = 9;
    frame.deinterlace = 2;
    frame.timeStamp = static_cast<int32_t>(m_framePresentation);
    index.frameOffset = index.bodyOffset = payloads[0].fileOffset;
    bool haveData = false;
    if (m_readData) {
        std::vector<unsigned char> bytes;
        // A frame that cannot be read is dropped before it gets a number, so the sequence stays
        // without gaps.
        if (!ReadVideo(payloads, bytes))
            return SP_ERR_NO_MEMORY;
        m_exProcess.GetIntactFrame(bytes, key);
        m_passCopies.Clear();
        unsigned char* copy = m_passCopies.InsertBuffer(bytes.data(), static_cast<unsigned int>(bytes.size()));
        frame.frameData = frame.frameBody = copy;
        // The length is taken again because GetIntactFrame may have put configuration bytes in
        // front of the picture.
        frame.frameDataLen = frame.frameBodyLen = copy ? static_cast<uint32_t>(bytes.size()) : 0;
        haveData = copy != nullptr;
        // This points into the header object, not into a copy, so it is valid only as long as this
        // reader.
        frame.externalValue = m_header.codecData.empty()
                                  ? nullptr
                                  : reinterpret_cast<int32_t*>(const_cast<unsigned char*>(m_header.codecData.data()));
        frame.reservedWord = static_cast<uint32_t>(m_header.codecData.size());
    }
    if (key) {
        ++m_keyFrames;
        frame.frameRate = m_frameRate > 0 ? m_frameRate : 0;
        // Without a measured rate, as for the first frame, the picture's own headers are asked.
        // The scratch frame keeps the parser from changing the size and the other fields already
        // set.
        if (m_frameRate <= 0 && m_es && haveData) {
            SP_FRAME_INFO scratch;
            std::memset(&scratch, 0, sizeof(scratch));
            m_es->Parse(frame.frameBody, frame.frameBodyLen, scratch);
            frame.frameRate = scratch.frameRate;
        }
    } else {
        frame.frameRate = m_frameRate > 0 ? m_frameRate : 25;
    }
    if (frame.frameDataLen > m_largestFrame)
        m_largestFrame = frame.frameDataLen;
    frame.frameSeq = static_cast<int32_t>(m_videoCounter++);
    {
        CSPAutoMutexLock guard(m_readLock);
        m_payloads[static_cast<uint32_t>(frame.frameSeq)] = payloads;
    }
    // The first four bytes decide how type 130 frames are wrapped: 00 00 01 BA, a program stream
    // pack header, gives 145. If neither pattern matches, the kind stays 0 and the next frame is
    // tried.
    if (frame.encodeType == 130 && m_kind == 0 && haveData && frame.frameDataLen >= 4) {
        const uint32_t head = ReadBE32(frame.frameData);
        m_kind = head == 0x01000000 ? 144 : head == 0x000001BA ? 145 : 0;
    } else if (frame.encodeType == 130 && m_kind == 0 && !haveData) {
        // Without bytes the kind cannot be told, so from here on frames of this type are counted
        // but not indexed.
        m_kind = -1;
    }
    if (frame.encodeType == 130 && m_kind == -1)
        return SP_OK;
    const bool hikPs = frame.encodeType == 130 && m_kind == 145;
    // Unwrap has to run before Report, as it rewrites the frame. For kind 145 it has already
    // passed m_callback to the stream parser, so Report then only fills the index.
    Unwrap(index, frame, m_passCopies, false);
    Report(index, frame, !hikPs);
    return SP_OK;
}

void CASFFile::Unwrap(SP_INDEX_INFO& index, SP_FRAME_INFO& frame, CLinkedBuffer& copies, bool fetch)
{
    if (frame.frameType != SP_FRAME_TYPE_VIDEO || !frame.frameData)
        return;
    const int encode = m_header.videoEncodeType;
    CSPAutoMutexLock guard(m_readLock);
    if (encode == 131) {
        m_n264.Clear();
        m_n264.AppendBuffer(frame.frameData, static_cast<int>(frame.frameDataLen), true);
        CLiyuanStream::ParseN264(frame.frameData, static_cast<int>(frame.frameDataLen), &m_n264);
        unsigned char* copy = copies.InsertBuffer(m_n264.Data(), static_cast<unsigned int>(m_n264.Used()));
        if (copy) {
            // The buffer starts with the raw frame, and what ParseN264 adds follows it. So
            // frameData covers the raw part, and the body starts frameDataLen bytes in and takes
            // the rest.
            frame.frameData = copy;
            frame.frameBody = copy + frame.frameDataLen;
            frame.frameBodyLen = static_cast<uint32_t>(m_n264.Used()) - frame.frameDataLen;
        }
        frame.encodeType = 4;
        frame.streamType = 9;
    } else if (encode == 130 && m_kind == 144) {
        if (!m_hik)
            m_hik.reset(new CHikPrivateStream());
        m_hik->ParseData(&index, &frame);
    } else if (encode == 130 && m_kind == 145) {
        if (!m_hikPs)
            m_hikPs.reset(new CHikPsStream());
        // On a fetch this object poses as the callback, so the frame found lands in m_reported
        // through OnIndex. The flag is cleared first, or a frame from an earlier fetch could be
        // returned; the sequence number stays the indexed one.
        if (fetch) {
            m_haveReported = false;
            m_hikPs->ParseData(&index, &frame, this);
            if (m_haveReported) {
                const int32_t seq = frame.frameSeq;
                frame = m_reported;
                frame.frameSeq = seq;
            }
        } else {
            m_hikPs->ParseData(&index, &frame, m_callback);
        }
    }
}

int CASFFile::OnIndex(SP_INDEX_INFO*, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (frame) {
        m_reported = *frame;
        m_haveReported = true;
    }
    return 0;
}

// Takes the entry number from index->index and lets the index fill both structures, then reads the
// bytes again from the file. The returned data lives in m_fetchCopies until the next call; this
// buffer is separate from the scan's, so a fetch does not free a frame being reported.
int CASFFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    const int rc = Index().GetOneIndex(static_cast<int>(index->index), index, frame, ext);
    if (rc != SP_OK)
        return rc;
    std::vector<unsigned char> bytes;
    if (frame->frameType == SP_FRAME_TYPE_AUDIO) {
        if (!ReadAt(index->frameOffset, frame->frameDataLen, bytes))
            return SP_ERR_FILE_READ;
    } else {
        std::vector<ASF_PAYLOAD_INFO> payloads;
        {
            // The list is copied under the lock because a running scan adds to the map; ReadVideo
            // then runs outside it, since ReadAt takes the lock for each payload.
            CSPAutoMutexLock guard(m_readLock);
            const auto found = m_payloads.find(static_cast<uint32_t>(frame->frameSeq));
            if (found == m_payloads.end())
                return SP_ERR_INDEX_RANGE;
            payloads = found->second;
        }
        if (!ReadVideo(payloads, bytes))
            return SP_ERR_FILE_READ;
        CSPAutoMutexLock guard(m_readLock);
        m_exProcess.GetIntactFrame(bytes, frame->frameSubType == 0);
    }
    {
        CSPAutoMutexLock guard(m_readLock);
        m_fetchCopies.Clear();
        unsigned char* copy = m_fetchCopies.InsertBuffer(bytes.data(), static_cast<unsigned int>(bytes.size()));
        // A null copy counts as an error only when there were bytes to copy; an empty frame passes
        // with length 0.
        if (!copy && !bytes.empty())
            return SP_ERR_NO_MEMORY;
        frame->frameData = frame->frameBody = copy;
        frame->frameDataLen = frame->frameBodyLen = static_cast<uint32_t>(bytes.size());
    }
    Unwrap(*index, *frame, m_fetchCopies, true);
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
