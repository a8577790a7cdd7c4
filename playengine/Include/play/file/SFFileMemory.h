#pragma once
// A block of memory that is either plain heap memory or a shared mapping of a
// backing file (which is filled with zeros first and removed on release).
namespace qxplay {

class CSFFileMemory {
public:
    CSFFileMemory() = default;
    ~CSFFileMemory();
    CSFFileMemory(const CSFFileMemory&) = delete;
    CSFFileMemory& operator=(const CSFFileMemory&) = delete;

    // heap non-zero: heap memory, allocated by the first view. Otherwise a
    // backing file of size zero bytes at path. Call DestroyMapping before
    // creating again.
    int CreateMapping(unsigned size, char* path, int heap);
    // Heap mode hands out the one block whatever offset and length say.
    unsigned char* MapViewOfFile(unsigned offset, unsigned length);
    void UnmapViewOfFile(unsigned char* address, unsigned length);
    void DestroyMapping();
    // Views of a file-backed block start at multiples of this.
    static unsigned GetGranularity() { return 65536; }

private:
    struct MappingRecord {
        int fd = -1;
        unsigned char* heapBlock = nullptr;
        unsigned heapSize = 0;
        int heapMode = 1;
        char path[256] = {};
    };
    MappingRecord* m_pRecord = nullptr;
};

}  // namespace qxplay
