#include "RefFramePool.h"

#include <cstdlib>
#include <cstring>

#include "Logger.h"

namespace qxplay {

namespace {

int RoundUp16(int v)
{
    return (v + 15) & ~15;
}

// Frame buffers are aligned for the decoders' vector loads and stores.
uint8_t* AllocPlane(size_t bytes)
{
    void* p = nullptr;
    if (posix_memalign(&p, 64, bytes) != 0) return nullptr;
    return static_cast<uint8_t*>(p);
}

}  // namespace

CRefFramePool::CRefFramePool()
{
    std::memset(m_frames, 0, sizeof m_frames);
    for (int i = 0; i < FRAME_COUNT; ++i) {
        m_states[i] = DEC_STATE_FREE;
        m_useCounts[i] = 0;
        m_allocWidth[i] = m_allocHeight[i] = 0;
        m_frames[i].pState = &m_states[i];
        m_frames[i].index = i;
    }
}

CRefFramePool::~CRefFramePool()
{
    Destroy();
}

int CRefFramePool::Create()
{
    if (m_bCreated) return -1;
    for (int i = 0; i < FRAME_COUNT; ++i) {
        m_states[i] = DEC_STATE_FREE;
        m_useCounts[i] = 0;
    }
    m_nEnabled = INITIAL_ENABLED;
    m_bCreated = true;
    return 1;
}

int CRefFramePool::Reset(int width, int height)
{
    if (width <= 0 || height <= 0) return -1;
    const int w = RoundUp16(width);
    const int h = RoundUp16(height + 32);
    if (w != m_nWidth || h != m_nHeight) {
        m_nWidth = w;
        m_nHeight = h;
        for (int i = 0; i < FRAME_COUNT; ++i) __atomic_store_n(&m_states[i], DEC_STATE_FREE, __ATOMIC_RELEASE);
    }
    return 1;
}

void CRefFramePool::AddDisplayUse(int index, int delta)
{
    if (index < 0 || index >= FRAME_COUNT) return;
    m_useCounts[index] += delta;
    if (m_useCounts[index] < 0) m_useCounts[index] = 0;
}

DEC_REF_FRAME* CRefFramePool::FindFree(unsigned char* data)
{
    for (int i = 1; i < m_nEnabled; ++i) {
        int32_t state = __atomic_load_n(&m_states[i], __ATOMIC_ACQUIRE);
        if (state == DEC_STATE_RELEASED) {
            state = DEC_STATE_FREE;
            __atomic_store_n(&m_states[i], state, __ATOMIC_RELEASE);
        }
        if (state != DEC_STATE_FREE || m_useCounts[i] != 0) continue;
        if (data != nullptr && m_frames[i].pY == data) continue;
        return &m_frames[i];
    }
    return nullptr;
}

DEC_REF_FRAME* CRefFramePool::GetRefFrame(unsigned char* data, int resize)
{
    if (!m_bCreated) Create();
    DEC_REF_FRAME* frame = FindFree(data);
    // Too few frames that no decoder holds: enable more slots, up to all 26.
    while (frame == nullptr && m_nEnabled < FRAME_COUNT) {
        ++m_nEnabled;
        frame = FindFree(data);
    }
    if (frame == nullptr) return nullptr;
    if (resize == 1 && (m_allocWidth[frame->index] != m_nWidth || m_allocHeight[frame->index] != m_nHeight)) {
        if (!Allocate(frame->index)) {
            QXPLAY_LOG(4, "No enough memory for Decode");
            return nullptr;
        }
    }
    return frame;
}

bool CRefFramePool::Allocate(int slot)
{
    FreeBuffers(slot);
    if (m_nWidth <= 0 || m_nHeight <= 0) return false;
    const int w = m_nWidth;
    const int h = m_nHeight;
    DEC_REF_FRAME& f = m_frames[slot];
    f.pY = AllocPlane(size_t(w + 160) * size_t(h + 160));
    f.pU = AllocPlane(size_t(w / 2 + 80) * size_t(h / 2 + 80));
    f.pV = AllocPlane(size_t(w / 2 + 80) * size_t(h / 2 + 80));
    if (!f.pY || !f.pU || !f.pV) {
        FreeBuffers(slot);
        return false;
    }
    f.nWidthY = w + 32;
    f.nWidthU = f.nWidthV = w / 2 + 32;
    f.nHeightY = h + 32;
    f.nHeightU = f.nHeightV = h / 2 + 32;
    m_allocWidth[slot] = w;
    m_allocHeight[slot] = h;
    return true;
}

void CRefFramePool::FreeBuffers(int slot)
{
    DEC_REF_FRAME& f = m_frames[slot];
    std::free(f.pY);
    std::free(f.pU);
    std::free(f.pV);
    f.pY = f.pU = f.pV = nullptr;
    f.nWidthY = f.nWidthU = f.nWidthV = 0;
    f.nHeightY = f.nHeightU = f.nHeightV = 0;
    m_allocWidth[slot] = m_allocHeight[slot] = 0;
}

void CRefFramePool::Destroy()
{
    for (int i = 0; i < FRAME_COUNT; ++i) FreeBuffers(i);
    m_nWidth = m_nHeight = 0;
    m_bCreated = false;
}

}  // namespace qxplay
