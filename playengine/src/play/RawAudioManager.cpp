/*
 * Builds an index of audio frames, each with its running end time in milliseconds, and uses it for
 * sequential reading, seeking and time queries. PushBack decodes each frame to learn its length
 * and appends it; the seek methods move the read position that ReadOneFrame advances. The index
 * holds only while the stream is purely audio: one frame of another type discards it.
 */
#include "play/RawAudioManager.h"

#include <cstring>
#include <new>

#include "Logger.h"

namespace qxplay {

bool CRawAudioManager::IsAudioFrame(const __SF_AVINDEX_INFO* entry)
{
    return entry != nullptr && entry->stFrameInfo.nFrameType == SF_FRAME_TYPE_AUDIO;
}

bool CRawAudioManager::IsValid(unsigned char frameType)
{
    if (frameType != SF_FRAME_TYPE_AUDIO) m_bRawAudio = false;
    return m_bRawAudio;
}

unsigned int CRawAudioManager::FrameElapseTime(const __SF_AUDIO_DECODE& audio)
{
    // This is bits per second, hence the 8000 (8 bits times 1000 ms): 320 bytes of 8000 Hz 16-bit
    // mono give 20 ms.
    const uint32_t rate = audio.nSampleRate * audio.nChannels * audio.nBitsPerSample;
    return rate == 0 ? 0 : static_cast<uint32_t>(audio.nPCMLen * 8000u / rate);
}

// Needs m_lock held, since it reads the last indexed frame. The stored time is the frame's end: 20
// ms after a frame ending at 500 gives 520.
bool CRawAudioManager::CalcIndexTime(RawAudioFrameInfo& frame)
{
    __SF_FRAME_INFO copy = frame.index.stFrameInfo;
    __SF_AUDIO_DECODE audio;
    std::memset(&audio, 0, sizeof audio);
    if (m_audioDecode.Decode(&copy, &audio) < 0) return false;
    const int32_t before = m_frames.empty() ? 0 : m_frames.back().index.nFrameTime;
    frame.index.nFrameTime = before + static_cast<int32_t>(FrameElapseTime(audio));
    return true;
}

void CRawAudioManager::PushBack(__SF_AVINDEX_INFO* entry)
{
    if (entry == nullptr) return;
    CSFAutoMutexLock lock(m_lock);
    if (!m_bRawAudio) return;
    if (!IsAudioFrame(entry)) {
        // The read position is left alone; the range check in ReadOneFrame makes reads fail on the
        // emptied index.
        m_frames.clear();
        m_frames.shrink_to_fit();
        m_bRawAudio = false;
        return;
    }
    RawAudioFrameInfo frame{*entry};
    if (!CalcIndexTime(frame)) return;
    try {
        m_frames.push_back(frame);
    } catch (const std::bad_alloc&) {
        QXPLAY_LOG(2, "not enough memory");
    }
}

bool CRawAudioManager::ReadOneFrame(__SF_AVINDEX_INFO& entry)
{
    CSFAutoMutexLock lock(m_lock);
    if (m_nReadPos < 0 || static_cast<size_t>(m_nReadPos) >= m_frames.size()) return false;
    entry = m_frames[static_cast<size_t>(m_nReadPos++)].index;
    return true;
}

int CRawAudioManager::GetFrameNum()
{
    CSFAutoMutexLock lock(m_lock);
    return static_cast<int>(m_frames.size());
}

bool CRawAudioManager::SetPositionByFilePos(long long filePos)
{
    CSFAutoMutexLock lock(m_lock);
    size_t i = 0;
    while (i < m_frames.size() && m_frames[i].index.nFileOffset < filePos) ++i;
    // An offset beyond the last frame selects that last frame; with offsets 0, 400 and 800, both
    // 500 and 900 select index 2.
    if (i == m_frames.size() && i > 0) --i;
    m_nReadPos = static_cast<int32_t>(i);
    return true;
}

unsigned int CRawAudioManager::GetTotalTime()
{
    CSFAutoMutexLock lock(m_lock);
    if (!m_bRawAudio || m_frames.empty()) return 0;
    return static_cast<unsigned int>(m_frames.back().index.nFrameTime);
}

unsigned int CRawAudioManager::GetPlayedTime(unsigned int frameID)
{
    CSFAutoMutexLock lock(m_lock);
    if (!m_bRawAudio) return 0;
    for (const RawAudioFrameInfo& frame : m_frames)
        if (static_cast<unsigned int>(frame.index.stFrameInfo.nFrameID) == frameID)
            return static_cast<unsigned int>(frame.index.nFrameTime);
    // An unknown frame ID also yields 0.
    return 0;
}

bool CRawAudioManager::SetPlayedTime(unsigned int ms, IFileSeek* seek)
{
    CSFAutoMutexLock lock(m_lock);
    if (!m_bRawAudio) return false;
    for (size_t i = 0; i < m_frames.size(); ++i) {
        // Picks the first frame ending at or after ms: with ends 20, 40 and 60, 30 selects index
        // 1. Past the end, the position stays put and the call fails.
        if (static_cast<unsigned int>(m_frames[i].index.nFrameTime) >= ms) {
            m_nReadPos = static_cast<int32_t>(i);
            // The callback runs after the position has moved and with m_lock still held.
            if (seek) seek->OnFileSeek();
            return true;
        }
    }
    return false;
}

}  // namespace qxplay
