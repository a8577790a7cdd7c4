#pragma once
// The time line of a file that holds nothing but audio frames: every index
// entry is decoded once to learn its duration, so total and played time,
// seeking by time and frame-by-frame reading work without video. The first
// non-audio entry shows the file is not raw audio, and the manager gives up.
#include <cstdint>
#include <atomic>
#include <vector>

#include "FrameInfo.h"
#include "SFPlatform.h"
#include "audio/AudioDecode.h"
#include "play/FileSeek.h"

namespace qxplay {

class CRawAudioManager {
public:
    // An index entry whose nFrameTime is the audio time, in ms from the
    // start of the file, at the end of that frame.
    struct RawAudioFrameInfo {
        __SF_AVINDEX_INFO index;
    };

    CRawAudioManager() = default;
    CRawAudioManager(const CRawAudioManager&) = delete;
    CRawAudioManager& operator=(const CRawAudioManager&) = delete;

    void PushBack(__SF_AVINDEX_INFO* entry);
    static bool IsAudioFrame(const __SF_AVINDEX_INFO* entry);
    bool ReadOneFrame(__SF_AVINDEX_INFO& entry);
    int GetFrameNum();
    bool SetPositionByFilePos(long long filePos);
    unsigned int GetTotalTime();
    unsigned int GetPlayedTime(unsigned int frameID);
    bool SetPlayedTime(unsigned int ms, IFileSeek* seek);
    bool IsValid() const { return m_bRawAudio.load(); }
    bool IsValid(unsigned char frameType);
    static unsigned int FrameElapseTime(const __SF_AUDIO_DECODE& audio);

private:
    bool CalcIndexTime(RawAudioFrameInfo& frame);

    std::vector<RawAudioFrameInfo> m_frames;
    CSFMutex m_lock;
    CAudioDecode m_audioDecode;
    // Cleared by the read thread, read by the graph's time queries.
    std::atomic<bool> m_bRawAudio{true};
    int32_t m_nReadPos = 0;
};

}  // namespace qxplay
