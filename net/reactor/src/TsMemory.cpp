/*
 * Hands out memory blocks by size class and keeps freed ones in lists for reuse, one cache per
 * thread and one shared cache under a mutex. A header in front of each block records its class, so
 * a free needs only the pointer. TsMalloc and TsFree use the calling thread's cache without
 * locking; Malloc and Free use the shared one. CreateMemPool must run in each thread that is to
 * have a cache; without one, blocks come straight from the system.
 */
#include "DudEzevorovu/TsMemory.h"

#include <pthread.h>

#include <cstdlib>
#include <cstring>

#include "Infra/Mutex.h"

namespace Velkor {
namespace DudEzevorovu {

namespace {

// Sits directly before the pointer given to the caller. A cls of -1 marks a block that goes back
// to the system when freed; next is used only while the block is cached.
struct block_header {
    int32_t cls;
    uint32_t size;
    block_header* next;
};
static_assert(sizeof(block_header) == 16, "the block header is 16 bytes");

// One size class: a queue of free blocks, taken at first and returned at last. cached stays at or
// below max_cached.
struct mem_head {
    int16_t max_cached;
    uint16_t cached;
    uint32_t block_size;
    block_header* first;
    block_header* last;
};

mem_head makeHead(uint32_t size, int16_t max) { return mem_head{max, 0, size, nullptr, nullptr}; }

// The order of entries must match the arithmetic in ClassOf: indexes 0-15 hold 8 to 128 bytes,
// 16-20 hold 256 to 8192, 21-34 go up to 65536, 35-44 up to 229376. The last entry has size 0 and
// caches nothing.
struct Template {
    mem_head heads[CTsMemory::kClasses];
    Template() {
        int i = 0;
        for (uint32_t s = 8; s <= 128; s += 8) heads[i++] = makeHead(s, 2048);
        heads[i++] = makeHead(256, 2048);
        heads[i++] = makeHead(512, 2048);
        heads[i++] = makeHead(1500, 4096);
        heads[i++] = makeHead(4096, 2048);
        heads[i++] = makeHead(8192, 2048);
        for (uint32_t s = 12288; s <= 65536; s += 4096) heads[i++] = makeHead(s, 128);
        heads[i++] = makeHead(81920, 128);
        heads[i++] = makeHead(98304, 128);
        for (uint32_t s = 114688; s <= 229376; s += 16384) heads[i++] = makeHead(s, 64);
        heads[i++] = makeHead(0, 0);
    }
};

const Template& memTemplate() {
    static const Template t;
    return t;
}

// Never destroyed: pool threads and handlers may still take it while the
// process exits and its statics go.
Infra::CMutex& poolMutex() {
    static Infra::CMutex* const m = new Infra::CMutex;
    return *m;
}
mem_head* g_shared = nullptr;
pthread_key_t g_key;
pthread_once_t g_keyOnce = PTHREAD_ONCE_INIT;
bool g_keyMade = false;

mem_head* newCache() {
    mem_head* cache = static_cast<mem_head*>(std::malloc(sizeof(mem_head) * CTsMemory::kClasses));
    if (cache) std::memcpy(cache, memTemplate().heads, sizeof(mem_head) * CTsMemory::kClasses);
    return cache;
}

// Serves both the shared cache and, as the key's destructor, the cache of a thread that ends.
// Blocks still in use are not in the lists and stay valid.
void freeCache(void* p) {
    mem_head* cache = static_cast<mem_head*>(p);
    if (cache == nullptr) return;
    for (int i = 0; i < CTsMemory::kClasses; ++i)
        for (block_header* b = cache[i].first; b;) {
            block_header* next = b->next;
            std::free(b);
            b = next;
        }
    std::free(cache);
}

void makeKey() { g_keyMade = pthread_key_create(&g_key, freeCache) == 0; }

mem_head* threadCache() {
    if (!g_keyMade) return nullptr;
    return static_cast<mem_head*>(pthread_getspecific(g_key));
}

void* doMalloc(mem_head* cache, uint32_t n) {
    int cls = CTsMemory::ClassOf(n);
    if (cache == nullptr || cls < 0) {
        block_header* b = static_cast<block_header*>(std::malloc(static_cast<size_t>(n) + sizeof(block_header)));
        if (b == nullptr) return nullptr;
        *b = block_header{-1, n, nullptr};
        return b + 1;
    }
    mem_head& head = cache[cls];
    if (block_header* b = head.first) {
        head.first = b->next;
        if (head.first == nullptr) head.last = nullptr;
        b->next = nullptr;
        --head.cached;
        return b + 1;
    }
    // An empty list is left to the caller, which gets a fresh block from systemBlock; Malloc does
    // that after releasing the mutex.
    return nullptr;
}

void* systemBlock(int cls) {
    uint32_t size = CTsMemory::BlockSize(cls);
    block_header* b = static_cast<block_header*>(std::malloc(static_cast<size_t>(size) + sizeof(block_header)));
    if (b == nullptr) return nullptr;
    *b = block_header{cls, size, nullptr};
    return b + 1;
}

void doFree(mem_head* cache, void* p) {
    block_header* b = static_cast<block_header*>(p) - 1;
    // Uncached blocks and those over the class limit go to the system. The class comes from the
    // header, so a block taken in one thread can be freed into another's cache.
    if (cache == nullptr || b->cls < 0 || b->cls >= CTsMemory::kClasses - 1 ||
        cache[b->cls].cached >= static_cast<uint16_t>(cache[b->cls].max_cached)) {
        std::free(b);
        return;
    }
    mem_head& head = cache[b->cls];
    b->next = nullptr;
    if (head.last)
        head.last->next = b;
    else
        head.first = b;
    head.last = b;
    ++head.cached;
}

}  // namespace

int CTsMemory::ClassOf(uint32_t n) {
    if (n == 0) n = 1;  // a zero-byte request takes the smallest class
    if (n <= 128) return static_cast<int>((n - 1) / 8);
    if (n <= 256) return 16;
    if (n <= 512) return 17;
    if (n <= 1500) return 18;
    // 1501 gives 0 + 19, the 4096 class; 65536 gives 15 + 19 = 34.
    if (n <= 65536) return static_cast<int>((n - 1) / 4096 + 19);
    // 65537 gives 4 + 31 = 35, the 81920 class; 229376 gives 13 + 31 = 44.
    if (n <= kLargest) return static_cast<int>((n - 1) / 16384 + 31);
    return -1;
}

uint32_t CTsMemory::BlockSize(int cls) {
    return cls >= 0 && cls < kClasses ? memTemplate().heads[cls].block_size : 0;
}

void CTsMemory::InitStaticVal() {
    Infra::CGuard guard(poolMutex());
    g_shared = nullptr;
}

void CTsMemory::CreateMemPool() {
    pthread_once(&g_keyOnce, makeKey);
    // A repeated call in the same thread keeps the existing cache.
    if (g_keyMade && pthread_getspecific(g_key) == nullptr) pthread_setspecific(g_key, newCache());
    Infra::CGuard guard(poolMutex());
    if (g_shared == nullptr) g_shared = newCache();
}

void CTsMemory::DestroyThreadMemPool() {}

void CTsMemory::DestroyMemPool() {
    // The key stays: threads of a later start use it again; each ends with its own cache freed.
    Infra::CGuard guard(poolMutex());
    freeCache(g_shared);
    g_shared = nullptr;
}

void* CTsMemory::TsMalloc(uint32_t size) {
    mem_head* cache = threadCache();
    if (void* p = doMalloc(cache, size)) return p;
    int cls = ClassOf(size);
    // For a size beyond the classes, doMalloc has already tried the system, so null here means
    // that it failed.
    return cls < 0 ? nullptr : systemBlock(cls);
}

void CTsMemory::TsFree(void* p) {
    if (p) doFree(threadCache(), p);
}

void* CTsMemory::Malloc(uint32_t size) {
    {
        Infra::CGuard guard(poolMutex());
        if (void* p = doMalloc(g_shared, size)) return p;
        // g_shared has to be read under the lock. In both cases doMalloc went to the system
        // itself, so there is nothing left to try.
        if (g_shared == nullptr || ClassOf(size) < 0) return nullptr;
    }
    return systemBlock(ClassOf(size));
}

void CTsMemory::Free(void* p) {
    if (p == nullptr) return;
    Infra::CGuard guard(poolMutex());
    doFree(g_shared, p);
}

// Reads the header, so p must be a non-null pointer from this allocator.
int CTsMemory::BlockClass(const void* p) { return (static_cast<const block_header*>(p) - 1)->cls; }

int CTsMemory::ThreadCached(int cls) {
    mem_head* cache = threadCache();
    return cache && cls >= 0 && cls < kClasses ? cache[cls].cached : 0;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
