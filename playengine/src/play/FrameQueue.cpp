#include "play/FrameQueue.h"

#include <iterator>
#include <limits>
#include <new>

#include "Logger.h"

namespace qxplay {

namespace {

bool IsTimeValid(const __SF_FRAME_INFO& f)
{
    return f.nYear != 0 && f.nMonth >= 1 && f.nMonth <= 12 && f.nDay >= 1 && f.nDay <= 31;
}

bool IsVideo(const __SF_AVINDEX_INFO& e) { return e.stFrameInfo.nFrameType == SF_FRAME_TYPE_VIDEO; }

bool IsKey(const __SF_AVINDEX_INFO& e) { return CJudgeFrame::IsKeyFrame(&e.stFrameInfo); }

// Sub-type 19 refers straight to its group's key frame.
bool IsKeyReference(const __SF_AVINDEX_INFO& e) { return IsVideo(e) && e.stFrameInfo.nFrameSubType == 19; }

// A proportional guess into [0, last]; a degenerate scale guesses the start.
int ClampGuess(double guess, int last)
{
    if (!(guess > 0)) return 0;  // also NaN
    if (guess >= last) return last;
    return static_cast<int>(guess);
}

}  // namespace

CFrameQueue::CFrameQueue(IFileSeek* fileSeek)
    : m_pFileSeek(fileSeek),
      m_nReadPos(0),
      m_nSegmentEnd(-1),
      m_nFirstReadFlag(0),
      m_nDirection(SF_PLAY_FORWARD),
      m_nLastKeyPos(-1),
      m_nJumpPos(-1),
      m_nReversePos(-1),
      m_nVideoFrames(0),
      m_nKeyFrames(0),
      m_nVideoTimes(0),
      m_nLastTime(0),
      m_nFirstKeyTime(0)
{
}

CFrameQueue::~CFrameQueue() { Clear(); }

void CFrameQueue::PushBack(__SF_AVINDEX_INFO* entry)
{
    if (entry == nullptr) return;
    CSFAutoMutexLock lock(m_mutex);
    const bool key = IsKey(*entry);
    // The index always begins with a key frame.
    if (m_keyFrameMap.empty() && !key) return;

    if (IsVideo(*entry)) {
        m_nVideoFrames = static_cast<uint32_t>(entry->nVideoFrameNum) + 1;
        m_nVideoTimes = static_cast<uint32_t>(entry->nFrameTime);
    }
    if (IsTimeValid(entry->stFrameInfo)) m_nLastTime = entry->nTime;

    try {
        m_index.push_back(*entry);
    } catch (const std::bad_alloc&) {
        QXPLAY_LOG(2, "ERROR:Unable to allocate memory for FileIndex! Video displayed may be error!\n");
        return;
    }

    if (key) {
        // A key frame without its own date is filed under the last valid second.
        m_keyFrameMap[m_nLastTime] = static_cast<uint32_t>(m_index.size());
        if (m_nFirstKeyTime == 0) m_nFirstKeyTime = m_nLastTime;
        ++m_nKeyFrames;
    }
}

void CFrameQueue::Clear()
{
    CSFAutoMutexLock lock(m_mutex);
    m_index.clear();
    m_keyFrameMap.clear();
    m_nReadPos = 0;
    m_nLastTime = 0;
    m_nFirstKeyTime = 0;
    // Positions into the emptied index would point at the next file's frames.
    m_nSegmentEnd = -1;
    m_nFirstReadFlag = 0;
    m_nLastKeyPos = -1;
    m_nJumpPos = -1;
    m_nReversePos = -1;
}

void CFrameQueue::Reset()
{
    CSFAutoMutexLock lock(m_mutex);
    m_nReadPos = 0;
    m_nSegmentEnd = -1;
    m_nFirstReadFlag = 0;
    m_nDirection = SF_PLAY_FORWARD;
    m_nLastKeyPos = -1;
    m_nJumpPos = -1;
}

__SF_AVINDEX_INFO* CFrameQueue::GetAt(unsigned int i)
{
    CSFAutoMutexLock lock(m_mutex);
    return i < m_index.size() ? &m_index[i] : nullptr;
}

unsigned int CFrameQueue::GetSize()
{
    CSFAutoMutexLock lock(m_mutex);
    return static_cast<unsigned int>(m_index.size());
}

int CFrameQueue::SetDirection(__SF_PLAY_DIRECTION direction)
{
    CSFAutoMutexLock lock(m_mutex);
    m_nDirection = direction;
    return 1;
}

__SF_AVINDEX_INFO* CFrameQueue::Read(int& mode)
{
    CSFAutoMutexLock lock(m_mutex);
    return m_nDirection == SF_PLAY_BACKWARD ? ReverseRead(mode) : ForwordRead(mode);
}

__SF_AVINDEX_INFO* CFrameQueue::ForwordRead(int& mode)
{
    const int p = m_nReadPos;
    if (p < 0 || static_cast<size_t>(p) >= m_index.size()) return nullptr;

    if (m_nSegmentEnd == -1) {
        mode = 0;
    } else if (p < m_nSegmentEnd) {
        mode = 1;
    } else {
        // At the target; past it the target was lost (a direction change not
        // yet followed by its seek), so nothing more is decode-only.
        mode = p == m_nSegmentEnd ? 2 : 0;
        m_nSegmentEnd = -1;
    }

    __SF_AVINDEX_INFO* entry = &m_index[p];
    if (mode == 0 && entry->nFrameMode == SF_FRAME_MODE_EDIT_HIDDEN) mode = SF_FRAME_MODE_EDIT_HIDDEN;
    if (m_nJumpPos == -1) {
        m_nReadPos = p + 1;
    } else {
        m_nReadPos = m_nJumpPos;
        m_nJumpPos = -1;
    }
    return entry;
}

int CFrameQueue::MovePos(int target)
{
    if (target < 0 || static_cast<size_t>(target) >= m_index.size()) return 0;
    int jump = -1;
    for (int i = target; i >= 0; --i) {
        const __SF_AVINDEX_INFO& e = m_index[i];
        if (!IsVideo(e)) continue;
        if (jump == -1 && IsKeyReference(e)) jump = i;
        if (!IsKey(e)) continue;
        if (i == m_nLastKeyPos && jump != -1) {
            // The group read just before began at this key frame, so the
            // decoder still holds it: go straight to the referencing frame.
            m_nReadPos = jump;
            m_nJumpPos = -1;
        } else {
            m_nReadPos = i;
            m_nLastKeyPos = i;
            m_nJumpPos = jump;
        }
        m_nSegmentEnd = target;
        return 1;
    }
    return 0;
}

__SF_AVINDEX_INFO* CFrameQueue::ReverseRead(int& mode)
{
    if (m_nReadPos < 0 || m_nSegmentEnd == -1) return nullptr;
    mode = m_nFirstReadFlag;

    if (m_nReadPos > m_nSegmentEnd && MovePos(m_nReversePos - 1) == 0) {
        // Ran off the start of the file.
        m_nSegmentEnd = -1;
        m_nReadPos = -1;
        return nullptr;
    }
    m_nFirstReadFlag = 0;
    if (static_cast<size_t>(m_nReadPos) >= m_index.size()) return nullptr;

    __SF_AVINDEX_INFO* entry = &m_index[m_nReadPos];
    if (IsVideo(*entry)) {
        if (IsKey(*entry)) {
            if (m_nJumpPos == -1) {
                m_nReversePos = m_nReadPos;
            } else {
                mode = 1;  // only the reference of the sub-type-19 frame jumped to
            }
        } else if (IsKeyReference(*entry)) {
            m_nReversePos = m_nReadPos;
        }
    }

    if (m_nJumpPos == -1) {
        ++m_nReadPos;
    } else {
        m_nReadPos = m_nJumpPos;
        m_nJumpPos = -1;
    }
    return entry;
}

int CFrameQueue::GetProportionalSeekPos(long long value, SEEK_KEY key, int& pos)
{
    const int last = static_cast<int>(m_index.size()) - 1;
    if (value < 0) return 0;

    int guess = 0;
    if (key == SEEK_KEY_FRAMENUM || key == SEEK_KEY_TIME) {
        const uint32_t scale = key == SEEK_KEY_FRAMENUM ? m_nVideoFrames : m_nVideoTimes;
        if (static_cast<unsigned long long>(value) > scale) return 0;
        const float ratio = static_cast<float>(last) * static_cast<float>(value) / static_cast<float>(scale);
        guess = ClampGuess(ratio, last);
    } else {
        int64_t size = 0;
        if (m_pFileSeek == nullptr || m_pFileSeek->GetFileSize(&size) == 0 || size <= 0 || value > size) return 0;
        guess = ClampGuess(static_cast<double>(last) * static_cast<double>(value) / static_cast<double>(size), last);
    }

    // The compared field against the value: frame numbers and times as signed
    // values, file offsets as unsigned ones.
    auto compare = [key, value](const __SF_AVINDEX_INFO& e) {
        if (key == SEEK_KEY_FILEOFFSET) {
            const uint64_t f = static_cast<uint64_t>(e.nFileOffset);
            const uint64_t v = static_cast<uint64_t>(value);
            return f < v ? -1 : f > v ? 1 : 0;
        }
        const long long f = key == SEEK_KEY_FRAMENUM ? e.nVideoFrameNum : e.nFrameTime;
        return f < value ? -1 : f > value ? 1 : 0;
    };
    auto atOrBelow = [&](int i) { return IsVideo(m_index[i]) && compare(m_index[i]) <= 0; };

    int i = guess;
    while (i > 0 && !atOrBelow(i)) --i;
    if (atOrBelow(i)) pos = i;
    for (; i <= last; ++i) {
        if (IsVideo(m_index[i]) && compare(m_index[i]) >= 0) {
            pos = i;
            break;
        }
    }
    return 1;
}

int CFrameQueue::FindKeyFrameAtOrBefore(unsigned int value, unsigned int floor)
{
    auto it = m_keyFrameMap.upper_bound(value);
    if (it == m_keyFrameMap.begin()) return -1;
    --it;
    if (it->first < floor) return -1;
    return static_cast<int>(it->second) - 1;
}

int CFrameQueue::GetAbsTimeSeekPos(long long value, int& pos)
{
    if (value < m_nFirstKeyTime || value > m_nLastTime) return 0;
    const int key = FindKeyFrameAtOrBefore(static_cast<unsigned int>(value), 1);
    if (key < 0) return 0;
    const int size = static_cast<int>(m_index.size());
    for (int i = key; i < size; ++i) {
        const __SF_AVINDEX_INFO& e = m_index[i];
        if (!IsVideo(e) || e.nTime < value) continue;
        pos = i;
        // Backwards the group of the second asked for is the one to play, not
        // the next group that happens to begin at the found frame.
        if (m_nDirection == SF_PLAY_BACKWARD && IsKey(e) && i != key) pos = key;
        return 1;
    }
    return 0;
}

int CFrameQueue::GetSeekPos(long long value, SEEK_KEY key, int& pos)
{
    if (static_cast<int>(m_index.size()) - 1 <= 0) return 0;
    switch (key) {
    case SEEK_KEY_FRAMENUM:
    case SEEK_KEY_TIME:
    case SEEK_KEY_FILEOFFSET: return GetProportionalSeekPos(value, key, pos);
    case SEEK_KEY_ABSTIME: return GetAbsTimeSeekPos(value, pos);
    }
    return 0;
}

int CFrameQueue::SetPosition(long long value, SEEK_KEY key)
{
    CSFAutoMutexLock lock(m_mutex);
    int pos = -1;
    GetSeekPos(value, key, pos);
    // A seek always starts at its group's key frame.
    m_nLastKeyPos = -1;
    if (MovePos(pos) == 0) return 0;
    if (m_nDirection == SF_PLAY_BACKWARD) m_nFirstReadFlag = 2;
    // Called with the lock held: the owner must not wait here for a thread
    // that needs the queue.
    if (m_pFileSeek != nullptr) m_pFileSeek->OnFileSeek();
    return 1;
}

int CFrameQueue::SetPosition(long long offset, __SF_FRAME_INFO& frame, float fraction)
{
    CSFAutoMutexLock lock(m_mutex);
    const int size = static_cast<int>(m_index.size());
    const float guessF = static_cast<float>(size) * fraction;
    if (!(guessF >= 0) || guessF >= static_cast<float>(size)) {
        m_nReadPos = size - 1;
        return 1;
    }
    const int guess = static_cast<int>(guessF);

    auto take = [this](int i) {
        m_nReadPos = i;
        return 1;
    };
    for (int i = guess; i < size && m_index[i].nFileOffset <= offset; ++i) {
        if (m_index[i].nFileOffset == offset) return take(i);
    }
    for (int i = guess; i >= 0 && m_index[i].nFileOffset >= offset; --i) {
        if (m_index[i].nFileOffset == offset) return take(i);
    }

    // Offsets did not match (an index imported for a shifted copy): look for
    // the frame's sequence number among frames of its kind.
    auto sameKind = [&frame](const __SF_AVINDEX_INFO& e) {
        return e.stFrameInfo.nFrameType == frame.nFrameType && e.stFrameInfo.nFrameSubType == frame.nFrameSubType;
    };
    for (int i = guess; i < size; ++i) {
        if (!sameKind(m_index[i])) continue;
        if (m_index[i].stFrameInfo.nFrameID == frame.nFrameID) return take(i);
        if (m_index[i].stFrameInfo.nFrameID > frame.nFrameID) break;
    }
    for (int i = guess; i >= 0; --i) {
        if (!sameKind(m_index[i])) continue;
        if (m_index[i].stFrameInfo.nFrameID == frame.nFrameID) return take(i);
        if (m_index[i].stFrameInfo.nFrameID < frame.nFrameID) break;
    }
    return 0;
}

int CFrameQueue::CheckSeekFlg()
{
    CSFAutoMutexLock lock(m_mutex);
    return m_nSegmentEnd != -1 ? 1 : 0;
}

int CFrameQueue::GetNextFrameType()
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_nReadPos < 0 || static_cast<size_t>(m_nReadPos) >= m_index.size()) return -1;
    return m_index[m_nReadPos].stFrameInfo.nFrameType;
}

int CFrameQueue::KeyFrameForFrame(unsigned int value, unsigned int kind, bool next)
{
    const uint32_t frames = m_nVideoFrames;
    if (frames == 0) return -1;
    unsigned int n = 0;
    if (kind == 1) {
        if (value > frames - 1) return -1;
        n = value;
    } else if (kind == 2) {
        const uint32_t times = m_nVideoTimes;
        if (value > times) return -1;
        // Scaled by the whole seconds of the play length; a file shorter than
        // a second scales by its milliseconds instead of dividing by zero.
        double span = static_cast<double>(times / 1000) * 1000.0;
        if (span == 0) span = times;
        const double scaled = span == 0 ? 0 : static_cast<double>(value) / span * (frames - 1.0);
        n = scaled >= 4294967295.0 ? std::numeric_limits<unsigned int>::max() : static_cast<unsigned int>(scaled);
    } else {
        return -1;
    }

    int before = -1;
    int lastKey = -1;
    unsigned long long usable = 0;  // usable video frames counted so far
    const int size = static_cast<int>(m_index.size());
    for (int i = 0; i < size; ++i) {
        const __SF_AVINDEX_INFO& e = m_index[i];
        if (IsKey(e)) lastKey = i;
        if (!IsVideo(e) || e.stFrameInfo.nFrameValid != 0) continue;
        const unsigned long long count = usable++;
        if (!IsKey(e)) {
            if (!next && count == n) return before;
            continue;
        }
        if (next) {
            if (count > n) return i;
        } else {
            before = i;
            if (count == n) return before;
        }
    }
    return next ? lastKey : -1;
}

int CFrameQueue::GetKeyFramePos(unsigned int value, unsigned int kind, __SF_AVINDEX_INFO& entry)
{
    CSFAutoMutexLock lock(m_mutex);
    const int pos = KeyFrameForFrame(value, kind, false);
    if (pos < 0) return 0;
    entry = m_index[pos];
    return 1;
}

int CFrameQueue::GetNextKeyFramePos(unsigned int value, unsigned int kind, __SF_AVINDEX_INFO& entry)
{
    CSFAutoMutexLock lock(m_mutex);
    const int pos = KeyFrameForFrame(value, kind, true);
    if (pos < 0) return 0;
    entry = m_index[pos];
    return 1;
}

int CFrameQueue::GetKeyFramePosByAbsTime(unsigned int seconds, __SF_AVINDEX_INFO& entry)
{
    CSFAutoMutexLock lock(m_mutex);
    const int pos = FindKeyFrameAtOrBefore(seconds, m_nFirstKeyTime);
    if (pos < 0 || static_cast<size_t>(pos) >= m_index.size()) return 0;
    entry = m_index[pos];
    return 1;
}

int CFrameQueue::GetNextKeyFramePosByAbsTime(unsigned int seconds, __SF_AVINDEX_INFO& entry)
{
    CSFAutoMutexLock lock(m_mutex);
    auto it = m_keyFrameMap.upper_bound(seconds);
    if (it == m_keyFrameMap.begin()) return 0;
    auto found = std::prev(it);
    if (found->first < m_nFirstKeyTime) return 0;
    const uint32_t position = it != m_keyFrameMap.end() ? it->second : found->second;
    if (position == 0 || position > m_index.size()) return 0;
    entry = m_index[position - 1];
    return 1;
}

__SF_AVINDEX_INFO* CFrameQueue::GetIndexInfo(unsigned int seconds)
{
    CSFAutoMutexLock lock(m_mutex);
    if (seconds < m_nFirstKeyTime || seconds > m_nLastTime) return nullptr;
    const int pos = FindKeyFrameAtOrBefore(seconds, 0);
    if (pos < 0 || static_cast<size_t>(pos) >= m_index.size()) return nullptr;
    return &m_index[pos];
}

int CFrameQueue::GetCutFileRange(unsigned int begin, unsigned int end, unsigned long long& offset,
                                 unsigned long long& length)
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_index.empty()) return 0;
    const int size = static_cast<int>(m_index.size());

    int start = FindKeyFrameAtOrBefore(begin, 1);
    if (start < 0) start = 0;

    // Damaged frames the parser could not place carry offset -1: a range
    // never ends on one.
    auto placed = [this](int i) { return m_index[i].nFileOffset >= 0; };
    int stop = FindKeyFrameAtOrBefore(end, 1);
    if (stop < 0) {
        stop = size - 1;
        while (stop > 0 && !placed(stop)) --stop;
    } else {
        for (int i = stop; i < size; ++i) {
            if (placed(i) && m_index[i].nTime >= end) {
                stop = i;
                break;
            }
        }
    }
    if (!placed(start) || !placed(stop)) return 0;

    const unsigned long long first = static_cast<unsigned long long>(m_index[start].nFileOffset);
    const unsigned long long past =
        static_cast<unsigned long long>(m_index[stop].nFileOffset) + m_index[stop].stFrameInfo.nLength;
    // An end before the begin holds no bytes; a wrapped length would claim
    // most of the address space.
    if (past < first) return 0;
    offset = first;
    length = past - first;
    return 1;
}

}  // namespace qxplay
