/*
 * Turns pushed stream bytes into frames and hands them to a listener on a thread of its own.
 * CNetStreamSource::InputData feeds CSFStreamParser, which calls back onOutputFrame for each
 * frame; that copies the data into pool memory and queues it, and FrameThread pops, delivers and
 * frees it. m_listLock covers the queue, and the counts, sizes and delay kept beside it tell
 * callers how much is waiting. OpenStream must come before any input, and CloseStream ends the
 * parser, then the thread, then the queue.
 */
#include "play/NetStreamSource.h"

#include <cstring>
#include <mutex>

#include "Logger.h"
#include "StreamParser/StreamParserApi.h"
#include "play/EngineThread.h"

namespace qxplay {

namespace {
constexpr int kParserBufferSize = 1048576;

bool KeepsBodyOnly(int streamType)
{
    return streamType == 7 || streamType == 12 || streamType == 144 || streamType == 145 || streamType == 147;
}
}  // namespace

// Loads the parser library once per process; a failure is remembered and not retried. Other
// callers wait in call_once, so loaded is settled before they read it.
bool CSFStreamParser::Startup()
{
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        QXPLAY_LOG(5, "CSFStreamParser::Startup %p", static_cast<void*>(nullptr));
        SP_LOAD_PARAM param;
        std::memset(&param, 0, sizeof param);
        loaded = SP_LoadLibrary(&param) == 0;
    });
    return loaded;
}

int CSFStreamParser::Open(__SF_PLAY_DIRECTION direction, ISFParserCallback* callback)
{
    if (m_hParser != 0) return 0;
    m_hParser = SP_CreateStreamParser(kParserBufferSize);
    if (m_hParser == 0) {
        QXPLAY_LOG(2, "Open Failed. m_hParser is null!");
        return -1;
    }
    m_pCallback = callback;
    m_nDirection = direction;
    m_nProgram = -1;
    return 0;
}

int CSFStreamParser::InputData(__SF_PLAY_DIRECTION direction, unsigned char* data, int len)
{
    if (data == nullptr || len <= 0 || m_hParser == 0) {
        QXPLAY_LOG(2, "InputData Failed. wrong param! pBuf is %p, nSize is %d", static_cast<void*>(data), len);
        return 0;
    }
    // A refused stream hands the parser nothing more: it would keep every
    // block it is given while it answers no.
    if (m_bTypeRefused) return 0;
    if (direction != m_nDirection) {
        SP_ClearBuffer(m_hParser);
        m_nDirection = direction;
    }
    return InputFrameData(m_hParser, data, len);
}

// Feeds one parser and then takes out each frame it has complete. A frame with a companyType is a
// wrapper: its body goes through this same method into a second parser, so frames reach
// CompleteFrame from whichever level holds the real stream.
int CSFStreamParser::InputFrameData(intptr_t handle, unsigned char* data, int len)
{
    // Other answers (a type not yet known, a damaged frame) still take the
    // bytes: the parser keeps or skips them itself.
    if (SP_ParseData(handle, data, len) == SP_ERR_STREAM_TYPE && handle == m_hParser) {
        m_bTypeRefused = true;
        return 0;
    }
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    std::memset(&frame, 0, sizeof frame);
    std::memset(&ext, 0, sizeof ext);
    for (;;) {
        if (SP_GetOneFrameEx(handle, &frame, &ext) != 0) {
            // Once a second parser exists, only the call on it passes raw data on, so the callback
            // gets the unwrapped body and not the wrapper as well.
            if ((m_hParserSecond == 0 || handle == m_hParserSecond) && m_pCallback)
                m_pCallback->onOutputData(data, static_cast<unsigned int>(len), m_bRawDataFlag);
            return len;
        }
        if (frame.companyType != 0) {
            ++m_nWrappedCount;
            if (m_hParserSecond == 0) {
                m_hParserSecond = SP_CreateStreamParser(kParserBufferSize);
                if (m_hParserSecond == 0) QXPLAY_LOG(2, "CreateSecondParser Fail.");
            }
            if (m_hParserSecond == 0 || frame.frameBody == nullptr) continue;
            unsigned char* body = frame.frameBody;
            uint32_t bodyLen = frame.frameBodyLen;
            // The first wrapped body is passed whole, later ones without their company header:
            // with a 40-byte header, bodies of 1040 bytes give 1040 and then 1000.
            if (m_nWrappedCount > 1) {
                uint32_t skip = frame.companyStreamHeaderLen;
                if (skip >= bodyLen) continue;
                body += skip;
                bodyLen -= skip;
            }
            if (InputFrameData(m_hParserSecond, body, static_cast<int>(bodyLen)) == -1) {
                QXPLAY_LOG(2, "CSFStreamParser.InputFrameData Failed!");
                return -1;
            }
            continue;
        }
        if (IsRawStream(frame.streamType)) m_bRawDataFlag = 1;
        if (CompleteFrame(frame, ext) != 0) return -1;
    }
}

// A transport stream may carry several programs, each frame labelled with
// its own: as a player does, the first program that shows a picture is
// played, with its sound, and the others are left out (mixed into one
// decoder they would play as none).
bool CSFStreamParser::IsPlayedProgram(const SP_FRAME_INFO& frame)
{
    if (frame.programCount <= 1) return true;
    // Until a picture has made the choice, m_nProgram is -1 and sound that arrives earlier is left
    // out.
    if (m_nProgram < 0 && frame.frameType == 1) m_nProgram = frame.programNumber;
    return frame.programNumber == m_nProgram;
}

// Converts a frame and hands it to the callback. Only -1 stops the parsing; the 2 that
// onOutputFrame gives for a failed allocation loses that one frame and lets the rest continue.
int CSFStreamParser::CompleteFrame(SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext)
{
    if (!IsPlayedProgram(frame)) {
        std::memset(&frame, 0, sizeof frame);
        return 0;
    }
    QXPLAY_LOG(6, "Enter FrameComplete, frameType:%d, frameSubType:%d, frameSeq:%d, frameLen:%d, frameRate:%d, "
               "width:%d, height:%d", frame.frameType, frame.frameSubType, frame.frameSeq,
               static_cast<int>(frame.frameDataLen), frame.frameRate, frame.width, frame.height);
    __SF_FRAME_INFO info;
    std::memset(&info, 0, sizeof info);
    ConvertToSFFrameInfo(&frame, &ext, &info);
    if (m_pCallback && m_pCallback->onOutputFrame(m_nDirection, &info) == -1) {
        if (m_hParser) SP_ClearBuffer(m_hParser);
        if (m_hParserSecond) SP_ClearBuffer(m_hParserSecond);
        return -1;
    }
    std::memset(&frame, 0, sizeof frame);
    return 0;
}

int CSFStreamParser::DrainFrames(intptr_t handle)
{
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    std::memset(&frame, 0, sizeof frame);
    std::memset(&ext, 0, sizeof ext);
    while (SP_GetOneFrameEx(handle, &frame, &ext) == 0) {
        if (frame.companyType != 0) continue;
        if (CompleteFrame(frame, ext) != 0) return -1;
    }
    return 0;
}

int CSFStreamParser::FlushBuffer()
{
    if (m_hParser == 0) return 1;
    // The end of the stream may settle a type that waited for more bytes.
    if (SP_FlushBuffer(m_hParser) == SP_ERR_STREAM_TYPE) m_bTypeRefused = true;
    DrainFrames(m_hParser);
    if (m_hParserSecond) {
        SP_FlushBuffer(m_hParserSecond);
        DrainFrames(m_hParserSecond);
    }
    return 1;
}

int CSFStreamParser::GetRemainDataSize()
{
    if (m_hParser == 0) return 0;
    int len = 0;
    SP_GetRemainData(m_hParser, nullptr, &len);
    return len;
}

int CSFStreamParser::ClearRemainData()
{
    if (m_hParser) SP_ClearBuffer(m_hParser);
    if (m_hParserSecond) SP_ClearBuffer(m_hParserSecond);
    return 1;
}

// Unlike ClearRemainData this also forgets a refusal and the wrapped count, so the next Open
// starts afresh.
int CSFStreamParser::Close()
{
    if (m_hParser) SP_Destroy(m_hParser);
    if (m_hParserSecond) SP_Destroy(m_hParserSecond);
    m_hParser = m_hParserSecond = 0;
    m_pCallback = nullptr;
    m_bRawDataFlag = 0;
    m_nWrappedCount = 0;
    m_bTypeRefused = false;
    return 0;
}

CNetStreamSource::CNetStreamSource(unsigned int, INetFrame* listener) : m_pListener(listener), m_dataPool(1048576) {}

CNetStreamSource::~CNetStreamSource()
{
    if (!m_bClose) CloseStream();
}

int CNetStreamSource::OpenStream(unsigned int bufferSize)
{
    if (m_streamParser.Open(SF_PLAY_FORWARD, this) != 0) {
        QXPLAY_LOG(2, "m_streamParser.Open failed.");
        return 0;
    }
    if (m_bThreadRunning) {
        // Already open: keep the running thread.
        m_nMaxBufferSize = bufferSize;
        return 1;
    }
    m_nDirection = SF_PLAY_FORWARD;
    m_nDelayTime = 0;
    m_nFrameCostTime = 0;
    m_bEnoughFrame = 0;
    m_bAllocFailed = 0;
    m_nDataSize = 0;
    m_nVideoCount = 0;
    m_nAudioCount = 0;
    m_bClose = 0;
    // While this is set the frame thread delivers without waiting for m_bEnoughFrame, until the
    // first key frame has gone by.
    m_bWaitKeyFrame = 1;
    m_nMaxBufferSize = bufferSize;
    m_bTypeRefused = false;
    // Cleared before the thread starts: left at 1 by an earlier close, it would end the new thread
    // at once.
    m_bExit = 0;
    if (!m_threadFrame.CreateThread(0, &CNetStreamSource::FrameThreadRoutine, this, 0, nullptr, "qxplay-frame")) {
        m_streamParser.Close();
        QXPLAY_LOG(2, "m_threadFrame.CreateThread failed.");
        return 0;
    }
    m_bThreadRunning = true;
    return 1;
}

int CNetStreamSource::InputData(char* data, int len)
{
    int ret = m_streamParser.InputData(m_nDirection, reinterpret_cast<unsigned char*>(data), len);
    if (ret > 0) return 1;
    // Kept here as well, because closing the parser clears its own flag.
    if (m_streamParser.TypeRefused()) m_bTypeRefused = true;
    QXPLAY_LOG(2, "m_streamParser.InputData failed., nRet=%d", ret);
    return 0;
}

int CNetStreamSource::CloseStream()
{
    if (m_bClose) {
        QXPLAY_LOG(5, "m_bClose is true.");
        return 1;
    }
    // Closing the parser ends the supply of frames, the exit flag then ends the thread, and only
    // after the wait are the leftover frames freed. The counts are reset by the next OpenStream.
    m_streamParser.Close();
    m_bExit = 1;
    if (m_bThreadRunning) m_threadFrame.WaitThreadExit(static_cast<unsigned int>(-1));
    m_bThreadRunning = false;
    {
        CSFAutoMutexLock lock(m_listLock);
        for (auto& f : m_listFrames) ReleaseFrame(f);
        m_listFrames.clear();
    }
    m_bClose = 1;
    return 1;
}

unsigned int CNetStreamSource::GetRemainDataSize()
{
    if (m_bAllocFailed && m_nMaxBufferSize != 0) {
        QXPLAY_LOG(2, "GetRemainDataSize AllocFailed.");
        // Reported as full, so a caller that compares with the maximum, as CPlayGraph::InputData
        // does, holds its data back.
        return m_nMaxBufferSize;
    }
    // A frame being delivered has left the queue but still counts. A parser's incomplete tail
    // alone does not: 3000 queued, 1000 in delivery and 200 in the parser give 4200, while the 200
    // by themselves give 0.
    unsigned int size = m_nDataSize.load() + m_nDeliveringSize.load();
    if (size == 0) return 0;
    return size + static_cast<unsigned int>(m_streamParser.GetRemainDataSize());
}

void CNetStreamSource::ReleaseFrame(NET_FRAME_INFO& f)
{
    // nLength must still be the size the block was allocated with. Clearing the pointers makes a
    // second release do nothing.
    if (f.stFrame.pHeader) m_dataPool.Free(f.stFrame.pHeader, f.stFrame.nLength);
    f.stFrame.pHeader = f.stFrame.pContent = nullptr;
}

// Holds the lock throughout, so the frame thread cannot take a frame whose memory is being freed.
// The parser is closed and opened again, which also drops its program choice and its refusal.
// m_nDeliveringSize is left alone, as the frame it stands for is still with the frame thread.
int CNetStreamSource::ClearRemainData()
{
    CSFAutoMutexLock lock(m_listLock);
    for (auto& f : m_listFrames) ReleaseFrame(f);
    m_nDelayTime = 0;
    m_nFrameCostTime = 0;
    m_listFrames.clear();
    m_nVideoCount = 0;
    m_nAudioCount = 0;
    m_streamParser.ClearRemainData();
    m_streamParser.Close();
    m_streamParser.Open(m_nDirection, this);
    m_nDataSize = 0;
    m_bAllocFailed = 0;
    return 1;
}

// Drops the queued frames, which belong to the old direction. The parser is reopened with that old
// direction too and switches when InputData next passes the new one.
int CNetStreamSource::SetPlayDirection(__SF_PLAY_DIRECTION direction)
{
    if (direction == m_nDirection) return -1;
    ClearRemainData();
    m_nDirection = direction;
    return 1;
}

int CNetStreamSource::SetInt32(int key, int value)
{
    if (key != NET_SOURCE_KEY_FLUSH) return 0;
    // Flushed before the request is set: the last frames are then in the queue, and the frame
    // thread takes up the request only when the queue is empty, so onFinished follows them.
    m_streamParser.FlushBuffer();
    if (m_streamParser.TypeRefused()) m_bTypeRefused = true;
    m_bFlushRequest = value;
    return 1;
}

int CNetStreamSource::onOutputFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame)
{
    if (frame == nullptr) return -1;
    // Durations are in microseconds and change only at key frames; other frames take the last one.
    // The float rate is preferred: 29.97 gives 33366, and 25 gives 40000.
    if (CJudgeFrame::IsKeyFrame(frame) && frame->nFrameRate > 0) {
        m_nFrameCostTime = (frame->fFrameRate > 0.000001f || frame->fFrameRate < -0.000001f)
                               ? static_cast<int>(1000000 / frame->fFrameRate)
                               : 1000000 / frame->nFrameRate;
    }
    NET_FRAME_INFO item;
    item.nDirection = direction;
    item.stFrame = *frame;
    item.nFrameCostTime = m_nFrameCostTime;
    __SF_FRAME_INFO& f = item.stFrame;
    // The pool is shared with the frame thread, which frees under the same lock.
    CSFAutoMutexLock lock(m_listLock);
    if (f.nFrameValid != 0) {
        f.pHeader = f.pContent = nullptr;
        f.nLength = 0;
    } else {
        // Bodies outside the whole frame (bad parser record) are not copied.
        const bool bodyOnly = KeepsBodyOnly(f.nStreamType) || f.pHeader == nullptr || f.pContent < f.pHeader ||
                              f.pContent + f.nFrameBodyLength > f.pHeader + f.nLength;
        unsigned int need = bodyOnly ? f.nFrameBodyLength : f.nLength;
        unsigned char* block = need ? m_dataPool.Alloc(need) : nullptr;
        if (need && block == nullptr) {
            m_bAllocFailed = 1;
            QXPLAY_LOG(2, "alloc frame data memory failed.");
            return 2;
        }
        m_bAllocFailed = 0;
        if (bodyOnly) {
            if (need) std::memcpy(block, f.pContent, need);
            f.pContent = block;
            f.pHeader = block;
            f.nLength = need;
        } else {
            std::memcpy(block, f.pHeader, need);
            // The offset is taken from the old pHeader, so pContent must be moved before pHeader
            // is replaced.
            f.pContent = block + (f.pContent - f.pHeader);
            f.pHeader = block;
        }
    }
    try {
        m_listFrames.push_back(item);
    } catch (...) {
        lock.Unlock();
        QXPLAY_LOG(2, "stl list occur exception!");
        ReleaseFrame(item);
        return -1;
    }
    if (f.nFrameType == SF_FRAME_TYPE_VIDEO) {
        m_nDelayTime += item.nFrameCostTime;
        ++m_nVideoCount;
    } else if (f.nFrameType == SF_FRAME_TYPE_AUDIO) {
        ++m_nAudioCount;
    }
    m_nDataSize += f.nLength;
    return 0;
}

int CNetStreamSource::onOutputData(unsigned char* data, unsigned int len, int rawFlag)
{
    if (m_pListener) m_pListener->onNetData(data, len, rawFlag);
    return 0;
}

void* CNetStreamSource::FrameThreadRoutine(void* self)
{
    EngineThreadScope scope;
    static_cast<CNetStreamSource*>(self)->FrameThread();
    return nullptr;
}

// Delivers at most one frame per turn with m_deliverLock held, so whoever takes that lock knows no
// frame callback is running. A turn that delivered nothing is followed by a 10 ms sleep.
void CNetStreamSource::FrameThread()
{
    bool delivered = true;
    while (!m_bExit.load()) {
        CSFAutoMutexLock deliver(m_deliverLock);
        if (!delivered) CSFSystem::SFSleep(10);
        delivered = false;
        NET_FRAME_INFO item;
        bool popped = false;
        bool finished = false;
        {
            CSFAutoMutexLock lock(m_listLock);
            if (m_listFrames.empty()) {
                // The exchange consumes the request, so one flush does not report the end twice.
                finished = m_bFlushRequest.exchange(0) != 0;
            } else if (!(m_bEnoughFrame == 0 && m_bWaitKeyFrame == 0 && m_nVideoCount != 0)) {
                // A frame goes out while the first key frame is awaited, once m_bEnoughFrame is
                // set, or when no video is queued; otherwise the queue is left to fill.
                item = m_listFrames.front();
                m_listFrames.pop_front();
                popped = true;
                if (item.stFrame.nFrameType == SF_FRAME_TYPE_VIDEO) {
                    m_nDelayTime -= item.nFrameCostTime;
                    --m_nVideoCount;
                } else if (item.stFrame.nFrameType == SF_FRAME_TYPE_AUDIO) {
                    --m_nAudioCount;
                }
                m_nDataSize -= item.stFrame.nLength;
                m_nDeliveringSize = item.stFrame.nLength;
            }
        }
        if (finished) {
            // The drain calls back: outside the list's lock, which a stop
            // takes to clear the list.
            __SF_AVINDEX_INFO end;
            std::memset(&end, 0, sizeof end);
            if (m_pListener) m_pListener->onFinished(m_nDirection, &end);
        }
        if (!popped) continue;
        delivered = true;
        if (m_bWaitKeyFrame && CJudgeFrame::IsKeyFrame(&item.stFrame) && item.stFrame.nFrameValid == 0)
            m_bWaitKeyFrame = 0;
        // Called without m_listLock, so input can go on queueing during a slow callback; the lock
        // is taken again below for the shared pool.
        if (m_pListener) m_pListener->onNetFrame(static_cast<__SF_PLAY_DIRECTION>(item.nDirection), &item.stFrame);
        CSFAutoMutexLock lock(m_listLock);
        ReleaseFrame(item);
        m_nDeliveringSize = 0;
    }
    if (m_pListener) m_pListener->onThreadEnd();
}

}  // namespace qxplay
