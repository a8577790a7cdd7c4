#include "play/FIFOMemPool.h"

#include <algorithm>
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

int CSignalFIFOMemPool::Free(unsigned char* p, unsigned int n)
{
    if (m_pBase == nullptr || p < m_pBase || p + n > m_pBase + m_nSize) return 0;
    if (p == m_pHead) m_pHead = p + n;
    else if (p + n == m_pTail) m_pTail = p;
    else if (p == m_pBase) m_pHead = p + n;
    else if (m_pTail == m_pBase) m_pTail = p;
    else return 0;
    // A head that reached the gap left by the last wrap moves to the base,
    // where the oldest block then starts; the gap is not lost.
    if (m_pTail < m_pHead && m_pHead >= m_pWrap) m_pHead = m_pBase;
    // An emptied ring starts again at its base, so later blocks need no wrap.
    if (m_pHead == m_pTail) Reset();
    return 1;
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

void CFIFOMemPool::Reset(unsigned int poolSize)
{
    m_nPoolSize = poolSize;
    for (auto& ring : m_listPools) ring->Reset();
}

}  // namespace qxplay
