#pragma once
// Size-class allocator with one cache per reactor thread (no locking) and
// one shared cache (under a lock). Each block carries a 16-byte header with
// its class, so it may be released into any cache.

#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {

class CTsMemory {
public:
    static const int kClasses = 46;
    static const uint32_t kLargest = 229376;

    static void InitStaticVal();
    static void CreateMemPool();
    static void DestroyThreadMemPool();
    static void DestroyMemPool();
    static void* TsMalloc(uint32_t size);
    static void TsFree(void* p);
    static void* Malloc(uint32_t size);
    static void Free(void* p);

    // Class of a request of n bytes (1 .. kLargest); -1 outside the table.
    static int ClassOf(uint32_t n);
    static uint32_t BlockSize(int cls);
    // Inspection for tests: the class index a block was made for (-1 from the system)
    // and how many free blocks of a class the calling thread's cache holds.
    static int BlockClass(const void* p);
    static int ThreadCached(int cls);
};

}  // namespace DudEzevorovu
}  // namespace Velkor
