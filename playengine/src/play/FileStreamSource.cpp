// The file source's life (path, prepare, start, stop, close), its seeks and
// queries, and what it does with the file parser's index reports.
#include "play/FileStreamSource.h"

#include <cstring>
#include <new>
#include <string>

#include "Logger.h"
#include "Infra/StoragePath.h"

namespace qxplay {

namespace {
constexpr unsigned int kReadBufferSize = 1048576;

void ClearInfo(__SF_FRAME_INFO& info)
{
    std::memset(&info, 0, sizeof info);
    info.nFrameValid = 1;  // no information yet
}
}  // namespace

// A storage address carries its password ("efs://user:password@host:port/file"):
// log lines show it masked.
std::string CFileStreamSource::PathForLog(const char* path)
{
    return Velkor::Infra::maskStoragePassword(path);
}

CFileStreamSource::CFileStreamSource(ISFDataCallback* dataCallback, ISFFileSourceListener* listener)
    : m_pDataCallback(dataCallback), m_frameQueue(this), m_fileParser(this), m_pListener(listener)
{
    m_stopEvent.SFCreateEvent(0, 0);
    ResetState();
}

CFileStreamSource::~CFileStreamSource()
{
    // The read thread and the file parser's worker call into this object:
    // both end before it goes, also when the owner never closed it.
    UnPrepareStream();
    m_stopEvent.CloseEvent();
}

void CFileStreamSource::ResetState()
{
    m_bIndexComplete = 0;
    m_nDirection = SF_PLAY_FORWARD;
    m_nRequestedDirection = SF_PLAY_FORWARD;
    m_nBeginTime = 0;
    m_nEndTime = 0;
    {
        CSFAutoMutexLock lock(m_infoMutex);
        ClearInfo(m_videoInfo);
        ClearInfo(m_audioInfo);
        ClearInfo(m_lastFrameInfo);
        std::memset(&m_refHeader, 0, sizeof m_refHeader);
        std::memset(&m_liveHeader, 0, sizeof m_liveHeader);
    }
    m_nResumeOffset = 0;
    m_bFinished = 0;
    m_bSeekMarker = 0;
    m_bPositioned = 0;
    m_bStarted = 0;
    m_bIndexSwitchDone = 0;
    m_bFrameDelivered = 0;
    m_bParseEnded = 0;
    m_bFlushPending = 1;
    m_nConsumedBytes = 0;
    m_nLastFrameTime = 0;
    m_nLastProgress = 0;
    m_nCutProgress = 0;
    m_nCutLength = 0;
    m_bTraverseStop = 0;
    {
        CSFAutoMutexLock lock(m_seekMutex);
        m_nPendingSeek = -1;
        m_nPendingSeekKey = static_cast<SEEK_KEY>(0);
        m_nPendingDirection = -1;
    }
    m_pCarriedEntry = nullptr;
    m_nCarriedMode = 0;
}

int CFileStreamSource::SetSourcePath(const char* path)
{
    if (path == nullptr) return 0;
    CFileEX probe;
    if (!probe.Open(path, FILE_MODE_READ, nullptr)) {
        QXPLAY_LOG(2, "Open file fail.file=%s", PathForLog(path).c_str());
        return 0;
    }
    __FileStat stat;
    std::memset(&stat, 0, sizeof stat);
    if (!probe.GetStat(stat)) {
        QXPLAY_LOG(2, "Get stat fail.file=%s", PathForLog(path).c_str());
        probe.Close();
        return 0;
    }
    probe.Close();
    {
        CSFAutoMutexLock lock(m_infoMutex);
        m_liveHeader.nChangeTime = stat.nChangeTime;
        m_liveHeader.nModifyTime = stat.nModifyTime;
        m_liveHeader.nFileSize = stat.nSize;
        m_liveHeader.nIndexComplete = m_bIndexComplete;
        m_liveHeader.nBeginTime = m_nBeginTime;
        m_liveHeader.nEndTime = m_nEndTime;
    }
    if (m_pPath == nullptr || std::strcmp(m_pPath.get(), path) != 0) {
        const size_t length = std::strlen(path);
        std::unique_ptr<char[]> copy(new (std::nothrow) char[length + 1]);
        if (copy == nullptr) return 0;
        std::memcpy(copy.get(), path, length + 1);
        m_pPath = std::move(copy);
    }
    return 1;
}

bool CFileStreamSource::ImportedIndexMatches()
{
    CSFAutoMutexLock lock(m_infoMutex);
    return m_refHeader.nFileSize == m_liveHeader.nFileSize && m_refHeader.nModifyTime == m_liveHeader.nModifyTime &&
           m_refHeader.nFileSize != 0;
}

int CFileStreamSource::PrepareStream()
{
    if (m_pPath == nullptr) return 0;
    if (m_pReadBuffer == nullptr) {
        m_pReadBuffer.reset(new (std::nothrow) unsigned char[kReadBufferSize]);
        if (m_pReadBuffer == nullptr) return 0;
        std::memset(m_pReadBuffer.get(), 0, kReadBufferSize);
        m_nReadBufferSize = kReadBufferSize;
    }
    {
        CSFAutoMutexLock lock(m_fileMutex);
        if (!m_file.GetFileStatus() && !m_file.Open(m_pPath.get(), FILE_MODE_READ, this)) {
            m_file.Close();  // a failed open stays attached until closed
            return -1;
        }
    }
    int parsing;
    if (ImportedIndexMatches()) {
        const unsigned int begin = m_nBeginTime, end = m_nEndTime;
        if (begin != 0 && end != 0) OnFileTime(begin, end);
        if (m_bIndexComplete) {
            m_pListener->OnIndexFinished(1);
            return 1;
        }
        parsing = m_fileParser.Parse(m_pPath.get(), m_nResumeOffset);
    } else {
        m_bIndexComplete = 0;
        m_nBeginTime = 0;
        m_nEndTime = 0;
        m_bFinished = 0;
        m_nResumeOffset = 0;
        m_frameQueue.Clear();
        parsing = m_fileParser.Parse(m_pPath.get(), 0);
    }
    if (!parsing) {
        CloseSource();
        return 0;
    }
    return 1;
}

int CFileStreamSource::Start()
{
    if (m_bStopPending) Stop();
    if (m_bStarted) return -1;
    if (OpenStream() < 0) return -1;
    m_bStarted = 1;
    return 1;
}

int CFileStreamSource::OpenStream()
{
    {
        CSFAutoMutexLock lock(m_fileMutex);
        if (!m_file.GetFileStatus() && !m_file.Open(m_pPath.get(), FILE_MODE_READ, nullptr)) {
            m_file.Close();
            return -1;
        }
    }
    // A stop or close before this start left the event set; the new thread
    // must not take that for its own stop.
    m_stopEvent.ResetEvent();
    if (!m_readThread.CreateThread(0, &ReadThreadRoutine, this, 0, nullptr, "qxplay-fileread")) return -1;
    return 0;
}

void CFileStreamSource::RequestStop()
{
    m_stopEvent.SetEvent();
    if (m_bStarted) m_bStopPending = 1;
}

bool CFileStreamSource::OnReadThread() const { return m_readThreadId.load() == std::this_thread::get_id(); }

int CFileStreamSource::Stop()
{
    m_stopEvent.SetEvent();
    m_readThread.WaitThreadExit(static_cast<unsigned int>(-1));
    m_bStopPending = 0;
    if (!m_bStarted) return -1;
    m_bStarted = 0;
    m_bPositioned = 0;
    m_bSeekMarker = 0;
    m_nConsumedBytes = 0;
    m_bFinished = 0;
    // A new start plays the file anew, so its end drains the parser again.
    m_bFlushPending = 1;
    m_pCarriedEntry = nullptr;
    m_nDirection = SF_PLAY_FORWARD;
    m_nRequestedDirection = SF_PLAY_FORWARD;
    {
        CSFAutoMutexLock lock(m_seekMutex);
        m_nPendingSeek = -1;
        m_nPendingDirection = -1;
    }
    {
        CSFAutoMutexLock lock(m_fileMutex);
        m_file.Seek(0, FILE_LOCATION_BEGIN);
    }
    m_frameQueue.Reset();
    m_rawAudio.SetPlayedTime(0, nullptr);
    return 0;
}

int CFileStreamSource::UnPrepareStream()
{
    if (m_bStopPending) Stop();
    m_stopEvent.SetEvent();
    m_readThread.WaitThreadExit(static_cast<unsigned int>(-1));
    // The traverse thread reads entries of the queue that is cleared below.
    StopIndexTraverse();
    m_fileParser.Cancel();
    m_pCarriedEntry = nullptr;
    m_frameQueue.Clear();
    CloseSource();
    return 1;
}

int CFileStreamSource::CloseStream()
{
    UnPrepareStream();
    m_pReadBuffer.reset();
    m_nReadBufferSize = 0;
    m_pPath.reset();
    ResetState();
    return 0;
}

void CFileStreamSource::CloseSource()
{
    CSFAutoMutexLock lock(m_fileMutex);
    m_file.Close();
}

int CFileStreamSource::SetPlayDirection(__SF_PLAY_DIRECTION direction, int frameNum)
{
    if (static_cast<int>(direction) == m_nRequestedDirection) return -1;
    m_nRequestedDirection = direction;
    // The read thread turns at its next step, together with the seek.
    {
        CSFAutoMutexLock lock(m_seekMutex);
        m_nPendingDirection = direction;
    }
    SeekByIndex(frameNum);
    return 1;
}

void CFileStreamSource::PostSeek(long long value, SEEK_KEY key)
{
    {
        CSFAutoMutexLock lock(m_seekMutex);
        m_nPendingSeek = value;
        m_nPendingSeekKey = key;
    }
    m_bFinished = 0;
}

int CFileStreamSource::SeekByIndex(int frameNum)
{
    PostSeek(frameNum, SEEK_KEY_FRAMENUM);
    return 1;
}

int CFileStreamSource::SeekByTime(unsigned int ms)
{
    m_bPositioned = 1;
    PostSeek(ms, SEEK_KEY_TIME);
    return 1;
}

int CFileStreamSource::SeekStream(float fraction)
{
    const float ms = fraction * static_cast<float>(m_frameQueue.GetVideoTimes());
    PostSeek(static_cast<long long>(ms), SEEK_KEY_TIME);
    return 1;
}

int CFileStreamSource::SeekStream(__SF_DATETIME_INFO* date)
{
    if (date == nullptr) return 0;
    PostSeek(CDateTime::ToSecond(static_cast<int>(date->nYear), static_cast<int>(date->nMonth),
                                 static_cast<int>(date->nDay), static_cast<int>(date->nHour),
                                 static_cast<int>(date->nMinute), static_cast<int>(date->nSecond)),
             SEEK_KEY_ABSTIME);
    return 0;
}

int CFileStreamSource::SeekStream(unsigned int seconds)
{
    PostSeek(seconds, SEEK_KEY_ABSTIME);
    return 0;
}

int CFileStreamSource::SetPlayPos(float fraction)
{
    if (m_bIndexComplete) {
        m_bPositioned = 1;
        SeekStream(fraction);
        return 1;
    }
    int64_t size = 0;
    if (!GetFileSize(&size)) return -1;
    if (!(fraction >= 0.0f && fraction <= 1.0f)) return -1;
    // The size enters the product as a 32-bit real, as the index path does.
    const long long position = static_cast<long long>(fraction * static_cast<float>(size));
    m_nConsumedBytes = position;
    CSFAutoMutexLock lock(m_fileMutex);
    m_pListener->OnFileSeek();
    m_file.Seek(static_cast<unsigned long long>(position), FILE_LOCATION_BEGIN);
    m_bParserJump = 1;
    m_bFinished = 0;
    m_bSeekMarker = 1;
    return 1;
}

int CFileStreamSource::SetPlayPosByFileOffset(unsigned int offset)
{
    int64_t size = 0;
    if (!GetFileSize(&size) || offset > size) return 0;
    if (m_bIndexComplete) {
        m_bPositioned = 1;
        return m_frameQueue.SetPosition(offset, SEEK_KEY_FILEOFFSET);
    }
    CSFAutoMutexLock lock(m_fileMutex);
    m_pListener->OnFileSeek();
    m_file.Seek(offset, FILE_LOCATION_BEGIN);
    m_bParserJump = 1;
    m_bFinished = 0;
    m_bSeekMarker = 1;
    return 1;
}

int CFileStreamSource::SetReordPosition(unsigned int begin, unsigned int end)
{
    if (begin == 0 && end == 0) {
        int64_t size = 0;
        GetFileSize(&size);
        m_nCutLength = static_cast<unsigned long long>(size);
        return 1;
    }
    if (!m_bIndexComplete) return 0;
    unsigned long long offset = 0, length = 0;
    if (!m_frameQueue.GetCutFileRange(begin, end, offset, length)) return 0;
    m_nCutLength = length;
    if (!m_frameQueue.SetPosition(begin, SEEK_KEY_ABSTIME)) {
        m_nCutLength = 0;
        return 0;
    }
    m_nCutProgress = 0;
    m_bPositioned = 1;
    m_bFinished = 0;
    return 1;
}

int CFileStreamSource::SetRawAudioPlayedTime(unsigned int ms)
{
    if (!m_bIndexComplete || !m_rawAudio.SetPlayedTime(ms, this)) return 0;
    m_bFinished = 0;
    return 1;
}

int CFileStreamSource::GetFileTime(unsigned int& begin, unsigned int& end)
{
    const unsigned int b = m_nBeginTime, e = m_nEndTime;
    if ((b == 0 && e == 0) || e < b) return 0;
    begin = b;
    end = e;
    return 1;
}

int CFileStreamSource::GetVideoInfo(__SF_FRAME_INFO& info)
{
    CSFAutoMutexLock lock(m_infoMutex);
    info = m_videoInfo;
    return m_videoInfo.nFrameValid == 0 ? 1 : 0;
}

int CFileStreamSource::GetAudioInfo(__SF_FRAME_INFO& info)
{
    CSFAutoMutexLock lock(m_infoMutex);
    info = m_audioInfo;
    return m_audioInfo.nFrameValid == 0 ? 1 : 0;
}

int CFileStreamSource::GetTotalFrames()
{
    return m_bIndexComplete ? static_cast<int>(m_frameQueue.GetVideoFrames()) : -1;
}

unsigned int CFileStreamSource::GetTotalTimes()
{
    if (IsRawAudio()) return m_rawAudio.GetTotalTime();
    if (m_bIndexComplete) return m_frameQueue.GetVideoTimes();
    unsigned int begin = 0, end = 0;
    return GetFileTime(begin, end) ? (end - begin) * 1000 : 0;
}

int CFileStreamSource::GetFileSize(int64_t* size)
{
    CSFAutoMutexLock lock(m_infoMutex);
    if (m_liveHeader.nFileSize <= 0) return 0;
    if (size) *size = m_liveHeader.nFileSize;
    return 1;
}

int CFileStreamSource::OnFileSeek() { return m_pListener->OnFileSeek(); }

void CFileStreamSource::OnIndexInfo(__SF_AVINDEX_INFO* entry)
{
    if (entry == nullptr || m_bIndexComplete == 1) return;
    // After an incomplete import the parser walks the file from its start
    // again: the part the import brought is not appended twice.
    if (m_nResumeOffset > 0 && entry->nFileOffset < m_nResumeOffset) return;
    m_frameQueue.PushBack(entry);
    m_rawAudio.PushBack(entry);
}

void CFileStreamSource::OnParseFinished()
{
    // The read thread waits, reading neither the file nor the index, until
    // the listener has been told of the index (frames read from it before
    // that were lost and the play ended at once), and the index is marked
    // complete before the scan is marked over: at the end of the file, the
    // read thread ends the play when the scan is over and no index came of
    // it.
    m_bIndexPublishing = 1;
    if (IsRawAudio()) {
        m_bIndexComplete = 1;
        m_bParseEnded = 1;
        m_bIndexPublishing = 0;
        return;
    }
    m_bIndexComplete = m_frameQueue.GetSize() > 0 ? 1 : 0;
    m_bParseEnded = 1;
    {
        CSFAutoMutexLock lock(m_infoMutex);
        m_liveHeader.nIndexComplete = m_bIndexComplete;
    }
    m_pListener->OnIndexFinished(m_frameQueue.GetVideoFrames() > 0 ? 1 : 0);
    m_bIndexPublishing = 0;
}

void CFileStreamSource::OnCreateParserFailed()
{
    m_bParseEnded = 1;
    m_pListener->OnIndexFinished(0);
}

void CFileStreamSource::OnParseCanceled() { m_bIndexComplete = 0; }

void CFileStreamSource::OnFileTime(unsigned begin, unsigned end)
{
    m_nBeginTime = begin;
    m_nEndTime = end;
    {
        CSFAutoMutexLock lock(m_infoMutex);
        m_liveHeader.nBeginTime = begin;
        m_liveHeader.nEndTime = end;
    }
    m_nLastFrameTime = begin;
    m_pListener->OnFileTime(begin, end);
}

void CFileStreamSource::OnFileIndexProgress(int percent)
{
    if (percent == m_nLastProgress) return;
    m_pListener->OnFileIndexProgress(static_cast<float>(percent * 1.0 / 100.0));
    m_nLastProgress = percent;
}

int CFileStreamSource::StartIndexTraverse()
{
    // A traversal still running (or ended and not yet joined) goes first.
    StopIndexTraverse();
    m_bTraverseStop = 0;
    return m_traverseThread.CreateThread(0, &TraverseThreadRoutine, this, 0, nullptr, "qxplay-traverse");
}

int CFileStreamSource::StopIndexTraverse()
{
    m_bTraverseStop = 1;
    m_traverseThread.WaitThreadExit(static_cast<unsigned int>(-1));
    return 1;
}

}  // namespace qxplay
