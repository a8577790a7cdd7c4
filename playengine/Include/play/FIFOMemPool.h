#pragma once
// A growing pool of ring buffers for bytes that leave in arrival order (frame
// bytes of the stream source, decoded sound of the play method).
#include <list>
#include <memory>

namespace qxplay {

class CSignalFIFOMemPool {
public:
    CSignalFIFOMemPool() = default;
    virtual ~CSignalFIFOMemPool() { Destroy(); }
    CSignalFIFOMemPool(const CSignalFIFOMemPool&) = delete;
    CSignalFIFOMemPool& operator=(const CSignalFIFOMemPool&) = delete;
    virtual int Create(unsigned int size);
    virtual void Destroy();
    unsigned char* Alloc(unsigned int size);
    int Free(unsigned char* block, unsigned int size);
    void Reset() { m_pHead = m_pTail = m_pWrap = m_pBase; }
    bool IsEmpty() const { return m_pHead == m_pTail; }

private:
    unsigned char* m_pBase = nullptr;
    unsigned int m_nSize = 0;
    unsigned char* m_pHead = nullptr;
    unsigned char* m_pTail = nullptr;
    unsigned char* m_pWrap = nullptr;  // end of the data before the last wrap
};

class CFIFOMemPool {
public:
    explicit CFIFOMemPool(unsigned int poolSize) : m_nPoolSize(poolSize) {}
    virtual ~CFIFOMemPool() = default;
    CFIFOMemPool(const CFIFOMemPool&) = delete;
    CFIFOMemPool& operator=(const CFIFOMemPool&) = delete;
    unsigned char* Alloc(unsigned int size);
    int Free(unsigned char* block, unsigned int size);
    void Reset(unsigned int poolSize);
    unsigned int PoolSize() const { return m_nPoolSize; }
    size_t RingCount() const { return m_listPools.size(); }

private:
    unsigned int m_nPoolSize;
    std::list<std::unique_ptr<CSignalFIFOMemPool>> m_listPools;
};

}  // namespace qxplay
