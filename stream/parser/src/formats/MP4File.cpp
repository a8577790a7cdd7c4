#include "MP4File.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "../SPLog.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {

const uint32_t kTopLevel[] = {
    Mp4Tag('f', 'r', 'e', 'e'), Mp4Tag('f', 't', 'y', 'p'), Mp4Tag('m', 'd', 'a', 't'),
    Mp4Tag('m', 'e', 't', 'a'), Mp4Tag('m', 'f', 'r', 'a'), Mp4Tag('m', 'o', 'o', 'f'),
    Mp4Tag('m', 'o', 'o', 'v'), Mp4Tag('p', 'd', 'i', 'n'), Mp4Tag('s', 'k', 'i', 'p'),
};

bool IsTopLevel(uint32_t v)
{
    for (uint32_t t : kTopLevel) {
        if (t == v)
            return true;
    }
    return false;
}

// True when the first bytes of a length-prefixed sample hold an SPS.
bool HasH264CodecInfo(const unsigned char* data, int length)
{
    int pos = 0;
    while (pos + 5 <= length) {
        const int32_t nal = static_cast<int32_t>(ReadBE32(data + pos));
        if (nal <= 0) {
            SP_LOG(SP_LOG_WARN, "AVC NAL has error length! %d", nal);
            return false;
        }
        if ((data[pos + 4] & 0x1F) == 7)
            return true;
        if (nal > length)
            return false;
        pos += 4 + nal;
    }
    return false;
}

} // namespace

long long CFileParseContext::Read(void* buffer, long long length)
{
    if (!m_file)
        return 0;
    const long long got = m_file->ReadFile(buffer, length);
    if (got > 0)
        m_position += got;
    return got;
}

bool CFileParseContext::SeekTo(long long position)
{
    if (!m_file || !m_file->SetPos(position, MOVE_BEGIN))
        return false;
    m_position = position;
    return true;
}

bool CFileParseContext::Skip(long long distance)
{
    if (!m_file || !m_file->SetPos(distance, MOVE_CURRENT))
        return false;
    m_position += distance;
    return true;
}

int CFileParseContext::ReadInt8()
{
    unsigned char b = 0;
    return Read(&b, 1) == 1 ? b : 0;
}

int CFileParseContext::ReadInt16()
{
    unsigned char b[2] = {};
    return Read(b, 2) == 2 ? ReadLE16(b) : 0;
}

CMP4File::CMP4File() : CFileParseBase(nullptr) {}

CMP4File::~CMP4File()
{
    if (m_frameFile)
        m_frameFile->CloseFile();
}

int CMP4File::ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback)
{
    m_progress = 0;
    m_indexCallback = callback;
    if (!file)
        return SP_ERR_NULL_PARAM;
    m_frameFile = CFileFactory::openSameFile(file);
    m_fileSize = m_frameFile ? m_frameFile->GetSize() : 0;
    if (!m_frameFile || !m_frameFile->IsOpen())
        return SP_ERR_FILE_OPEN;
    m_pass.window.Attach(file);
    m_passWithData.window.Attach(file);
    m_fetch.window.Attach(m_frameFile);
    if (!m_context)
        m_context.reset(new CFileParseContext(file.get()));
    long long moovStart = 0;
    int rc = LocateMoov(moovStart);
    if (rc != SP_OK) {
        SP_LOG(SP_LOG_ERROR, "No Moov Found");
        m_progress = 100;
        return rc;
    }
    rc = ReadMoov(moovStart);
    if (rc != SP_OK) {
        SP_LOG(SP_LOG_ERROR, "ParseMoov Failed");
        m_progress = 100;
        return rc;
    }
    rc = CallBackFrameList();
    m_progress = 100;
    return rc == SP_OK ? SP_OK : SP_ERR_NO_MEMORY;
}

int CMP4File::LocateMoov(long long& moovStart)
{
    unsigned char window[1024];
    CFileParseContext& ctx = *m_context;
    while (!m_stop) {
        const long long windowStart = ctx.Position();
        const long long got = ctx.Read(window, sizeof(window));
        if (got <= 0)
            return SP_ERR_FILE_FORMAT;
        ctx.SeekTo(windowStart);
        uint32_t acc = 0xFFFFFFFF;
        long long boxStart = -1;
        uint32_t type = 0;
        for (long long i = 0; i < got; ++i) {
            acc = (acc << 8) | window[i];
            if (IsTopLevel(acc) && windowStart + i - 7 >= 0) {
                boxStart = windowStart + i - 7;
                type = acc;
                break;
            }
        }
        if (boxStart < 0) {
            ctx.SeekTo(windowStart + got);
            continue;
        }
        if (type == Mp4Tag('m', 'o', 'o', 'v')) {
            ctx.SeekTo(boxStart);
            moovStart = boxStart;
            return SP_OK;
        }
        unsigned char head[16] = {};
        ctx.SeekTo(boxStart);
        if (ctx.Read(head, 16) < 8)
            return SP_ERR_FILE_FORMAT;
        uint64_t size = ReadBE32(head);
        if (size == 1 && type == Mp4Tag('m', 'd', 'a', 't'))
            size = (static_cast<uint64_t>(ReadBE32(head + 8)) << 32) | ReadBE32(head + 12);
        // A size of 0 runs to the end of the file: no moov can follow it.
        if (size == 0)
            return SP_ERR_FILE_FORMAT;
        // Sizes that do not cover the box header would not move the scan.
        if (size < 8)
            size = 8;
        if (static_cast<long long>(size) < 0 || boxStart + static_cast<long long>(size) >= m_fileSize)
            return SP_ERR_FILE_FORMAT;
        ctx.SeekTo(boxStart + static_cast<long long>(size));
    }
    return SP_ERR_FILE_FORMAT;
}

int CMP4File::ReadMoov(long long moovStart)
{
    unsigned char head[8] = {};
    m_context->SeekTo(moovStart);
    if (m_context->Read(head, 8) != 8)
        return SP_ERR_FILE_FORMAT;
    const uint32_t size = ReadBE32(head);
    // A truncated moov is treated as absent.
    if (size < 8 || moovStart + static_cast<long long>(size) > m_fileSize)
        return SP_ERR_FILE_FORMAT;
    std::unique_ptr<unsigned char[]> box(new (std::nothrow) unsigned char[size]);
    if (!box)
        return SP_ERR_NO_MEMORY;
    std::memcpy(box.get(), head, 8);
    if (m_context->Read(box.get() + 8, size - 8) != static_cast<long long>(size - 8))
        return SP_ERR_FILE_FORMAT;
    if (!m_moov.Init(box.get(), static_cast<int>(size), static_cast<uint64_t>(m_fileSize)))
        return SP_ERR_FILE_FORMAT;
    SP_FILE_INFO info;
    m_moov.GetFileInfo(info, static_cast<uint64_t>(m_fileSize));
    if (info.frameCount == 0) {
        // A fragmented file keeps its samples in movie fragments, which this
        // reader does not index: say so rather than index nothing in silence.
        SP_LOG(SP_LOG_ERROR, "no samples in the movie box (fragmented MP4 is not indexed)");
        return SP_ERR_FILE_FORMAT;
    }
    m_totalFrames = info.frameCount;
    // Sample sizes are only claims of the file; no frame is larger than it.
    uint64_t bufferSize = info.maxFrameSize;
    if (bufferSize > static_cast<uint64_t>(m_fileSize))
        bufferSize = static_cast<uint64_t>(m_fileSize);
    try {
        m_pass.copy.resize(static_cast<size_t>(bufferSize) + 64);
        m_fetch.copy.resize(static_cast<size_t>(bufferSize) + 64);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (m_indexCallback)
        m_indexCallback->OnFileInfo(&info);
    return SP_OK;
}

int CMP4File::CallBackFrameList()
{
    FrameReads* reads = &m_pass;
    for (uint32_t i = 1; i <= m_totalFrames && !m_stop; ++i) {
        FILE_INDEX_INFO info;
        std::memset(&info, 0, sizeof(info));
        if (m_moov.GetCurFrame(info) != 0) {
            SP_LOG(SP_LOG_WARN, "FrameCount not correctly! expect %d, actually %d", static_cast<int>(m_totalFrames),
                   static_cast<int>(i));
            break;
        }
        if (GetFramePointer(info, m_readData, *reads) != 0)
            return SP_ERR_NO_MEMORY;
        info.index.index = i - 1;
        if (m_indexCallback && m_indexCallback->OnIndex(&info.index, &info.frame, nullptr) < 0)
            m_readData = false;
        if (i == 1 && m_readData) {
            // The copy goes with the reads: the first window is done with.
            m_passWithData.copy.swap(m_pass.copy);
            reads = &m_passWithData;
        }
        m_progress = static_cast<int>(100.0 * (i - 1) / m_totalFrames);
    }
    m_progress = 100;
    return SP_OK;
}

int CMP4File::ProcessVideoHeader(const FILE_INDEX_INFO& info, const unsigned char*& header, bool readsFrame,
                                 CFileReadWindow& window)
{
    CTrackBox* track = m_moov.Video();
    const CStsdBox* stsd = track ? track->Stsd() : nullptr;
    if (!stsd || info.frame.frameSubType != 0 || stsd->GetCodecLen() <= 0)
        return 0;
    const int codecLen = stsd->GetCodecLen();
    const int encode = info.frame.encodeType;
    if (encode == 1 || encode == 4) {
        unsigned char first[256] = {};
        const int want = info.frame.frameDataLen < 256 ? static_cast<int>(info.frame.frameDataLen) : 256;
        // Unless the frame is read next, only these bytes are read.
        const long long got = readsFrame ? window.ReadAt(info.index.frameOffset, first, want)
                                         : window.PeekAt(info.index.frameOffset, first, want);
        const int have = got > 0 ? static_cast<int>(got) : 0;
        if (encode == 1) {
            const int compare = codecLen % 256;
            if (compare <= have && std::memcmp(first, stsd->GetCodecData(), compare) == 0)
                return 0;
        } else if (HasH264CodecInfo(first, have)) {
            return 0;
        }
    }
    header = stsd->GetCodecData();
    return codecLen;
}

int CMP4File::ProcessAudioHeader(const FILE_INDEX_INFO& info, const unsigned char*& header)
{
    CTrackBox* track = m_moov.Audio();
    const CStsdBox* stsd = track ? track->Stsd() : nullptr;
    if (!stsd || stsd->GetCodecLen() < 2)
        return 0;
    if (CAACHeader::Generate(stsd->GetCodecData(), stsd->GetCodecLen(), static_cast<int>(info.frame.frameDataLen),
                             m_adts) < 0)
        return -1;
    header = m_adts;
    return 7;
}

unsigned char* CMP4File::FrameInWindow(FILE_INDEX_INFO& info, const unsigned char* header, int headerLen,
                                       CFileReadWindow& window)
{
    SP_FRAME_INFO& frame = info.frame;
    const long long offset = info.index.frameOffset;
    const uint32_t sampleSize = frame.frameDataLen;
    if (sampleSize == 0 || headerLen > CFileReadWindow::kMaxPatch || offset < headerLen)
        return nullptr;
    const uint32_t length = static_cast<uint32_t>(headerLen) + sampleSize;
    unsigned char* out = const_cast<unsigned char*>(window.View(offset - headerLen, length));
    if (!out || (headerLen > 0 && !window.Patch(offset - headerLen, header, headerLen)))
        return nullptr;
    if (frame.encodeType == 4 || frame.encodeType == 12) {
        // As RecoveryH264Nal rewrites them, by patches.
        const unsigned char* end = out + length;
        for (const unsigned char* at = out + headerLen; const unsigned char* next = CMp4ExProcesss::NalUnitEnd(at, end);
             at = next)
            window.Patch(offset + (at - out - headerLen), kStartCode, 4);
    }
    frame.frameDataLen = frame.frameBodyLen = length;
    return out;
}

int CMP4File::GetFramePointer(FILE_INDEX_INFO& info, bool readData, FrameReads& reads)
{
    CSPAutoMutexLock lock(m_lock);
    SP_FRAME_INFO& frame = info.frame;
    if (!m_frameFile)
        return -1;
    const uint32_t sampleSize = frame.frameDataLen;
    const bool needsParse = frame.frameType == SP_FRAME_TYPE_VIDEO &&
                            (frame.frameStatus == SP_FRAME_STATUS_MP4_TRACK || frame.width == 0 || frame.height == 0);
    const unsigned char* header = nullptr;
    int headerLen = 0;
    if (frame.frameType == SP_FRAME_TYPE_VIDEO)
        headerLen = ProcessVideoHeader(info, header, readData || needsParse, reads.window);
    else if (frame.frameType == SP_FRAME_TYPE_AUDIO)
        headerLen = ProcessAudioHeader(info, header);
    if (headerLen < 0)
        return -1;
    if (needsParse && (!m_esParser || m_esParser->GetEncodeType() != frame.encodeType)) {
        const int parserType = frame.encodeType == 2 ? 4 : frame.encodeType;
        m_esParser.reset();
        if (parserType == 1 || parserType == 4)
            m_esParser = CreateESParser(parserType);
    }
    const uint32_t total = static_cast<uint32_t>(headerLen) + sampleSize;
    if (!needsParse && !readData) {
        frame.frameDataLen = frame.frameBodyLen = total;
        return 0;
    }
    // A frame still to be typed is parsed in the copy, where the parser may
    // read a little past its end.
    unsigned char* out = needsParse ? nullptr : FrameInWindow(info, header, headerLen, reads.window);
    if (!out) {
        std::vector<unsigned char>& buffer = reads.copy;
        if (buffer.size() < total + kCopyAlignment) {
            try {
                buffer.resize(total + kCopyAlignment);
            } catch (const std::bad_alloc&) {
                return -1;
            }
        }
        out = PlaceLike(buffer.data(), info.index.frameOffset - headerLen);
        if (headerLen > 0)
            std::memcpy(out, header, static_cast<size_t>(headerLen));
        long long got = sampleSize ? reads.window.ReadAt(info.index.frameOffset, out + headerLen, sampleSize) : 0;
        if (got < 0)
            got = 0;
        // A sample cut by the end of the file is delivered as far as it goes.
        const uint32_t length = static_cast<uint32_t>(headerLen) + static_cast<uint32_t>(got);
        frame.frameDataLen = frame.frameBodyLen = length;
        if (frame.encodeType == 4 || frame.encodeType == 12)
            CMp4ExProcesss::RecoveryH264Nal(out + headerLen, out + length);
    }
    const uint32_t length = frame.frameDataLen;
    frame.frameBody = frame.frameData = length > 0 ? out : nullptr;
    if (needsParse && m_esParser && length > 0) {
        m_esParser->Parse(out, length, frame);
        frame.frameStatus = SP_FRAME_STATUS_OK;
    }
    return 0;
}

bool CMP4File::EntryOf(uint32_t number, FILE_INDEX_INFO& info)
{
    int frameType = 0;
    uint32_t sample = 0;
    std::memset(&info, 0, sizeof(info));
    if (number >= m_totalFrames || !m_moov.GetListEntry(number, frameType, sample)) {
        // A number past the index is the caller's to ask: the answer says so.
        SP_LOG(SP_LOG_DEBUG, "index %d out of range", static_cast<int>(number));
        return false;
    }
    CTrackBox* track = m_moov.TrackOf(frameType);
    if (!track) {
        SP_LOG(SP_LOG_ERROR, "frame type %d has no track", frameType);
        return false;
    }
    if (track->FillBySample(sample, info) != 0)
        return false;
    info.index.index = number;
    return true;
}

int CMP4File::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    FILE_INDEX_INFO info;
    if (!EntryOf(index->index, info))
        return m_totalFrames == 0 ? SP_ERR_LIST_EMPTY
                                  : index->index >= m_totalFrames ? SP_ERR_INDEX_RANGE : SP_ERR_FILE_FORMAT;
    if (GetFramePointer(info, true, m_fetch) != 0)
        return SP_ERR_FILE_READ;
    *index = info.index;
    *frame = info.frame;
    return SP_OK;
}

int CMP4File::GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    SP_INDEX_INFO record;
    SP_FRAME_INFO frameRecord;
    std::memset(&record, 0, sizeof(record));
    std::memset(&frameRecord, 0, sizeof(frameRecord));
    record.index = static_cast<uint32_t>(number);
    if (number < 0)
        return SP_ERR_INDEX_RANGE;
    const int rc = GetFrameByIndex(&record, &frameRecord, ext);
    if (rc != SP_OK)
        return rc;
    *index = record;
    *frame = frameRecord;
    return SP_OK;
}

bool CMP4File::IsAccordWithFlags(const SP_FRAME_INFO& frame, int flags)
{
    if (flags == -1)
        return true;
    if (frame.frameType == SP_FRAME_TYPE_VIDEO) {
        if ((flags & 0x01) && frame.frameSubType == 0)
            return true;
        if ((flags & 0x02) && frame.frameSubType == 1)
            return true;
        if ((flags & 0x04) && frame.frameSubType == 2)
            return true;
    }
    if ((flags & 0x08) && frame.frameType == SP_FRAME_TYPE_AUDIO)
        return true;
    return (flags & 0x10) && frame.frameType == SP_FRAME_TYPE_DATA;
}

int CMP4File::GetIndexCount(int flags, int* count)
{
    if (!count)
        return SP_ERR_NULL_PARAM;
    int n = 0;
    const uint32_t listed = m_moov.ListSize();
    for (uint32_t i = 0; i < listed; ++i) {
        FILE_INDEX_INFO info;
        if (EntryOf(i, info) && IsAccordWithFlags(info.frame, flags))
            ++n;
    }
    *count = n;
    return SP_OK;
}

int CMP4File::GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count)
{
    if (!count)
        return SP_ERR_NULL_PARAM;
    int n = 0;
    const uint32_t listed = m_moov.ListSize();
    for (uint32_t i = 0; i < listed && n < capacity; ++i) {
        FILE_INDEX_INFO info;
        if (!EntryOf(i, info) || !IsAccordWithFlags(info.frame, flags))
            continue;
        if (indexes)
            indexes[n] = info.index;
        if (frames)
            frames[n] = info.frame;
        ++n;
    }
    *count = n;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
