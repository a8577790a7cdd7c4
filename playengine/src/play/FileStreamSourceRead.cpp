// The file source's threads: the read thread (the file in sequence while it is
// indexed, then entry by entry from the index) and the index traversal, and
// the index a file implementation may bring along.
#include <algorithm>
#include <cstring>
#include <new>

#include "Logger.h"
#include "StreamParser/StreamParserApi.h"
#include "play/EngineThread.h"
#include "play/FileStreamSource.h"
#include "play/file/SFFile.h"

namespace qxplay {

namespace {
constexpr unsigned int kReadPiece = 1048576;
constexpr unsigned int kTraverseBufferSize = 1048576;
// No frame of a recorded file is this long; a longer one is a broken index.
constexpr unsigned int kMaxFrameLength = 209715200;
constexpr unsigned int kIndexRecordSize = 84;
}  // namespace

void* CFileStreamSource::ReadThreadRoutine(void* self)
{
    static_cast<CFileStreamSource*>(self)->ReadThread();
    return nullptr;
}

void* CFileStreamSource::TraverseThreadRoutine(void* self)
{
    static_cast<CFileStreamSource*>(self)->TraverseIndex();
    return nullptr;
}

void CFileStreamSource::ReadThread()
{
    EngineThreadScope scope;
    m_readThreadId = std::this_thread::get_id();
    m_bFirstAfterSeek = 0;
    m_streamParser.Open(static_cast<__SF_PLAY_DIRECTION>(m_nDirection.load()), this);
    while (m_stopEvent.WaitForEvent(0) != 0) {
        // Read before the publishing mark, which the scan sets before it
        // marks the index complete and clears once the listener has heard.
        const int indexComplete = m_bIndexComplete;
        if (m_bIndexPublishing) {
            // Neither source while the listener hears of the index: the file
            // read on would hand out one frame of each piece (the index takes
            // over from the last frame delivered) and reach its end early.
            CSFSystem::SFSleep(1);
            continue;
        }
        if (!indexComplete) {
            InputDataFromFile();
            continue;
        }
        if (!m_bIndexSwitchDone && GetFileSize(nullptr)) {
            SwitchToIndexReading();
            m_bIndexSwitchDone = 1;
        }
        InputDataFromIndex();
    }
    m_streamParser.Close();
    m_pDataCallback->onThreadEnd();
}

bool CFileStreamSource::SameFrame(const __SF_FRAME_INFO& a, const __SF_FRAME_INFO& b)
{
    return a.nFrameType == b.nFrameType && a.nFrameSubType == b.nFrameSubType && a.nFrameID == b.nFrameID;
}

void CFileStreamSource::SwitchToIndexReading()
{
    const long long consumed = m_nConsumedBytes;
    // Sequential reading counted the bytes it read ahead; from here on a cut
    // counts what was delivered, or it would end before the file does.
    if (m_nCutLength != 0) m_nCutProgress = static_cast<unsigned long long>(std::max(consumed, 0LL));
    if (consumed <= 0) return;
    if (IsRawAudio()) {
        m_rawAudio.SetPositionByFilePos(consumed);
        return;
    }
    if (m_bPositioned) return;
    int64_t size = 0;
    GetFileSize(&size);
    __SF_FRAME_INFO last;
    {
        CSFAutoMutexLock lock(m_infoMutex);
        last = m_lastFrameInfo;
    }
    const float fraction = static_cast<float>(consumed) / static_cast<float>(size);
    if (!m_frameQueue.SetPosition(consumed, last, fraction)) {
        // The frame just played is not in the index under its offset or its
        // number: go on from the key frame before that place rather than
        // from the start of the file.
        m_frameQueue.SetPosition(consumed, SEEK_KEY_FILEOFFSET);
        return;
    }
    // The queue stands either on the entry after the frame just played (found
    // by its offset) or on that frame itself (found by its number), which was
    // delivered already and is not played twice.
    int mode = 0;
    __SF_AVINDEX_INFO* next = m_frameQueue.Read(mode);
    if (next == nullptr) return;
    if (next->nFileOffset != consumed && SameFrame(next->stFrameInfo, last)) return;
    m_pCarriedEntry = next;
    m_nCarriedMode = mode;
}

void CFileStreamSource::ReportCutProgress(unsigned long long bytes)
{
    const unsigned long long length = m_nCutLength;
    if (length == 0) return;
    const unsigned long long progress = m_nCutProgress += bytes;
    m_pDataCallback->OnCutRecordProgress(static_cast<int>(progress * 100.0 / static_cast<double>(length)));
}

int CFileStreamSource::InputDataFromFile()
{
    unsigned int read = 0;
    bool jumped = false;
    {
        CSFAutoMutexLock lock(m_fileMutex);
        if (m_pReadBuffer) read = m_file.Read(m_pReadBuffer.get(), std::min(kReadPiece, m_nReadBufferSize));
        jumped = m_bParserJump != 0;
        m_bParserJump = 0;
        // A seek made while no piece was parsed (the reader waiting at the
        // end of the file, or between two pieces) finds no frame from before
        // it to carry its mark and cut the rest of that piece: the first
        // frame read here is the first after the seek, and the piece it
        // starts is the new place's, parsed whole.
        if (jumped && m_bSeekMarker.exchange(0) != 0) m_bFirstAfterSeek = 1;
    }
    const auto direction = static_cast<__SF_PLAY_DIRECTION>(m_nDirection.load());
    if (jumped) {
        // Bytes from before the seek and after it are not one stream; the
        // end reached from the new place drains the parser again.
        m_streamParser.ClearRemainData();
        m_bFlushPending = 1;
    }
    if (read > 0) {
        m_streamParser.InputData(direction, m_pReadBuffer.get(), static_cast<int>(read));
        ReportCutProgress(read);
        return 1;
    }
    if (m_bFlushPending) {
        m_streamParser.FlushBuffer();
        m_bFlushPending = 0;
    }
    // An index completed meanwhile has taken over (and cut the flush short
    // at the first frame it held back, as a short raw stream's are): it
    // plays on from the last frame delivered and tells the end itself.
    if (m_bIndexComplete) return 0;
    if (!m_bFinished) {
        __SF_AVINDEX_INFO entry;
        std::memset(&entry, 0, sizeof entry);
        entry.nVideoFrameNum = -1;
        int64_t size = 0;
        GetFileSize(&size);
        entry.nFileOffset = size;
        // A file read to its end has ended, also when no frame was found in
        // it once its index scan found none either (a format read only by
        // index that the scan could not index, or bytes that are no media);
        // until then a growing file may still bring frames. A scan that
        // ended with an index meanwhile has the file played from it.
        if (m_bFrameDelivered || (m_bParseEnded && !m_bIndexComplete)) {
            m_bFinished = 1;
            m_pDataCallback->OnCutRecordProgress(100);
            m_pDataCallback->onFinished(direction, &entry);
        }
    }
    CSFSystem::SFSleep(8);
    return 0;
}

int CFileStreamSource::onOutputFrame(__SF_PLAY_DIRECTION, __SF_FRAME_INFO* frame)
{
    if (frame == nullptr) return 0;
    m_rawAudio.IsValid(frame->nFrameType);
    const long long consumed = m_nConsumedBytes += frame->nLength;
    m_nLastFrameTime = FrameDateSeconds(*frame);
    __SF_AVINDEX_INFO entry;
    std::memset(&entry, 0, sizeof entry);
    entry.nFileOffset = consumed;
    entry.stFrameInfo = *frame;
    entry.nTime = m_nLastFrameTime;
    entry.nVideoFrameNum = -1;
    entry.nFrameTime = -1;
    const int seekMarker = m_bSeekMarker || m_bFirstAfterSeek;
    m_bFirstAfterSeek = 0;
    m_pDataCallback->onFileFrame(static_cast<__SF_PLAY_DIRECTION>(m_nDirection.load()), &entry,
                                 seekMarker ? 2 : 0);
    {
        CSFAutoMutexLock lock(m_infoMutex);
        if (CJudgeFrame::IsKeyFrame(frame)) m_videoInfo = *frame;
        if (frame->nFrameType == SF_FRAME_TYPE_AUDIO) m_audioInfo = *frame;
        if (frame->nFrameValid == 0) m_lastFrameInfo = *frame;
    }
    m_bFrameDelivered = 1;
    if (m_bIndexComplete || m_bSeekMarker) {
        m_bSeekMarker = 0;
        return -1;  // the parser drops the rest of the piece
    }
    return 0;
}

int CFileStreamSource::onOutputData(unsigned char* data, unsigned int len, int)
{
    return m_pDataCallback->onFileData(data, len);
}

int CFileStreamSource::InputRawAudioFromIndex()
{
    const auto direction = static_cast<__SF_PLAY_DIRECTION>(m_nDirection.load());
    __SF_AVINDEX_INFO entry;
    std::memset(&entry, 0, sizeof entry);
    if (m_rawAudio.ReadOneFrame(entry)) {
        if (FetchFrameData(entry)) m_pDataCallback->onFileFrame(direction, &entry, 0);
        return 1;
    }
    if (!m_bFinished && m_bIndexComplete) {
        m_bFinished = 1;
        m_pDataCallback->onFinished(direction, &entry);
    }
    // Nothing more to read until a seek: no busy loop.
    CSFSystem::SFSleep(10);
    return 1;
}

int CFileStreamSource::InputDataFromIndex()
{
    if (IsRawAudio()) return InputRawAudioFromIndex();
    long long seekValue;
    SEEK_KEY seekKey;
    int turn;
    {
        CSFAutoMutexLock lock(m_seekMutex);
        seekValue = m_nPendingSeek;
        seekKey = m_nPendingSeekKey;
        turn = m_nPendingDirection;
        m_nPendingSeek = -1;
        m_nPendingDirection = -1;
    }
    if (turn != -1) {
        m_nDirection = turn;
        m_frameQueue.SetDirection(static_cast<__SF_PLAY_DIRECTION>(turn));
        m_pCarriedEntry = nullptr;
    }
    // The seek runs outside the seek lock: it makes the graph empty its
    // queues, and a caller posting the next seek need not wait for that.
    if (seekValue != -1) {
        if (m_frameQueue.SetPosition(seekValue, seekKey)) m_pCarriedEntry = nullptr;
        else QXPLAY_LOG(2, "Seek failed.");
    }
    const auto direction = static_cast<__SF_PLAY_DIRECTION>(m_nDirection.load());
    int mode = 0;
    __SF_AVINDEX_INFO* entry = m_pCarriedEntry;
    if (entry) {
        mode = m_nCarriedMode;
        m_pCarriedEntry = nullptr;
    } else {
        entry = m_frameQueue.Read(mode);
    }
    if (entry == nullptr) {
        if (!m_bFinished && m_bIndexComplete) {
            m_bFinished = 1;
            __SF_AVINDEX_INFO end;
            std::memset(&end, 0, sizeof end);
            if (direction == SF_PLAY_FORWARD) {
                end.nVideoFrameNum = static_cast<int32_t>(m_frameQueue.GetVideoFrames()) - 1;
                end.nFrameTime = static_cast<int32_t>(m_frameQueue.GetVideoTimes());
                int64_t size = 0;
                GetFileSize(&size);
                end.nFileOffset = size;
            }
            m_pDataCallback->OnCutRecordProgress(100);
            m_pDataCallback->onFinished(direction, &end);
        }
        CSFSystem::SFSleep(10);
        return 1;
    }
    const unsigned long long cutLength = m_nCutLength;
    if (cutLength != 0 && m_nCutProgress >= cutLength) {
        m_bFinished = 1;
        m_pDataCallback->OnCutRecordProgress(100);
        return 1;
    }
    m_bFinished = 0;
    // The queue's entry stays as it is; the copy carries this read's pointers.
    __SF_AVINDEX_INFO frame = *entry;
    if (!FetchFrameData(frame)) return 0;
    m_pDataCallback->onFileData(frame.stFrameInfo.pHeader, frame.stFrameInfo.nLength);
    m_pDataCallback->onFileFrame(direction, &frame, mode);
    ReportCutProgress(frame.stFrameInfo.nLength);
    return 1;
}

int CFileStreamSource::FetchFrameData(__SF_AVINDEX_INFO& entry)
{
    return ImportedIndexMatches() ? ReadImportedFrame(entry) : GetFrameData(entry);
}

int CFileStreamSource::ReadImportedFrame(__SF_AVINDEX_INFO& entry)
{
    __SF_FRAME_INFO& info = entry.stFrameInfo;
    const unsigned int length = info.nLength;
    // An imported index comes from outside: its lengths must describe bytes
    // that lie inside the frame read here.
    if (length == 0 || length > kMaxFrameLength || entry.nFileOffset < 0 || entry.nHeaderLength > length ||
        info.nFrameBodyLength > length - entry.nHeaderLength)
        return 0;
    CSFAutoMutexLock lock(m_fileMutex);
    while (length > m_nReadBufferSize) {
        m_pReadBuffer.reset();
        const unsigned int grown = m_nReadBufferSize ? m_nReadBufferSize * 2 : kReadPiece;
        std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[grown]);
        if (buffer == nullptr) {
            QXPLAY_LOG(2, "Out of memory!");
            return 0;
        }
        std::memset(buffer.get(), 0, grown);
        m_pReadBuffer = std::move(buffer);
        m_nReadBufferSize = grown;
        QXPLAY_LOG(5, "Relloc Memory. %d, %d", static_cast<int>(length), static_cast<int>(grown));
    }
    if (m_pReadBuffer == nullptr) {
        QXPLAY_LOG(2, "Out of memory!");
        return 0;
    }
    if (!m_file.Seek(static_cast<unsigned long long>(entry.nFileOffset), FILE_LOCATION_BEGIN)) return 0;
    // A file cut short since its index was made gives no frame.
    if (m_file.Read(m_pReadBuffer.get(), length) != length) return 0;
    info.pHeader = m_pReadBuffer.get();
    info.pContent = m_pReadBuffer.get() + entry.nHeaderLength;
    return 1;
}

int CFileStreamSource::GetFrameData(__SF_AVINDEX_INFO& entry)
{
    if (entry.nFileOffset < 0) return 0;
    SP_INDEX_INFO index;
    std::memset(&index, 0, sizeof index);
    index.bodyOffset = entry.nFileOffset + entry.nHeaderLength;
    index.frameOffset = entry.nFileOffset;
    index.index = entry.nFileIndex;
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof frame);
    if (!m_fileParser.GetFrameDataByIndex(index, frame)) return 0;
    entry.stFrameInfo.pHeader = frame.frameData;
    entry.stFrameInfo.pContent = frame.frameBody;
    // The lengths handed on describe the bytes the parser gave now.
    entry.stFrameInfo.nLength = frame.frameDataLen;
    entry.stFrameInfo.nFrameBodyLength = frame.frameBodyLen;
    return 1;
}

void CFileStreamSource::TraverseIndex()
{
    EngineThreadScope scope;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kTraverseBufferSize]);
    if (buffer == nullptr || m_pPath == nullptr) return;
    CSFFile file;
    if (!file.SFCreateFile(m_pPath.get(), 0x80000000u, 1, 3, 128)) return;
    const unsigned int count = m_frameQueue.GetSize();
    for (unsigned int i = 0; !m_bTraverseStop && i < count; ++i) {
        const __SF_AVINDEX_INFO* stored = m_frameQueue.GetAt(i);
        if (stored == nullptr) continue;
        __SF_AVINDEX_INFO entry = *stored;
        __SF_FRAME_INFO& info = entry.stFrameInfo;
        const unsigned int length = info.nLength;
        // A frame that does not fit the buffer, or whose bytes cannot be read,
        // is reported without data: its place and date still count.
        const bool fits = entry.nFileOffset >= 0 && length <= kTraverseBufferSize &&
                          entry.nHeaderLength <= length && info.nFrameBodyLength <= length - entry.nHeaderLength;
        if (fits && file.SeekFile(static_cast<unsigned long long>(entry.nFileOffset), 0) &&
            file.ReadFile(buffer.get(), length) == length) {
            info.pHeader = buffer.get();
            info.pContent = buffer.get() + entry.nHeaderLength;
        } else {
            info.pHeader = info.pContent = nullptr;
            info.nLength = info.nFrameBodyLength = 0;
        }
        m_pListener->OnIndexInfo(&entry, i + 1 == count ? 1 : 0);
    }
    file.CloseFile();
}

namespace {
uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Whether the first indexed piece holds a frame of sub-type 18; such files
// bring no usable index of this kind.
bool FirstPieceHasSubType18(CFileEX& file, CSFMutex& fileMutex, uint32_t offset)
{
    std::unique_ptr<unsigned char[]> piece(new (std::nothrow) unsigned char[kReadPiece]);
    if (piece == nullptr) return false;
    unsigned int read = 0;
    {
        CSFAutoMutexLock lock(fileMutex);
        if (file.Seek(offset, FILE_LOCATION_BEGIN)) read = file.Read(piece.get(), kReadPiece);
    }
    const intptr_t parser = SP_CreateStreamParser(static_cast<int>(kReadPiece));
    if (parser == 0) return false;
    bool found = false;
    if (read > 0) {
        SP_ParseData(parser, piece.get(), static_cast<int>(read));
        SP_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof frame);
        while (!found && SP_GetOneFrame(parser, &frame) == 0)
            found = frame.frameType == SF_FRAME_TYPE_VIDEO && frame.frameSubType == 18;
    }
    SP_Destroy(parser);
    return found;
}
}  // namespace

int CFileStreamSource::OnIndexDataInfo(unsigned char* records, unsigned int length, long long fileSize)
{
    if (records == nullptr) return 0;
    m_rawAudio.IsValid(SF_FRAME_TYPE_VIDEO);
    __SF_AVINDEX_INFO entry;
    std::memset(&entry, 0, sizeof entry);
    const unsigned int count = length / kIndexRecordSize;
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned char* record = records + static_cast<size_t>(i) * kIndexRecordSize;
        const uint32_t offset = ReadU32(record);
        const uint32_t packed = ReadU32(record + 8);
        if (i == 0) {
            if (FirstPieceHasSubType18(m_file, m_fileMutex, offset)) return 0;
        } else {
            __SF_AVINDEX_INFO* previous = m_frameQueue.GetAt(m_frameQueue.GetSize() - 1);
            if (previous == nullptr || offset <= previous->nFileOffset) {
                QXPLAY_LOG(2, "IndexInfo.filePos Is Error!");
                break;
            }
            const long long frameLength = offset - previous->nFileOffset;
            if (frameLength > kMaxFrameLength) {
                m_frameQueue.Clear();
                return 0;
            }
            previous->stFrameInfo.nLength = previous->stFrameInfo.nFrameBodyLength = static_cast<uint32_t>(frameLength);
        }
        const uint32_t previousTime = entry.nTime;
        entry.nFileOffset = offset;
        entry.stFrameInfo.nFrameType = SF_FRAME_TYPE_VIDEO;
        entry.stFrameInfo.nFrameSubType = 0;  // every record is taken as a key frame
        entry.stFrameInfo.nYear = static_cast<uint16_t>((packed >> 26) + 2000);
        entry.stFrameInfo.nMonth = static_cast<uint8_t>((packed >> 22) & 0x0F);
        entry.stFrameInfo.nDay = static_cast<uint8_t>((packed >> 17) & 0x1F);
        entry.stFrameInfo.nHour = static_cast<uint8_t>((packed >> 12) & 0x1F);
        entry.stFrameInfo.nMinute = static_cast<uint8_t>((packed >> 6) & 0x3F);
        entry.stFrameInfo.nSecond = static_cast<uint8_t>(packed & 0x3F);
        entry.nTime = CDateTime::ToSecond(entry.stFrameInfo.nYear, entry.stFrameInfo.nMonth, entry.stFrameInfo.nDay,
                                          entry.stFrameInfo.nHour, entry.stFrameInfo.nMinute, entry.stFrameInfo.nSecond);
        if (i > 0) entry.nFrameTime += static_cast<int32_t>((entry.nTime - previousTime) * 1000);
        entry.nVideoFrameNum = static_cast<int32_t>(i);
        m_frameQueue.PushBack(&entry);
    }
    const unsigned int size = m_frameQueue.GetSize();
    __SF_AVINDEX_INFO* last = size ? m_frameQueue.GetAt(size - 1) : nullptr;
    if (last == nullptr) {
        QXPLAY_LOG(2, "Create Index Failed.");
        return 0;
    }
    if (fileSize > last->nFileOffset && fileSize - last->nFileOffset <= kMaxFrameLength)
        last->stFrameInfo.nLength = last->stFrameInfo.nFrameBodyLength = static_cast<uint32_t>(fileSize - last->nFileOffset);
    const __SF_AVINDEX_INFO* first = m_frameQueue.GetAt(0);
    m_nBeginTime = first->nTime;
    m_nEndTime = last->nTime;
    {
        CSFAutoMutexLock lock(m_infoMutex);
        m_refHeader.nBeginTime = first->nTime;
        m_refHeader.nEndTime = last->nTime;
        m_refHeader.nFileSize = m_liveHeader.nFileSize = fileSize;
        m_refHeader.nModifyTime = m_liveHeader.nModifyTime = 0;
    }
    m_bIndexComplete = 1;
    return 1;
}

}  // namespace qxplay
