#pragma once
// A growing pool of ring buffers for bytes that mostly leave in arrival order
// (frame bytes of the stream source, decoded sound of the play method). A
// block given back out of order waits, marked free, until the ring's oldest
// or newest end reaches it: no block is lost whatever order they come back in.
#include <list>
#include <map>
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
    // 1 when the block lies in this ring's data (given back wherever it
    // lies), 0 when it does not.
    int Free(unsigned char* block, unsigned int size);
    void Reset()
    {
        m_pHead = m_pTail = m_pWrap = m_pBase;
        m_freed.clear();
        m_nFreedBytes = 0;
    }
    bool IsEmpty() const { return m_pHead == m_pTail; }
    unsigned int Capacity() const { return m_nSize; }
    // The bytes of the blocks lent and not given back.
    size_t BytesInUse() const;

private:
    bool Holds(const unsigned char* block, unsigned int size) const;
    void MoveEnds();

    unsigned char* m_pBase = nullptr;
    unsigned int m_nSize = 0;
    unsigned char* m_pHead = nullptr;
    unsigned char* m_pTail = nullptr;
    unsigned char* m_pWrap = nullptr;  // end of the data before the last wrap
    // Blocks given back between the ends, by their start: their sizes.
    std::map<unsigned char*, unsigned int> m_freed;
    size_t m_nFreedBytes = 0;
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
    size_t BytesInUse() const;
    // The bytes of the rings held, in use or not.
    size_t BytesAllocated() const;
    // Gives every ring's memory back when no block is lent; whether it did.
    bool ReleaseIfUnused();

private:
    unsigned int m_nPoolSize;
    std::list<std::unique_ptr<CSignalFIFOMemPool>> m_listPools;
};

}  // namespace qxplay
