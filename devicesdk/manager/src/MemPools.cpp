// Pools of ten large receive buffers (playback, pictures) reused without
// being allocated or cleared again (each block is zero when first handed
// out); a new pool joins when every fitting
// block is taken, idle pools beyond ten are dropped on release.
#include <new>

#include <sys/mman.h>

#include "ManagerLog.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/MemPoolCtrl.h"

namespace {

const size_t kMostPools = 10;

int poolIndex(tagAFX_MEMPOOL_TYPE type)
{
    return type == AFX_MEMPOOL_PLAYBACK ? 0 : type == AFX_MEMPOOL_PICTURE ? 1 : -1;
}

// A block straight from the kernel reads as zeros yet takes no memory until
// written, so a pool's ten large blocks cost only what transfers fill. A
// block of no bytes still gets its own address.
size_t mappedLength(int size)
{
    return size > 0 ? static_cast<size_t>(size) : 1;
}

char* allocateBlock(int size)
{
    if (size < 0) return nullptr;
    void* block = ::mmap(nullptr, mappedLength(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : static_cast<char*>(block);
}

void freeBlock(char* block, int size)
{
    if (block) ::munmap(block, mappedLength(size));
}

} // namespace

CMemPool::~CMemPool()
{
    freeBlocks();
}

void CMemPool::freeBlocks()
{
    for (Slot& slot : m_slots) {
        freeBlock(slot.block, slot.size);
        slot = Slot{};
    }
}

bool CMemPool::InitPool(int blockSize)
{
    m_mutex.Lock();
    m_nBlockSize = blockSize;
    bool ok = blockSize >= 0;
    for (Slot& slot : m_slots) {
        if (!ok) break;
        slot.inUse = 0;
        slot.size = blockSize;
        slot.block = allocateBlock(blockSize);
        ok = slot.block != nullptr;
    }
    if (!ok) freeBlocks();
    m_mutex.UnLock();
    return ok;
}

char* CMemPool::GetBlock()
{
    m_mutex.Lock();
    char* block = nullptr;
    for (Slot& slot : m_slots)
        if (slot.block && !slot.inUse) {
            slot.inUse = 1;
            block = slot.block;
            break;
        }
    m_mutex.UnLock();
    return block;
}

bool CMemPool::ReleaseBlock(char* block)
{
    m_mutex.Lock();
    bool mine = false;
    for (Slot& slot : m_slots)
        if (block && slot.block == block) {
            slot.inUse = 0;
            mine = true;
            break;
        }
    m_mutex.UnLock();
    return mine;
}

bool CMemPool::InUse()
{
    m_mutex.Lock();
    bool used = false;
    for (const Slot& slot : m_slots) used = used || slot.inUse;
    m_mutex.UnLock();
    return used;
}

bool CMemPool::UInitPool()
{
    m_mutex.Lock();
    bool used = false;
    for (const Slot& slot : m_slots) used = used || slot.inUse;
    if (!used) freeBlocks();
    m_mutex.UnLock();
    return !used;
}

char* CManager::GetMemBlock(tagAFX_MEMPOOL_TYPE type)
{
    return GetMemBlock(type, type == AFX_MEMPOOL_PLAYBACK ? m_nPlaybackBufSize : m_nPicBufSize);
}

char* CManager::GetMemBlock(tagAFX_MEMPOOL_TYPE type, int size)
{
    const int i = poolIndex(type);
    if (i < 0 || size <= 0) return nullptr;
    m_csPools[i].Lock();
    char* block = nullptr;
    for (CMemPool* pool : m_pools[i])
        if (pool->BlockSize() >= size && (block = pool->GetBlock())) break;
    if (!block) {
        auto* pool = new (std::nothrow) CMemPool;
        if (pool && pool->InitPool(size)) {
            block = pool->GetBlock();
            m_pools[i].push_back(pool);
        } else {
            if (pool)
                MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY), "System Error! Init Mempool Fail!");
            delete pool;
            SetLastError(CLIENT_ERR_NO_MEMORY);
        }
    }
    m_csPools[i].UnLock();
    return block;
}

int CManager::ReleaseBlock(tagAFX_MEMPOOL_TYPE type, char* block)
{
    const int i = poolIndex(type);
    if (i < 0) return 0;
    m_csPools[i].Lock();
    bool taken = false;
    for (CMemPool* pool : m_pools[i])
        if (pool->ReleaseBlock(block)) {
            taken = true;
            break;
        }
    for (auto it = m_pools[i].begin(); it != m_pools[i].end() && m_pools[i].size() > kMostPools;) {
        if ((*it)->UInitPool()) {
            delete *it;
            it = m_pools[i].erase(it);
        } else {
            ++it;
        }
    }
    m_csPools[i].UnLock();
    return taken ? 1 : 0;
}

bool CManager::InitMemPool()
{
    const int sizes[2] = {m_nPlaybackBufSize, m_nPicBufSize};
    for (int i = 0; i < 2; ++i) {
        auto* pool = new (std::nothrow) CMemPool;
        if (!pool) return i == 1;
        if (!pool->InitPool(sizes[i])) {
            delete pool;
            return false;
        }
        m_csPools[i].Lock();
        m_pools[i].push_back(pool);
        m_csPools[i].UnLock();
    }
    return true;
}

void CManager::UnInitMemPool()
{
    for (int i = 0; i < 2; ++i) {
        m_csPools[i].Lock();
        for (CMemPool* pool : m_pools[i]) delete pool;
        m_pools[i].clear();
        m_csPools[i].UnLock();
    }
}

size_t CManager::PoolCount(tagAFX_MEMPOOL_TYPE type)
{
    const int i = poolIndex(type);
    if (i < 0) return 0;
    m_csPools[i].Lock();
    const size_t n = m_pools[i].size();
    m_csPools[i].UnLock();
    return n;
}

char* g_Manager_GetMemBlock(tagAFX_MEMPOOL_TYPE type)
{
    return g_Manager.GetMemBlock(type);
}

char* g_Manager_GetMemBlock(tagAFX_MEMPOOL_TYPE type, int size)
{
    return g_Manager.GetMemBlock(type, size);
}

int g_Manager_ReleaseBlock(tagAFX_MEMPOOL_TYPE type, char* block)
{
    return g_Manager.ReleaseBlock(type, block);
}

namespace {

// The device connection's pooled channel kinds draw on the SDK's pools.
char* takePoolBlock(int poolType, int* blockSize)
{
    NET_PARAM sizes{};
    g_Manager.GetNetParameter(&sizes);
    const int size = poolType == 1 ? sizes.byPlaybackBufSize * 1024 * 1024 : sizes.nPicBufSize;
    char* block = g_Manager_GetMemBlock(static_cast<tagAFX_MEMPOOL_TYPE>(poolType), size);
    if (block) *blockSize = size;
    return block;
}

int givePoolBlock(int poolType, char* block)
{
    return g_Manager_ReleaseBlock(static_cast<tagAFX_MEMPOOL_TYPE>(poolType), block);
}

} // namespace

void RegisterDvrMemPools()
{
    SetDvrMemPoolHooks({&takePoolBlock, &givePoolBlock});
}
