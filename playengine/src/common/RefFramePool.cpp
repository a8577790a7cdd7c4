#include "RefFramePool.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "Logger.h"

namespace qxplay {

namespace {

int RoundUp16(int v)
{
    return (v + 15) & ~15;
}

// Buffers are 64-byte aligned for the decoders' vector loads and stores. The
// heap address is kept in the 8 bytes before the returned address and the
// requested size in the 4 bytes before those.
enum { ALIGNMENT = 64, HEADER = 12 };

uint8_t* AlignedAlloc(size_t bytes)
{
    uint8_t* raw = static_cast<uint8_t*>(std::malloc(bytes + ALIGNMENT - 1 + HEADER));
    if (raw == nullptr) return nullptr;
    uintptr_t at = (reinterpret_cast<uintptr_t>(raw) + HEADER + ALIGNMENT - 1) & ~uintptr_t(ALIGNMENT - 1);
    uint8_t* aligned = reinterpret_cast<uint8_t*>(at);
    const uint32_t size32 = static_cast<uint32_t>(bytes);
    std::memcpy(aligned - 8, &raw, sizeof raw);
    std::memcpy(aligned - 12, &size32, sizeof size32);
    return aligned;
}

void AlignedFree(uint8_t* aligned)
{
    if (aligned == nullptr) return;
    uint8_t* raw = nullptr;
    std::memcpy(&raw, aligned - 8, sizeof raw);
    std::free(raw);
}

}  // namespace

CRefFramePool::CRefFramePool()
{
    std::memset(m_records, 0, sizeof m_records);
    for (int i = 0; i < FRAME_COUNT; ++i) {
        m_states[i] = DEC_STATE_FREE;
        m_nUsed[i] = 0;
        m_records[i].pState = &m_states[i];
        m_records[i].index = i;
    }
}

CRefFramePool::~CRefFramePool()
{
    Destroy();
}

int CRefFramePool::Create()
{
    if (m_nRecordsInUse != 0) return -1;
    m_nRecordsInUse = INITIAL_IN_USE;
    m_nRecordLimit = FRAME_COUNT;
    m_nFrameWidth = m_nFrameHeight = 0;
    for (int i = 0; i < FRAME_COUNT; ++i) {
        FreeBuffer(m_records[i]);
        m_states[i] = DEC_STATE_FREE;
        m_records[i].pState = &m_states[i];
        m_records[i].index = i;
        m_nUsed[i] = 0;
    }
    return 1;
}

int CRefFramePool::Reset(int width, int height)
{
    if (!PictureFits(width, height)) return -1;
    const int w = RoundUp16(width);
    const int h = RoundUp16(height + 32);
    if (w != m_nFrameWidth || h != m_nFrameHeight) {
        for (int i = 0; i < m_nRecordsInUse; ++i) __atomic_store_n(&m_states[i], DEC_STATE_FREE, __ATOMIC_RELEASE);
    }
    m_nFrameWidth = w;
    m_nFrameHeight = h;
    return 1;
}

int CRefFramePool::MarkBuffer(int index, int mark)
{
    if (index < 1 || index >= m_nRecordsInUse) return -1;
    if (mark != 0) {
        ++m_nUsed[index];
    } else {
        // A count that is already 0 means an unbalanced release by the caller;
        // going negative would lend the buffer while a picture still shows it.
        if (m_nUsed[index] == 0) return -1;
        --m_nUsed[index];
    }
    return 1;
}

DEC_REF_FRAME* CRefFramePool::TakeFree(unsigned char* avoid)
{
    for (int i = 1; i < m_nRecordsInUse; ++i) {
        int32_t state = __atomic_load_n(&m_states[i], __ATOMIC_ACQUIRE);
        if (state == DEC_STATE_RELEASED) {
            state = DEC_STATE_FREE;
            __atomic_store_n(&m_states[i], state, __ATOMIC_RELEASE);
        }
        if (state != DEC_STATE_FREE || m_nUsed[i] != 0) continue;
        if (m_records[i].pY != nullptr && m_records[i].pY == avoid) continue;
        return &m_records[i];
    }
    return nullptr;
}

DEC_REF_FRAME* CRefFramePool::GetRefFrame(unsigned char* avoid, int sized)
{
    if (m_nRecordsInUse == 0) return nullptr;  // not set up, or destroyed
    DEC_REF_FRAME* record = TakeFree(avoid);
    if (record == nullptr) {
        if (sized == 0) {
            // Records beyond the count may own memory; lowering the count
            // would leave it behind, so it is only ever raised.
            if (m_nRecordsInUse < SIZED_FAILURE_IN_USE) m_nRecordsInUse = SIZED_FAILURE_IN_USE;
            return nullptr;
        }
        if (!Grow(avoid)) return nullptr;
        // The record just added is lent at once: a caller that asks only once
        // (the tile decoder) would otherwise drop its frame, and one that asks
        // again would find this very record.
        record = TakeFree(avoid);
        if (record == nullptr) return nullptr;
    }
    if (sized == 0) return record;
    if (record->pY != nullptr && record->nWidthY == m_nFrameWidth + 32 && record->nHeightY == m_nFrameHeight + 32)
        return record;
    if (!MakeBuffer(*record)) {
        QXPLAY_LOG(4, "No enough memory for Decode");
        return nullptr;
    }
    return record;
}

// One more record is taken into service only while fewer records than the
// sync mode needs are out of the decoder's hands: queued pictures then wait
// for the renderer instead of costing another buffer.
bool CRefFramePool::Grow(unsigned char* avoid)
{
    int notHeld = 0;
    for (int i = 1; i < m_nRecordsInUse; ++i)
        if (__atomic_load_n(&m_states[i], __ATOMIC_ACQUIRE) != DEC_STATE_HELD) ++notHeld;
    const int need = (m_nSyncType == 1 || m_bFastPlay.load() ? 12 : 2) + (avoid != nullptr ? 1 : 0);
    if (notHeld >= need || m_nRecordsInUse >= m_nRecordLimit) return false;
    ++m_nRecordsInUse;
    return true;
}

bool CRefFramePool::MakeBuffer(DEC_REF_FRAME& record)
{
    FreeBuffer(record);
    const size_t w = static_cast<size_t>(m_nFrameWidth), h = static_cast<size_t>(m_nFrameHeight);
    const size_t luma = (w + 160) * (h + 160);
    const size_t chroma = (w / 2 + 80) * (h / 2 + 80);
    uint8_t* block = AlignedAlloc(luma + 2 * chroma + 128);
    if (block == nullptr) return false;
    record.pY = block;
    record.pU = block + luma;
    record.pV = block + luma + chroma;
    record.nWidthY = m_nFrameWidth + 32;
    record.nWidthU = record.nWidthV = m_nFrameWidth / 2 + 32;
    record.nHeightY = m_nFrameHeight + 32;
    record.nHeightU = record.nHeightV = m_nFrameHeight / 2 + 32;
    return true;
}

void CRefFramePool::FreeBuffer(DEC_REF_FRAME& record)
{
    AlignedFree(record.pY);
    record.pY = record.pU = record.pV = nullptr;
    record.nWidthY = record.nWidthU = record.nWidthV = 0;
    record.nHeightY = record.nHeightU = record.nHeightV = 0;
}

// Every record is freed, not only those counted in use: none may keep memory
// after the pool is torn down.
void CRefFramePool::Destroy()
{
    for (int i = 0; i < FRAME_COUNT; ++i) FreeBuffer(m_records[i]);
    m_nRecordsInUse = 0;
    m_nFrameWidth = m_nFrameHeight = 0;
}

}  // namespace qxplay
