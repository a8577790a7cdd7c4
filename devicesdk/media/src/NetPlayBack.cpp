#include "media/NetPlayBack.h"

#include <cstring>

#include "Platform/SdkLog.h"
#include "MediaLocked.h"

namespace {

const int kWaterMark = 0;
const int kUserPause = 2;

} // namespace

bool CNetPlayBackBuffer::init(int total, int high, int low, bool (*pause)(bool, void*), void* user, char* block)
{
    Locked guard(m_lock);
    m_iPauseFlag = 0;
    if (total <= 0 || !pause) return false;
    m_nTotalSize = total;
    m_nHigh = high;
    m_nLow = low;
    m_pBlock = block;
    m_nReadPos = 0;
    m_nWritePos = 0;
    m_pfnPause = pause;
    m_pUser = user;
    return true;
}

bool CNetPlayBackBuffer::IsInited()
{
    Locked guard(m_lock);
    return m_pBlock != nullptr;
}

int CNetPlayBackBuffer::PauseFlags()
{
    Locked guard(m_lock);
    return m_iPauseFlag;
}

void CNetPlayBackBuffer::Compact()
{
    const int held = Held();
    if (m_nReadPos > 0 && held > 0) memmove(m_pBlock, m_pBlock + m_nReadPos, static_cast<size_t>(held));
    m_nWritePos = held;
    m_nReadPos = 0;
}

int CNetPlayBackBuffer::OutputState()
{
    if (!(m_iPauseFlag & 1 << kWaterMark)) {
        if (m_nWritePos >= m_nHigh) Pause(kWaterMark);
        return 0;
    }
    if (Held() > m_nLow) return 0;
    Compact();
    if (m_iPauseFlag & 1 << kWaterMark) Resume(kWaterMark);
    return 1;
}

bool CNetPlayBackBuffer::AddData(const unsigned char* data, int length)
{
    if (!data || length <= 0) return false;
    Locked guard(m_lock);
    // Compared in 64 bits: a length near INT_MAX must not wrap the sum.
    if (static_cast<long long>(m_nWritePos) + length > m_nTotalSize) {
        if (m_nReadPos == 0) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90030002),
                    "ERROR in playback, no space in receive memory, param this:%p, totolsize:%d, internal "
                    "m_nTotalSize:%d",
                    static_cast<void*>(this), static_cast<int>(m_nWritePos + static_cast<long long>(length)),
                    m_nTotalSize);
            OutputState();
            return false;
        }
        Compact();
        if (static_cast<long long>(m_nWritePos) + length >= m_nTotalSize) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90030002),
                    "ERROR in playback, no space in receive memory, param this:%p, datelen:%d, writelen: %d, internal "
                    "m_nTotalSize:%d",
                    static_cast<void*>(this), length, m_nWritePos.load(), m_nTotalSize);
            OutputState();
            return false;
        }
    }
    memcpy(m_pBlock + m_nWritePos, data, static_cast<size_t>(length));
    m_nWritePos += length;
    if (m_nWritePos >= m_nHigh && m_nReadPos > 0) Compact();
    OutputState();
    return true;
}

int CNetPlayBackBuffer::GetData(unsigned char* out, int capacity)
{
    if (!out || capacity <= 0) return 0;
    Locked guard(m_lock);
    const int count = capacity < Held() ? capacity : Held();
    if (count > 0) memcpy(out, m_pBlock + m_nReadPos, static_cast<size_t>(count));
    OutputState();
    return count;
}

void CNetPlayBackBuffer::DecDataLength(int count)
{
    Locked guard(m_lock);
    // Never past what is held, whatever the caller passes.
    if (count > Held()) count = Held();
    if (count > 0) m_nReadPos += count;
    OutputState();
}

void CNetPlayBackBuffer::Reset()
{
    Locked guard(m_lock);
    m_nReadPos = 0;
    m_nWritePos = 0;
    if (m_iPauseFlag & 1 << kWaterMark) Resume(kWaterMark);
    OutputState();
}

void CNetPlayBackBuffer::Pause(PauseResumeID id)
{
    Locked guard(m_lock);
    SDK_LOG(LOG_LEVEL_INFO, 0, "==In==Pause:id=%d, m_iPauseFlag:%d", id, m_iPauseFlag);
    if (m_iPauseFlag == 0 && m_pfnPause) m_pfnPause(true, m_pUser);
    m_iPauseFlag |= 1 << (id & 31);
    SDK_LOG(LOG_LEVEL_INFO, 0, "==Out=Pause:id=%d, m_iPauseFlag:%d", id, m_iPauseFlag);
}

void CNetPlayBackBuffer::Resume(PauseResumeID id)
{
    Locked guard(m_lock);
    SDK_LOG(LOG_LEVEL_INFO, 0, "==In==Resume:id=%d, m_iPauseFlag:%d", id, m_iPauseFlag);
    if (m_iPauseFlag == 0) return;
    m_iPauseFlag &= ~(1 << (id & 31));
    SDK_LOG(LOG_LEVEL_INFO, 0, "==Out=Resume:id=%d, m_iPauseFlag:%d", id, m_iPauseFlag);
    if (m_iPauseFlag == 0 && m_pfnPause) m_pfnPause(false, m_pUser);
}

int CNetPlayBackBuffer::IsPaused(PauseResumeID id)
{
    Locked guard(m_lock);
    return m_iPauseFlag & 1 << (id & 31) ? 1 : 0;
}

void CNetPlayBackBuffer::IsRePause()
{
    Locked guard(m_lock);
    if (Held() < m_nHigh) return;
    SDK_LOG(LOG_LEVEL_INFO, 0, "==In==IsRePause:, m_iPauseFlag:%d", m_iPauseFlag);
    Pause(kWaterMark);
}

void CNetPlayBackBuffer::Pause_SpecialAdapter()
{
    Locked guard(m_lock);
    if (Held() >= m_nHigh) Pause(kWaterMark);
    if ((m_iPauseFlag & 1 << kUserPause) && m_pfnPause) m_pfnPause(true, m_pUser);
}

bool CNetPlayBack::InitBuffer(char* block, int size)
{
    if (m_buffer.IsInited()) return true;
    return m_buffer.init(size, static_cast<int>(size * 4LL / 5), size / 10, &CNetPlayBack::NetPlayBackBufferPlayFunction, this, block);
}

bool CNetPlayBack::NetPlayBackBufferPlayFunction(bool pause, void* user)
{
    auto* owner = static_cast<CNetPlayBack*>(user);
    if (owner && owner->m_hook.pfnPause) owner->m_hook.pfnPause(pause, owner->m_hook.pUser);
    return true;
}
