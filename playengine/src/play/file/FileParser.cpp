// Background indexing of a recorded file and the scan for its time span.
#include "play/file/FileParser.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "FileEFS.h"
#include "Logger.h"
#include "StreamParser/StreamParserApi.h"
#include "play/file/FileEX.h"

namespace qxplay {

namespace {
using Velkor::StreamParser::SP_FRAME_STATUS_LOST;
using Velkor::StreamParser::SP_FRAME_STATUS_OK;
using Velkor::StreamParser::SP_FRAME_STATUS_STRAY_TRAILER;
using Velkor::StreamParser::SP_FRAME_TYPE_VIDEO;

const int kQxavStreamType = 8;
const int kMp4StreamType = 15;
const unsigned kHeadWindows = 5;  // pieces without frames before the head search gives up
const int kTailWindows = 30;      // tail windows of a limited search

bool IsVideo(const SP_FRAME_INFO& frame)
{
    return frame.frameType == SP_FRAME_TYPE_VIDEO;
}

bool IsKeySubType(int sub)
{
    return sub == 0 || sub == 8 || sub == 18 || sub == 20;
}

// Seconds since 1970 of a frame's local date, 0 when it carries none.
double DateSeconds(const SP_FRAME_INFO& frame)
{
    const SP_TIME& t = frame.frameTime;
    if (t.year == 0 || t.month == 0 || t.day == 0) return 0.0;
    return CDateTime::ToSecond(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// A negative time (no file time) arrives as a huge unsigned value, an end
// before the begin, which the listener takes as "no time".
unsigned TruncateSeconds(double seconds)
{
    return static_cast<unsigned>(static_cast<long long>(seconds));
}

// The three resources of one scan, released on every way out.
struct ScanResources {
    intptr_t parser = 0;
    CFileEX file;
    std::unique_ptr<unsigned char[]> buffer;
    ~ScanResources()
    {
        if (parser) SP_Destroy(parser);
        file.Close();
    }
};
}  // namespace

CFileParser::CFileParser(IFileParserListener* listener)
    : m_pListener(listener),
      m_stCurEntry(),
      m_nVideoFrameNum(0),
      m_dTimeAccum(0.0),
      m_nCancel(0),
      m_hParser(0),
      m_nResumeOffset(0),
      m_bFrameSeen(false),
      m_bDurationPending(false),
      m_nPendingDuration(0)
{
    m_handleReady.SFCreateEvent(0, 1);
}

CFileParser::~CFileParser()
{
    // A forgotten Cancel would leave the parse thread and the library's
    // worker calling into a freed object.
    Cancel();
}

int CFileParser::Parse(char* path, long long resumeOffset)
{
    if (path == nullptr) return 0;
    // A parse thread that ended on its own is joined before the path changes;
    // a live handle means the file is still indexed (Cancel first).
    m_parseThread.WaitThreadExit(static_cast<unsigned>(-1));
    if (m_hParser.load() != 0) return 0;
    const size_t length = std::strlen(path);
    std::unique_ptr<char[]> copy(new (std::nothrow) char[length + 1]);
    if (!copy) return 0;
    std::memcpy(copy.get(), path, length + 1);
    m_pPath = std::move(copy);
    m_nResumeOffset = resumeOffset;
    m_nCancel = 0;
    m_handleReady.ResetEvent();
    return m_parseThread.CreateThread(0, &CFileParser::ParseThread, this, 0, nullptr, "qxplay-fparse");
}

int CFileParser::Cancel()
{
    m_nCancel = 1;
    m_parseThread.WaitThreadExit(static_cast<unsigned>(-1));
    const intptr_t handle = m_hParser.exchange(0);
    if (handle) SP_Destroy(handle);
    return 1;
}

int CFileParser::GetFrameDataByIndex(SP_INDEX_INFO& index, SP_FRAME_INFO& frame)
{
    const intptr_t handle = m_hParser.load();
    return handle && SP_GetFrameByIndex(handle, &index, &frame) == 0 ? 1 : 0;
}

int CFileParser::IsTimeValid(SP_FRAME_INFO& frame)
{
    const SP_TIME& t = frame.frameTime;
    return t.year != 0 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 ? 1 : 0;
}

void* CFileParser::ParseThread(void* self)
{
    static_cast<CFileParser*>(self)->RunParse();
    return nullptr;
}

void CFileParser::RunParse()
{
    FunctionEntry trace("ParseThread", LogBaseName(__FILE__), __LINE__);
    trace.out("path=%s", CFileEFS::MaskPassword(m_pPath.get()).c_str());  // storage addresses hold a password
    if (m_nResumeOffset == 0) ParseFileTime();
    if (m_nCancel) {
        m_handleReady.SetEvent();
        return;
    }
    const intptr_t handle = SP_CreateFileParserEx2(0, m_pPath.get(), &CFileParser::FrameCallBack,
                                                   &CFileParser::FileTimeCallBack, this);
    m_hParser = handle;
    m_handleReady.SetEvent();
    if (handle == 0) {
        QXPLAY_LOG(2, "SP_CreateFileParser Failed.");
        if (m_pListener) m_pListener->OnCreateParserFailed();
    }
}

int CFileParser::FrameCallBack(void*, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index,
                               int progress, void* user)
{
    CFileParser* self = static_cast<CFileParser*>(user);
    if (self == nullptr || self->m_nCancel) return -1;
    if (frame && frame->streamType == kQxavStreamType && frame->companyType == 1) return -1;
    if (progress >= 100) {
        // A small file is walked before the parse thread has stored the handle.
        self->m_handleReady.WaitForEvent(static_cast<unsigned>(-1));
        if (self->m_nCancel) return -1;
        QXPLAY_LOG(5, "parse file index finished.");
        if (self->m_pListener) self->m_pListener->OnParseFinished();
        return -1;
    }
    if (frame && index) {
        self->OnFrameInfo(frame, ext, index);
        if (self->m_pListener) self->m_pListener->OnFileIndexProgress(progress);
    }
    return -1;
}

int CFileParser::FileTimeCallBack(void*, SP_FILE_INFO* info, void* user)
{
    CFileParser* self = static_cast<CFileParser*>(user);
    if (self == nullptr || info == nullptr || self->m_nCancel || self->m_pListener == nullptr) return 1;
    if (self->m_stCurEntry.stFrameInfo.nStreamType == kMp4StreamType) {
        self->m_pListener->OnFileTime(0, info->fileDuration);
    } else if (!self->m_bFrameSeen) {
        // The MP4 reader reports before its first frame: decide on that frame.
        self->m_bDurationPending = true;
        self->m_nPendingDuration = info->fileDuration;
    }
    return 1;
}

void CFileParser::ReportPendingDuration()
{
    m_bFrameSeen = true;
    if (!m_bDurationPending) return;
    m_bDurationPending = false;
    if (m_stCurEntry.stFrameInfo.nStreamType == kMp4StreamType && !m_nCancel && m_pListener)
        m_pListener->OnFileTime(0, m_nPendingDuration);
}

int CFileParser::OnFrameInfo(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext, SP_INDEX_INFO* index)
{
    __SF_AVINDEX_INFO& entry = m_stCurEntry;
    // Only the frame part is rebuilt: the frame number and time of the latest
    // video frame stay on the entry for the frames between.
    std::memset(&entry.stFrameInfo, 0, sizeof(entry.stFrameInfo));
    ConvertToSFFrameInfo(frame, ext, &entry.stFrameInfo);
    if (!m_bFrameSeen) ReportPendingDuration();
    entry.nFileOffset = index->frameOffset;
    entry.nHeaderLength = frame->frameBody && frame->frameData && frame->frameBody >= frame->frameData
                              ? static_cast<uint32_t>(frame->frameBody - frame->frameData)
                              : 0;
    entry.nFileIndex = index->index;
    entry.nTime = FrameDateSeconds(entry.stFrameInfo);
    entry.nFrameMode = frame->editHidden ? SF_FRAME_MODE_EDIT_HIDDEN : 0;

    if (IsVideo(*frame) && frame->frameRate > 0) {
        entry.nVideoFrameNum = static_cast<int32_t>(m_nVideoFrameNum++);
        entry.nFrameTime = static_cast<int32_t>(m_dTimeAccum);
        double interval = frame->rateValue != 0 && frame->rateDenominator != 0
                              ? 1000.0 * frame->rateDenominator / frame->rateValue
                              : 1000.0 / frame->frameRate;
        if (m_checkFrame.CheckFrame(&entry.stFrameInfo, 0) > 0) {
            interval *= m_checkFrame.CalcDeltaFrameSeq(&entry.stFrameInfo);
            m_checkFrame.SetLastFrameSeq(&entry.stFrameInfo, false);
        }
        m_dTimeAccum += interval;
    }
    // Frames the library could not place stay in the index, marked unusable.
    if (entry.stFrameInfo.nFrameValid == SP_FRAME_STATUS_STRAY_TRAILER ||
        entry.stFrameInfo.nFrameValid == SP_FRAME_STATUS_LOST) {
        entry.stFrameInfo.nFrameID = -1;
        entry.nFileOffset = -1;
        entry.stFrameInfo.nFrameType = 255;
        entry.stFrameInfo.nFrameSubType = 255;
    }
    if (m_pListener == nullptr) return 0;
    if (m_nCancel) {
        m_pListener->OnParseCanceled();
        return -1;
    }
    m_pListener->OnIndexInfo(&entry);
    return 0;
}

int CFileParser::ParseFileTime()
{
    double first = 0.0, last = 0.0;
    if (!ParseFileTimeUsingAppointMemory(0, 65536, first, last, 0))
        ParseFileTimeUsingAppointMemory(1048576, 1048576, first, last, 1);
    if (!m_nCancel && m_pListener) m_pListener->OnFileTime(TruncateSeconds(first), TruncateSeconds(last + 0.5));
    return 1;
}

int CFileParser::ParseFileTimeUsingAppointMemory(unsigned parserBufferSize, unsigned readSize, double& first,
                                                 double& last, int wholeFile)
{
    if (readSize == 0 || !m_pPath) return 0;
    ScanResources scan;
    scan.parser = SP_CreateStreamParser(static_cast<int>(parserBufferSize));
    if (scan.parser == 0) return 0;
    if (!scan.file.Open(m_pPath.get(), FILE_MODE_READ, nullptr)) return 0;
    scan.buffer.reset(new (std::nothrow) unsigned char[readSize]);
    if (!scan.buffer) {
        QXPLAY_LOG(2, "out of memory.");
        return 0;
    }
    __FileStat stat = {};
    if (!scan.file.GetStat(stat)) return 0;
    const long long fileSize = stat.nSize;

    scan.file.Seek(0, FILE_LOCATION_BEGIN);
    QXPLAY_LOG(5, "nFileSize:%llu", static_cast<unsigned long long>(fileSize));
    first = -1.0;
    last = 0.0;
    double rate = 0.0;
    unsigned long long bytesRead = 0;
    long long emptyWindows = 0;
    bool searching = true;
    SP_FRAME_INFO frame;
    while (searching && !m_nCancel) {
        const unsigned got = scan.file.Read(scan.buffer.get(), readSize);
        bytesRead += got;
        const long long before = emptyWindows++;
        if ((before >= kHeadWindows && bytesRead >= 5ull * readSize) || got == 0) break;
        SP_ParseData(scan.parser, scan.buffer.get(), static_cast<int>(got));
        while (searching && SP_GetOneFrame(scan.parser, &frame) == 0) {
            --emptyWindows;
            if (frame.frameStatus != static_cast<uint32_t>(SP_FRAME_STATUS_OK) || !IsVideo(frame)) continue;
            if (IsKeySubType(frame.frameSubType)) {
                if (first < -0.5) first = DateSeconds(frame);
                if (std::fabs(first) < 0.000001) {
                    rate = frame.frameRate;  // no absolute time: the duration is counted instead
                } else {
                    searching = false;
                    break;
                }
            }
            if (rate != 0.0) last += 1.0 / rate;
        }
    }
    const bool absoluteFirst = !searching;
    bool lastFound = false;
    if (absoluteFirst) lastFound = SearchTail(scan.parser, scan.file, scan.buffer.get(), readSize, fileSize,
                                              wholeFile, last) != 0;
    QXPLAY_LOG(5, "File time %f %f", first, last);
    if (absoluteFirst) return lastFound ? 1 : 0;
    return last != 0.0 ? 1 : 0;
}

int CFileParser::SearchTail(intptr_t parser, CFileEX& file, unsigned char* buffer, unsigned readSize,
                            long long fileSize, int wholeFile, double& last)
{
    bool reachedStart = false, keySeen = false, found = false;
    SP_FRAME_INFO frame;
    for (long long i = 1; !found && !m_nCancel; ++i) {
        if (i >= kTailWindows && !wholeFile) break;
        long long offset = i * static_cast<long long>(readSize);
        if (offset > fileSize) {
            if (reachedStart) break;
            offset = fileSize;
            reachedStart = true;
        }
        file.Seek(static_cast<unsigned long long>(offset), FILE_LOCATION_END);
        SP_ClearBuffer(parser);
        unsigned got;
        while (!m_nCancel && (got = file.Read(buffer, readSize)) > 0) {
            SP_ParseData(parser, buffer, static_cast<int>(got));
            while (SP_GetOneFrame(parser, &frame) == 0) {
                if (frame.frameStatus != static_cast<uint32_t>(SP_FRAME_STATUS_OK) || !IsVideo(frame) || !IsTimeValid(frame)) continue;
                if (IsKeySubType(frame.frameSubType) || frame.frameSubType == 19) keySeen = true;
                if (keySeen) {
                    last = DateSeconds(frame);
                    found = true;
                }
            }
        }
    }
    return found ? 1 : 0;
}

}  // namespace qxplay
