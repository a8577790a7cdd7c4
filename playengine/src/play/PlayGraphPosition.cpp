// Where a port's play of a file stands, and moving it: play position, file and
// played times, frame counts, key frames, the index export and import, and the
// play state the play group reads.
#include <cmath>
#include <cstring>

#include "play/PlayGraph.h"

namespace qxplay {

namespace {

// Whole seconds of a millisecond count: anything above 0 and below a second
// is one second, otherwise rounded to the nearest.
unsigned int WholeSeconds(unsigned int ms)
{
    if (ms > 0 && ms < 1000) return 1;
    // Adding 0.5 before the cut rounds to the nearest: 1499 gives 1.999 and so 1, 1500 gives 2.0
    // and so 2, and 0 stays 0.
    return static_cast<unsigned int>(static_cast<double>(ms) / 1000.0 + 0.5);
}

// Sets these four fields and no others, so a caller that wants the rest of the struct cleared has
// to do it first, as KeyFrameByDate does.
void FillFramePos(const __SF_AVINDEX_INFO& entry, FRAME_POS* pos)
{
    pos->nFilePos = entry.nFileOffset;
    pos->nFrameLen = static_cast<int32_t>(entry.stFrameInfo.nLength);
    pos->nFrameNum = entry.nVideoFrameNum;
    pos->nFrameTime = entry.nFrameTime;
}

// A position that went through float arithmetic may miss 1 by a hair, so the end of the file is
// matched with a tolerance.
bool NearOne(float p) { return p >= 0.999999f && p <= 1.000001f; }

}  // namespace

int CPlayGraph::SetPlayPos(float position)
{
    if (!PlaysFile()) return 0;
    if (m_fileSource.IsRawAudio()) {
        // The position is a share of the length in milliseconds: 0.25 of 60000 seeks to 15000.
        const float ms = position * static_cast<float>(m_fileSource.GetRawAudioFileTime());
        return m_fileSource.SetRawAudioPlayedTime(static_cast<unsigned int>(ms));
    }
    // The time counter is based on the length in whole seconds. A file of 90500 ms counts as 91 s,
    // so position 0.5 sets 45500 ms.
    const float playedMs = position * static_cast<float>(GetFileTime()) * 1000.0f;
    m_playMethod.SetPlayedTimes(static_cast<long long>(playedMs));
    if (m_fileSource.SetPlayPos(position) <= 0) return 0;
    // Without a finished index there is no frame total to scale, so the frame counter is left
    // alone and the seek still counts as done.
    if (!m_fileSource.IsIndexDone()) return 1;
    const int frames = GetFileTotalFrames();
    if (frames <= 0) return 0;
    // Frame numbers start at 0. With 250 frames, position 0.5 gives 125, but 1.0 would give 250,
    // one past the last, and is therefore set to 249.
    m_playMethod.SetPlayedFrames(NearOne(position) ? frames - 1
                                                   : static_cast<int>(position * static_cast<float>(frames)));
    return 1;
}

// Raw audio is measured by time, an indexed file by the time of its last video frame, and anything
// else by the byte offset reached. An unknown or zero length gives 0 rather than a division by
// zero.
float CPlayGraph::GetPlayPos()
{
    if (!PlaysFile()) return 0.0f;
    if (m_fileSource.IsRawAudio()) {
        const unsigned int total = m_fileSource.GetRawAudioFileTime();
        if (total == 0) return 0.0f;
        __SF_AUDIO_DECODE audio;
        unsigned int frameID = 0;
        m_playMethod.GetLastAudioInfo(audio, frameID);
        return static_cast<float>(m_fileSource.GetRawAudioPlayedTime(frameID)) / static_cast<float>(total);
    }
    __SF_AVINDEX_INFO last;
    m_playMethod.GetLastIndexInfo(last);
    // A negative frame number means the last entry has no place in the index, so its time is not
    // used and the byte offset decides. Otherwise a frame at 30000 ms of 120000 gives 0.25.
    if (m_fileSource.IsIndexDone() && last.nVideoFrameNum >= 0) {
        const unsigned int total = m_fileSource.GetTotalTimes();
        return total ? static_cast<float>(last.nFrameTime) / static_cast<float>(total) : 0.0f;
    }
    int64_t size = 0;
    if (!m_fileSource.GetFileSize(&size) || size <= 0) return 0.0f;
    // A file played in sequence counts the bytes of the frames it handled,
    // which leave out the container's own bytes (a transport stream's packet
    // headers and tables are a quarter of it): once its end is played, it
    // stands at its end.
    if (m_playMethod.FilePlayFinished()) return 1.0f;
    // Offsets and sizes stay 64-bit: files pass 4 GiB.
    return static_cast<float>(static_cast<double>(last.nFileOffset) / static_cast<double>(size));
}

// A file of 1 to 999 ms reports 1 second, so a result of 0 here means the total itself is 0.
unsigned int CPlayGraph::GetFileTime() { return WholeSeconds(m_fileSource.GetTotalTimes()); }

// The play method's own counter is the fallback; the last frame's index time is preferred as soon
// as the index is done and that frame has a number.
unsigned int CPlayGraph::GetPlayedTimeEx()
{
    if (PlaysFile() && m_fileSource.IsRawAudio()) {
        __SF_AUDIO_DECODE audio;
        unsigned int frameID = 0;
        m_playMethod.GetLastAudioInfo(audio, frameID);
        return m_fileSource.GetRawAudioPlayedTime(frameID);
    }
    const unsigned int played = static_cast<unsigned int>(m_playMethod.GetPlayedTimes());
    if (!PlaysFile() || !m_fileSource.IsIndexDone()) return played;
    __SF_AVINDEX_INFO last;
    m_playMethod.GetLastIndexInfo(last);
    if (last.nVideoFrameNum < 0) return played;
    // After a seek the caller reads back the time it asked for, not that of the frame landed on.
    // If a seek to 5010 leaves the last frame at 5000, this returns 5010 until a frame with
    // another time takes its place.
    if (last.nFrameTime == m_nSeekFrameTime) return m_nSeekRequestedMs;
    return static_cast<unsigned int>(last.nFrameTime);
}

unsigned int CPlayGraph::GetPlayedTime() { return WholeSeconds(GetPlayedTimeEx()); }

// What a seek means depends on the open mode: a realtime stream refuses it, raw audio goes to the
// source, and an indexed file seeks by time.
int CPlayGraph::SetPlayedTimeEx(unsigned int ms)
{
    const int mode = m_nStreamOpenMode;
    if (mode == STREAM_MODE_REALTIME) return 0;
    if (mode == STREAM_MODE_FILE && m_fileSource.IsRawAudio()) return m_fileSource.SetRawAudioPlayedTime(ms);
    if (mode == STREAM_MODE_FILE_STREAM) {
        // In this mode only the time counter moves; the file source is not asked to seek.
        m_playMethod.SetPlayedTimes(ms);
        return 1;
    }
    if (!m_fileSource.IsIndexDone()) {
        // Before the index is done, the time is turned into a position: 30000 ms of a 120 s file
        // becomes 0.25. A length of 0 is refused, since it can't be divided by.
        const double total = static_cast<double>(GetFileTime()) * 1000.0;
        if (total == 0) return 0;
        return SetPlayPos(static_cast<float>(ms / total));
    }
    m_fileSource.SeekByTime(ms);
    // This has to follow the seek, because the pair stored below links the requested time with the
    // frame the seek left as the last one. GetPlayedTimeEx compares against it.
    __SF_AVINDEX_INFO last;
    m_playMethod.GetLastIndexInfo(last);
    if (last.nVideoFrameNum >= 0) {
        m_nSeekRequestedMs = ms;
        m_nSeekFrameTime = last.nFrameTime;
    }
    return 1;
}

int CPlayGraph::GetPlayedFrames()
{
    if (PlaysFile() && m_fileSource.IsIndexDone()) {
        __SF_AVINDEX_INFO last;
        m_playMethod.GetLastIndexInfo(last);
        // With an index this is the number of the last frame in the file, which follows seeks;
        // without one it is the play method's count.
        if (last.nVideoFrameNum >= 0) return last.nVideoFrameNum;
    }
    return m_playMethod.GetPlayedFrames();
}

int CPlayGraph::SetCurrentFrameNum(unsigned int frameNum)
{
    if (!PlaysFile()) return 0;
    m_fileSource.SeekByIndex(static_cast<int>(frameNum));
    return 1;
}

float CPlayGraph::GetCurrentFrameRateEx() const
{
    // Read once, so the value tested is the value returned. An exact rate of 0 counts as not set,
    // and the whole-number rate is used instead.
    const float exact = m_fCurFrameRate;
    if (std::fabs(exact) > 0.000001f) return exact;
    return static_cast<float>(m_nCurFrameRate.load());
}

// The caller's struct is written only when a key frame was found; the same holds for
// GetNextKeyFramePos.
int CPlayGraph::GetKeyFramePos(unsigned int value, unsigned int kind, FRAME_POS* pos)
{
    if (!PlaysFile() || pos == nullptr) return 0;
    __SF_AVINDEX_INFO entry;
    if (!m_fileSource.GetKeyFramePos(value, kind, entry)) return 0;
    FillFramePos(entry, pos);
    return 1;
}

int CPlayGraph::GetNextKeyFramePos(unsigned int value, unsigned int kind, FRAME_POS* pos)
{
    if (!PlaysFile() || pos == nullptr) return 0;
    __SF_AVINDEX_INFO entry;
    if (!m_fileSource.GetNextKeyFramePos(value, kind, entry)) return 0;
    FillFramePos(entry, pos);
    return 1;
}

namespace {

// Shared by the two date lookups, which differ only in the search they pass in. The time is both
// input and output: the date asked for goes in, and the date of the key frame found comes out.
template <typename Search>
int KeyFrameByDate(bool playsIndexedFile, _SYSTEMTIME* time, FRAME_POS* pos, Search search)
{
    if (time == nullptr || pos == nullptr || !playsIndexedFile) return 0;
    const unsigned int seconds =
        CDateTime::ToSecond(time->wYear, time->wMonth, time->wDay, time->wHour, time->wMinute, time->wSecond);
    __SF_AVINDEX_INFO entry;
    // A failed search leaves both the caller's time and position untouched.
    if (!search(seconds, entry)) return 0;
    std::memset(pos, 0, sizeof *pos);
    FillFramePos(entry, pos);
    const __SF_FRAME_INFO& f = entry.stFrameInfo;
    // Just the fields from year to second are replaced; whatever else the struct holds stays as
    // the caller set it.
    time->wYear = static_cast<uint16_t>(f.nYear);
    time->wMonth = static_cast<uint16_t>(f.nMonth);
    time->wDay = static_cast<uint16_t>(f.nDay);
    time->wHour = static_cast<uint16_t>(f.nHour);
    time->wMinute = static_cast<uint16_t>(f.nMinute);
    time->wSecond = static_cast<uint16_t>(f.nSecond);
    return 1;
}

}  // namespace

int CPlayGraph::GetKeyFramePosByAbsTime(_SYSTEMTIME* time, FRAME_POS* pos)
{
    return KeyFrameByDate(PlaysFile() && m_fileSource.IsIndexDone(), time, pos,
                          [this](unsigned int s, __SF_AVINDEX_INFO& e) {
                              return m_fileSource.GetKeyFramePosByAbsTime(s, e);
                          });
}

int CPlayGraph::GetNextKeyFramePosByAbsTime(_SYSTEMTIME* time, FRAME_POS* pos)
{
    return KeyFrameByDate(PlaysFile() && m_fileSource.IsIndexDone(), time, pos,
                          [this](unsigned int s, __SF_AVINDEX_INFO& e) {
                              return m_fileSource.GetNextKeyFramePosByAbsTime(s, e);
                          });
}

// With an index the source seeks to the date itself; without one the date is placed in proportion
// between the file's begin and end times.
int CPlayGraph::SetPlayedAbsTime(__DATETIME_INFO* t)
{
    // The day is checked against 31 whatever the month, so a date such as 31 April passes this
    // test.
    if (!PlaysFile() || t == nullptr || t->nYear == 0 || t->nMonth < 1 || t->nMonth > 12 || t->nDay < 1 ||
        t->nDay > 31)
        return 0;
    if (m_fileSource.IsIndexDone()) {
        __SF_DATETIME_INFO date{t->nYear, t->nMonth, t->nDay, t->nHour, t->nMinute, t->nSecond};
        if (m_fileSource.SeekStream(&date) < 0) return 0;
        m_playMethod.PlayNextVideoFrames(1);
        return 1;
    }
    unsigned int begin = 0, end = 0;
    m_fileSource.GetFileTime(begin, end);
    const unsigned int a = CDateTime::ToSecond(static_cast<int>(t->nYear), static_cast<int>(t->nMonth),
                                               static_cast<int>(t->nDay), static_cast<int>(t->nHour),
                                               static_cast<int>(t->nMinute), static_cast<int>(t->nSecond));
    // Dates outside the file are refused, which also keeps the unsigned a - begin from wrapping.
    // Equal ends would divide by zero, and that covers times still at their initial 0.
    if (a < begin || a > end || end == begin) return 0;
    // With begin 1000, end 1600 and a date at 1150, this is 150 / 600, so position 0.25.
    return SetPlayPos(static_cast<float>(static_cast<double>(a - begin) / static_cast<double>(end - begin)));
}

int CPlayGraph::SetPlayPosByFileOffset(unsigned int offset)
{
    return PlaysFile() ? m_fileSource.SetPlayPosByFileOffset(offset) : 0;
}

int CPlayGraph::GetRealFrameBitRate(double* bitRate)
{
    if (bitRate == nullptr) return 0;
    *bitRate = m_playMethod.GetRealFrameBitRate();
    return 1;
}

int CPlayGraph::GetPictureSize(int* width, int* height)
{
    if (width == nullptr || height == nullptr) return 0;
    // While fisheye dewarping runs, the picture shown is the dewarped one.
    const int fishWidth = m_nFishEyeOutWidth, fishHeight = m_nFishEyeOutHeight;
    // ProcessVideoAlgorithm stores this size when the fisheye step delivers a new one; a 0 in
    // either falls back to the last rendered picture.
    if (fishWidth != 0 && fishHeight != 0) {
        *width = fishWidth;
        *height = fishHeight;
        return 1;
    }
    return m_playMethod.GetLastRenderPictureSize(width, height);
}

int CPlayGraph::GetRefValue(unsigned char* buffer, unsigned int* length)
{
    return PlaysFile() ? m_fileSource.GetRefValue(buffer, length) : 0;
}

int CPlayGraph::SetRefValue(unsigned char* buffer, unsigned int length)
{
    return m_fileSource.SetRefValue(buffer, length);
}

int CPlayGraph::GetIRefValue(unsigned char* buffer, int* length)
{
    // Needs the finished index, unlike GetRefValue, which asks the source as soon as a file is
    // played.
    return PlaysFile() && m_fileSource.IsIndexDone() ? m_fileSource.GetIRefValue(buffer, length) : 0;
}

// Gives -1 and leaves the state unwritten when no frame has been played yet, as there is no
// current time to report.
int CPlayGraph::GetPlayState(__SF_PLAY_STATE* state)
{
    __SF_FRAME_INFO frame;
    if (state == nullptr || m_playMethod.GetLastFrameInfo(frame) != 1) return -1;
    state->nCurTime = CDateTime::ToSecond(frame.nYear, frame.nMonth, frame.nDay, frame.nHour, frame.nMinute,
                                          frame.nSecond);
    state->bPause = m_bPause;
    state->bFinished = m_playMethod.FilePlayFinished();
    state->nStreamOpenMode = m_nStreamOpenMode;
    unsigned int begin = 0, end = 0;
    if (!m_fileSource.GetFileTime(begin, end)) {
        // With no file times known, the range is set to 0 to 1, so that it is not empty.
        state->nBeginTime = 0;
        state->nEndTime = 1;
    } else {
        state->nBeginTime = begin;
        state->nEndTime = end;
        // Frames may carry times later than the end the file states; the end is moved up so the
        // current time stays inside the range.
        if (PlaysFile() && end < state->nCurTime) state->nEndTime = state->nCurTime;
    }
    if (!PlaysFile()) return 1;
    // A file frame dated before the file's begin also gives -1, but here the state has been filled
    // in.
    return state->nCurTime < state->nBeginTime ? -1 : 1;
}

int CPlayGraph::Seek(__SF_DATETIME_INFO* time)
{
    const int result = m_fileSource.SeekStream(time);
    m_playMethod.PlayNextVideoFrames(1);
    return result;
}

}  // namespace qxplay
