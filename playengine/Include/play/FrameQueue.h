#pragma once
// The frame index of one recorded file: an entry per frame in file order and
// a map from seconds to key frames. The file source fills it while the file
// parser runs and reads the file by it, forwards frame by frame or backwards
// one key-frame group at a time; every seek of an indexed file becomes a read
// position at a key frame plus a target frame here.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>

#include "FrameInfo.h"
#include "SFPlatform.h"
#include "play/FileSeek.h"

enum SEEK_KEY {
    SEEK_KEY_FRAMENUM = 1,    // video frame number from 0
    SEEK_KEY_TIME = 2,        // milliseconds from the start of the file
    SEEK_KEY_ABSTIME = 3,     // seconds since 1970
    SEEK_KEY_FILEOFFSET = 4,  // byte offset in the file
};

namespace qxplay {

class CFrameQueue {
public:
    explicit CFrameQueue(IFileSeek* fileSeek);
    virtual ~CFrameQueue();
    CFrameQueue(const CFrameQueue&) = delete;
    CFrameQueue& operator=(const CFrameQueue&) = delete;

    // Appends a copy; entries before the first key frame are dropped.
    void PushBack(__SF_AVINDEX_INFO* entry);
    void Clear();
    // Ends reading (back to forward from the start); entries stay.
    void Reset();

    // Entry pointers stay valid until Clear: appending never moves an entry.
    __SF_AVINDEX_INFO* GetAt(unsigned int i);
    unsigned int GetSize();
    unsigned int GetVideoFrames() const { return m_nVideoFrames; }
    unsigned int GetIVideoFrames() const { return m_nKeyFrames; }
    unsigned int GetVideoTimes() const { return m_nVideoTimes; }

    int SetDirection(__SF_PLAY_DIRECTION direction);
    // Next entry in the current direction with its frame mode (0 normal,
    // 1 decode only, 2 the first frame to show after a seek); null at the end.
    __SF_AVINDEX_INFO* Read(int& mode);

    // Seek: 1 when positioned, 0 when not (the reading state then stays).
    int SetPosition(long long value, SEEK_KEY key);
    // Makes the entry of a frame the owner has just read from the file the read
    // position; fraction is the owner's guess of where it lies in the index.
    int SetPosition(long long offset, __SF_FRAME_INFO& frame, float fraction);
    int CheckSeekFlg();
    int GetNextFrameType();

    // kind 1: value is a frame number; kind 2: milliseconds. 1 and a copy of
    // the key frame at or before (the first after) that frame, else 0.
    int GetKeyFramePos(unsigned int value, unsigned int kind, __SF_AVINDEX_INFO& entry);
    int GetNextKeyFramePos(unsigned int value, unsigned int kind, __SF_AVINDEX_INFO& entry);
    int GetKeyFramePosByAbsTime(unsigned int seconds, __SF_AVINDEX_INFO& entry);
    int GetNextKeyFramePosByAbsTime(unsigned int seconds, __SF_AVINDEX_INFO& entry);
    // The key frame for the greatest indexed second not above the value.
    __SF_AVINDEX_INFO* GetIndexInfo(unsigned int seconds);
    // Byte range of the frames dated begin to end (seconds since 1970).
    int GetCutFileRange(unsigned int begin, unsigned int end, unsigned long long& offset,
                        unsigned long long& length);

private:
    // These run with m_mutex held.
    __SF_AVINDEX_INFO* ForwordRead(int& mode);
    __SF_AVINDEX_INFO* ReverseRead(int& mode);
    int MovePos(int target);
    int GetSeekPos(long long value, SEEK_KEY key, int& pos);

    int GetProportionalSeekPos(long long value, SEEK_KEY key, int& pos);
    int GetAbsTimeSeekPos(long long value, int& pos);
    // Position of the key frame for the greatest indexed second in [floor, value],
    // -1 when there is none.
    int FindKeyFrameAtOrBefore(unsigned int value, unsigned int floor);
    // Position of the key frame at or before (next: after) the usable video
    // frame the value names, -1 when there is none.
    int KeyFrameForFrame(unsigned int value, unsigned int kind, bool next);

    std::deque<__SF_AVINDEX_INFO> m_index;
    std::map<uint32_t, uint32_t> m_keyFrameMap;
    CSFMutex m_mutex;
    IFileSeek* m_pFileSeek;
    int32_t m_nReadPos;
    int32_t m_nSegmentEnd;
    int32_t m_nFirstReadFlag;
    __SF_PLAY_DIRECTION m_nDirection;
    int32_t m_nLastKeyPos;
    int32_t m_nJumpPos;
    int32_t m_nReversePos;
    // Read without the lock by the position getters.
    std::atomic<uint32_t> m_nVideoFrames;
    std::atomic<uint32_t> m_nKeyFrames;
    std::atomic<uint32_t> m_nVideoTimes;
    uint32_t m_nLastTime;
    uint32_t m_nFirstKeyTime;
};

}  // namespace qxplay
