#include "play/FIFOMemPool.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace qxplay {

int CSignalFIFOMemPool::Create(unsigned int size)
{
    Destroy();
    m_pBase = new (std::nothrow) unsigned char[size ? size : 1];
    if (m_pBase == nullptr) return 0;
    m_nSize = size;
    Reset();
    return 1;
}

void CSignalFIFOMemPool::Destroy()
{
    delete[] m_pBase;
    m_pBase = m_pHead = m_pTail = nullptr;
    m_nSize = 0;
}

unsigned char* CSignalFIFOMemPool::Alloc(unsigned int n)
{
    if (m_pBase == nullptr || n == 0) return nullptr;
    unsigned char* end = m_pBase + m_nSize;
    unsigned char* block = nullptr;
    if (m_pTail >= m_pHead) {
        if (static_cast<size_t>(end - m_pTail) >= n) block = m_pTail;
        else if (static_cast<size_t>(m_pHead - m_pBase) > n) {
            block = m_pBase;
            m_pWrap = m_pTail;
        }
    } else if (static_cast<size_t>(m_pHead - m_pTail) > n) {
        block = m_pTail;
    }
    if (block) m_pTail = block + n;
    return block;
}

bool CSignalFIFOMemPool::Holds(const unsigned char* p, unsigned int n) const
{
    if (m_pBase == nullptr || n == 0 || p < m_pBase || p + n > m_pBase + m_nSize || IsEmpty()) return false;
    if (m_pHead < m_pTail) return p >= m_pHead && p + n <= m_pTail;
    // Wrapped: the older data runs from the head to the wrap point, the newer
    // from the base to the tail.
    return (p >= m_pHead && p + n <= m_pWrap) || p + n <= m_pTail;
}

int CSignalFIFOMemPool::Free(unsigned char* p, unsigned int n)
{
    if (!Holds(p, n)) return 0;
    if (m_freed.emplace(p, n).second) m_nFreedBytes += n;
    MoveEnds();
    return 1;
}

// The ends pass over the blocks given back next to them.
void CSignalFIFOMemPool::MoveEnds()
{
    for (;;) {
        auto at = m_freed.find(m_pHead);
        if (at != m_freed.end()) {
            m_pHead += at->second;
            m_nFreedBytes -= at->second;
            m_freed.erase(at);
        } else if (m_pTail < m_pHead && m_pHead >= m_pWrap) {
            // The head reached the gap left by the last wrap: the oldest
            // block now starts at the base.
            m_pHead = m_pBase;
        } else {
            break;
        }
    }
    for (;;) {
        auto below = m_freed.lower_bound(m_pTail);
        if (below != m_freed.begin() && std::prev(below)->first + std::prev(below)->second == m_pTail) {
            --below;
            m_pTail = below->first;
            m_nFreedBytes -= below->second;
            m_freed.erase(below);
        } else if (m_pTail == m_pBase && m_pHead > m_pBase && m_pWrap > m_pBase) {
            // Nothing is left after the wrap: the newest block ends at the wrap point.
            m_pTail = m_pWrap;
        } else {
            break;
        }
    }
    // An emptied ring starts again at its base, so later blocks need no wrap.
    if (m_pHead == m_pTail) Reset();
}

size_t CSignalFIFOMemPool::BytesInUse() const
{
    if (IsEmpty()) return 0;
    const size_t span = m_pHead < m_pTail ? size_t(m_pTail - m_pHead)
                                           : size_t(m_pWrap - m_pHead) + size_t(m_pTail - m_pBase);
    return span - m_nFreedBytes;
}

unsigned char* CFIFOMemPool::Alloc(unsigned int n)
{
    for (auto& ring : m_listPools) {
        if (unsigned char* block = ring->Alloc(n)) return block;
    }
    if (n > 0x7FFFFFFFu) return nullptr;
    m_nPoolSize = std::max(m_nPoolSize, 2 * n);
    std::unique_ptr<CSignalFIFOMemPool> ring(new (std::nothrow) CSignalFIFOMemPool);
    if (!ring || !ring->Create(m_nPoolSize)) return nullptr;
    unsigned char* block = ring->Alloc(n);
    try {
        m_listPools.push_back(std::move(ring));
    } catch (...) {
        return nullptr;
    }
    return block;
}

int CFIFOMemPool::Free(unsigned char* block, unsigned int n)
{
    for (auto& ring : m_listPools) {
        if (ring->Free(block, n)) return 1;
    }
    return 0;
}

size_t CFIFOMemPool::BytesInUse() const
{
    size_t bytes = 0;
    for (const auto& ring : m_listPools) bytes += ring->BytesInUse();
    return bytes;
}

size_t CFIFOMemPool::BytesAllocated() const
{
    size_t bytes = 0;
    for (const auto& ring : m_listPools) bytes += ring->Capacity();
    return bytes;
}

bool CFIFOMemPool::ReleaseIfUnused()
{
    if (BytesInUse() != 0) return false;
    m_listPools.clear();
    return true;
}

void CFIFOMemPool::Reset(unsigned int poolSize)
{
    m_nPoolSize = poolSize;
    for (auto& ring : m_listPools) ring->Reset();
}

}  // namespace qxplay
