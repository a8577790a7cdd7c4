/*
 * Runs the scan of a whole file or a slice and reads single frames back afterwards. Each chunk
 * goes into m_window, the stream parser finds frames in it and delivers them to OnFrame, and these
 * are placed at file offsets, indexed and reported to the caller's callback. A derived reader may
 * replace the chunk loop through StepThroughFile. Reading back goes through m_readBack, a second
 * file object, so it does not move the scan's position. Progress and the stop flag are atomic, so
 * another thread can use them during a scan.
 */
#include "FileParseBase.h"

#include "SPErrors.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

CFileParseBase::CFileParseBase(IStreamAnalzyer* parser) : m_parser(parser)
{
    std::memset(&m_fileInfo, 0, sizeof(m_fileInfo));
}

CFileParseBase::~CFileParseBase() = default;

int CFileParseBase::ParseFile(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback)
{
    return Scan(file, callback, 0, 0, true);
}

int CFileParseBase::ParseSlice(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback, long long start,
                               long long length)
{
    return Scan(file, callback, start, length, false);
}

// Shared by ParseFile and ParseSlice. With `whole` set, start and length are ignored, and the
// summary is filled in and reported at the end.
int CFileParseBase::Scan(CSPSmartPtr<IFileManipulate>& file, IIndexCallBack* callback, long long start,
                         long long length, bool whole)
{
    if (!file)
        return SP_ERR_NULL_PARAM;
    const ReadBuffer chunk = AllocateReadBuffer(kChunkSize);
    // The checks run from left to right, so the parser is known to exist before its Init() is
    // called. Any failure here is reported as lack of memory.
    if (!chunk || !m_parser || m_window.Init(kChunkSize) != SP_OK || m_parser->Init() != 0)
        return SP_ERR_NO_MEMORY;

    m_callback = callback;
    const long long size = file->GetSize();
    if (whole) {
        m_total = size;
        m_fileInfo.fileLength = static_cast<uint32_t>(size);
    } else {
        // A slice holds what the file has from its start on: one that
        // begins past the end (or where the file cannot be placed) scans
        // nothing, and frame offsets are counted from a start inside it.
        const long long from = start < size ? start : size;
        // For a file of 1000 bytes, a slice at 900 with length 500 gets m_total = 100; one
        // starting at 1200 is moved to 1000 and gets 0.
        const long long left = size - from;
        m_sliceStart = from;
        m_sliceLength = length;
        m_total = length >= left ? left : length;
        if (!file->SetPos(from, MOVE_BEGIN))
            m_total = 0;
    }
    m_read = 0;
    m_progress = 0;
    // Attached before the first frame is delivered, so an indexed frame can be read back from then
    // on.
    m_readBack.Attach(CFileFactory::openSameFile(file));

    int rc = SP_OK;
    const bool stepped = whole && StepThroughFile(file);
    // The stop flag is looked at between chunks, so a chunk already being parsed is finished
    // first. The flush below still runs after a stop.
    while (!stepped && !m_stop) {
        long long want = kChunkSize;
        if (!whole) {
            const long long left = m_total - m_read;
            if (left <= 0)
                break;
            if (left < want)
                want = left;
        }
        const long long got = file->ReadFile(chunk.get(), want);
        if (got <= 0)
            break;
        if (m_window.JoinData(chunk.get(), static_cast<int>(got)) != SP_OK)
            return SP_ERR_NO_MEMORY;
        rc = m_parser->ParseData(&m_window, this);
        m_read += got;
        // The -1 keeps a complete read at 99; 100 is set only after the flush. In a 4 MiB file the
        // first chunk gives 24.
        if (m_read > 0 && m_total != 0)
            m_progress = static_cast<int>((m_read - 1) * 100.0 / m_total);
    }
    // Flushing can still deliver frames through OnFrame, so it must come before the summary is
    // reported and before the window is cleared.
    m_parser->FlushBuffer(&m_window, this);
    if (whole && callback) {
        m_fileInfo.fileDuration = static_cast<uint32_t>(m_durationMs / 1000);
        callback->OnFileInfo(&m_fileInfo);
    }
    m_read = m_total;
    m_progress = 100;
    // The chunk is about to be freed: frames of the last pass must not be
    // read through the window any more.
    m_window.ClearBuffer();
    return rc;
}

int CFileParseBase::GetProcess(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    *percent = m_progress;
    return SP_OK;
}

int CFileParseBase::StopParse()
{
    m_stop = true;
    return SP_OK;
}

// Frames with a nonzero status count only towards the largest frame size. Duration grows per video
// frame by the rate of the latest key frame (subtype 0): at 25 frames a second each adds 40 ms, so
// 50 frames make 2 seconds. Video before the first key frame adds no time.
void CFileParseBase::ParseFileInfo(const SP_FRAME_INFO& frame)
{
    if (frame.frameDataLen > m_fileInfo.maxFrameSize)
        m_fileInfo.maxFrameSize = frame.frameDataLen;
    if (frame.frameStatus != 0)
        return;
    ++m_fileInfo.frameCount;
    if (frame.frameType == SP_FRAME_TYPE_AUDIO)
        ++m_fileInfo.audioCount;
    if (frame.frameType != SP_FRAME_TYPE_VIDEO)
        return;
    ++m_fileInfo.videoCount;
    if (frame.frameSubType == 0) {
        ++m_fileInfo.keyFrameCount;
        m_keyFrameRate = frame.frameRate;
    }
    if (m_keyFrameRate > 0)
        m_durationMs += 1000 / m_keyFrameRate;
}

int CFileParseBase::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    return IndexFrame(frame, ext, true);
}

// The window counts positions from where the scan began, so the slice's start is added: in a slice
// at 1000, a frame at 200 with its body at 240 is indexed at 1200 and 1240.
int CFileParseBase::IndexFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, bool withSummary)
{
    int64_t body = 0;
    int64_t start = 0;
    m_window.GetKeyPos(body, start);
    return IndexFrameAt(frame, ext, start + m_sliceStart, body + m_sliceStart, withSummary);
}

int CFileParseBase::IndexFrameAt(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, long long frameOffset,
                                 long long bodyOffset, bool withSummary)
{
    if (!frame)
        return SP_OK;
    SP_INDEX_INFO index;
    std::memset(&index, 0, sizeof(index));
    index.bodyOffset = bodyOffset;
    index.frameOffset = frameOffset;
    if (withSummary)
        ParseFileInfo(*frame);
    // The callback hears only of frames the index has accepted; a refusal goes back to the parser
    // as the error code.
    const int rc = m_index.InputFrame(&index, frame, ext);
    if (rc != SP_OK)
        return rc;
    if (m_callback)
        m_callback->OnIndex(&index, frame, ext);
    return SP_OK;
}

// The first lookup fills in the entry by number; GetFrameByIndex then looks it up again and
// attaches the frame's bytes.
int CFileParseBase::GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    const int rc = m_index.GetOneIndex(number, index, frame, ext);
    if (rc != SP_OK)
        return rc;
    return GetFrameByIndex(index, frame, ext);
}

int CFileParseBase::GetIndexCount(int flags, int* count)
{
    return m_index.GetIndexCount(flags, count);
}

int CFileParseBase::GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count)
{
    return m_index.GetAllIndex(flags, indexes, frames, capacity, count);
}

int CFileParseBase::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    // Frees the copies of the previous read-back, even when this call fails, so the caller must be
    // done with the earlier frame's data.
    m_frameCopies.Clear();
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    int rc = m_index.GetOneIndex(static_cast<int>(index->index), index, frame, ext);
    if (rc != SP_OK)
        return rc;
    // The signed test refuses lengths of 2 GiB and more, along with empty frames.
    if (frame->frameDataLen == 0 || static_cast<int32_t>(frame->frameDataLen) < 0)
        return SP_ERR_NULL_PARAM;
    if (!m_readBack.IsAttached())
        return SP_ERR_FILE_READ;
    // The const is cast away only to fit the frame's pointer type: bytes in the window must not be
    // written to. When the window yields no pointer, the copy below is used.
    unsigned char* bytes = m_framesInWindow
                               ? const_cast<unsigned char*>(m_readBack.View(index->frameOffset, frame->frameDataLen))
                               : nullptr;
    if (!bytes) {
        // The extra kCopyAlignment - 1 bytes leave PlaceLike room to shift the start within the
        // block.
        unsigned char* block = m_frameCopies.NewBlock(frame->frameDataLen + kCopyAlignment - 1);
        if (!block)
            return SP_ERR_NO_MEMORY;
        bytes = PlaceLike(block, index->frameOffset);
        const long long got = m_readBack.ReadAt(index->frameOffset, bytes, frame->frameDataLen);
        // A short read (a file cut after the scan) leaves zeros, never stale bytes.
        if (got < frame->frameDataLen)
            std::memset(bytes + got, 0, static_cast<size_t>(frame->frameDataLen - got));
    }
    frame->frameData = bytes;
    // Turns the body's file offset into one inside the frame: frame at 1000 and body at 1040 give
    // 40. An offset outside the frame falls back to 0.
    int64_t bodyOffset = index->bodyOffset - index->frameOffset;
    if (bodyOffset < 0 || bodyOffset > frame->frameDataLen)
        bodyOffset = 0;
    frame->frameBody = bytes + bodyOffset;
    // Keeps the body inside the frame's bytes: with 500 bytes of data and the body at 40, a
    // claimed length of 480 becomes 460.
    if (frame->frameBodyLen > frame->frameDataLen - bodyOffset)
        frame->frameBodyLen = static_cast<uint32_t>(frame->frameDataLen - bodyOffset);
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
