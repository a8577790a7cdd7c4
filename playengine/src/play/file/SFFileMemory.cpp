// Heap blocks and file-backed shared mappings behind one small interface.
#include "play/file/SFFileMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <new>

namespace qxplay {

namespace {
const unsigned kZeroPiece = 65536;

// Fills the backing file so that every byte of a later mapping exists in it
// (touching a mapped page past the end of a file kills the process).
bool WriteZeros(int fd, unsigned size)
{
    std::unique_ptr<unsigned char[]> zeros(new (std::nothrow) unsigned char[kZeroPiece]());
    if (!zeros) return false;
    while (size > 0) {
        const unsigned piece = size < kZeroPiece ? size : kZeroPiece;
        const ssize_t written = ::write(fd, zeros.get(), piece);
        if (written <= 0) return false;
        size -= static_cast<unsigned>(written);
    }
    return true;
}
}  // namespace

CSFFileMemory::~CSFFileMemory()
{
    DestroyMapping();
    delete m_pRecord;
}

int CSFFileMemory::CreateMapping(unsigned size, char* path, int heap)
{
    if (m_pRecord == nullptr) {
        m_pRecord = new (std::nothrow) MappingRecord;
        if (m_pRecord == nullptr) return 0;
    }
    // A record still holding a file or block is released rather than leaked.
    DestroyMapping();
    m_pRecord->heapMode = heap ? 1 : 0;
    if (heap) return 1;
    if (path == nullptr) return 0;
    const size_t length = std::strlen(path);
    if (length >= sizeof(m_pRecord->path)) return 0;
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return 0;
    std::memcpy(m_pRecord->path, path, length + 1);
    m_pRecord->fd = fd;
    if (!WriteZeros(fd, size)) {
        DestroyMapping();
        return 0;
    }
    return 1;
}

unsigned char* CSFFileMemory::MapViewOfFile(unsigned offset, unsigned length)
{
    if (m_pRecord == nullptr) return nullptr;
    if (!m_pRecord->heapMode) {
        if (m_pRecord->fd < 0 || length == 0) return nullptr;
        void* view = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, m_pRecord->fd, offset);
        return view == MAP_FAILED ? nullptr : static_cast<unsigned char*>(view);
    }
    if (m_pRecord->heapBlock) return m_pRecord->heapBlock;
    if (length == 0) return nullptr;
    m_pRecord->heapBlock = new (std::nothrow) unsigned char[length];
    if (m_pRecord->heapBlock) m_pRecord->heapSize = length;
    return m_pRecord->heapBlock;
}

void CSFFileMemory::UnmapViewOfFile(unsigned char* address, unsigned length)
{
    if (address && m_pRecord && m_pRecord->fd >= 0) ::munmap(address, length);
}

void CSFFileMemory::DestroyMapping()
{
    if (m_pRecord == nullptr) return;
    if (m_pRecord->fd >= 0) {
        ::close(m_pRecord->fd);
        m_pRecord->fd = -1;
        ::unlink(m_pRecord->path);
        m_pRecord->path[0] = '\0';
    }
    delete[] m_pRecord->heapBlock;
    m_pRecord->heapBlock = nullptr;
    m_pRecord->heapSize = 0;
}

}  // namespace qxplay
