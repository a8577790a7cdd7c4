#include "FileSystemHooks.h"

#include <cstdio>
#include <cstring>

#include "Immortal.h"
#include "Infra/Mutex.h"

namespace Velkor {
namespace Infra {

long long IFileSystem::pread(void* stream, void* buf, size_t len, long long offset)
{
    if (stream == nullptr || (buf == nullptr && len > 0) || offset < 0)
        return -1;
    const long long position = ftell64(stream);
    if (position < 0 || fseek64(stream, offset, SEEK_SET) != 0)
        return -1;
    unsigned char* bytes = static_cast<unsigned char*>(buf);
    size_t total = 0;
    while (total < len) {
        const size_t got = fread(bytes + total, 1, len - total, stream);
        if (got == 0)
            break;
        total += got;
    }
    fseek64(stream, position, SEEK_SET);
    return static_cast<long long>(total);
}

namespace {

// Hooks are usually set at start-up, but a storage adapter may be hooked while
// other threads open files, so the table is read and written under a lock.
class HookTable {
public:
    static HookTable& instance()
    {
        static Detail::Immortal<HookTable> table;
        return table.get();
    }

    void hook(const char* prefix, IFileSystem* fs)
    {
        CGuard guard(m_mutex);
        for (Entry& entry : m_entries) {
            if (entry.prefix[0] != '\0')
                continue;
            std::strncpy(entry.prefix, prefix, sizeof entry.prefix - 1);
            entry.prefix[sizeof entry.prefix - 1] = '\0';
            entry.fs = fs;
            return;
        }
    }

    // A prefix longer than an entry matches the part that was stored.
    void unhook(const char* prefix)
    {
        CGuard guard(m_mutex);
        for (Entry& entry : m_entries) {
            if (entry.prefix[0] != '\0' && std::strncmp(entry.prefix, prefix, sizeof entry.prefix - 1) == 0) {
                entry.prefix[0] = '\0';
                entry.fs = nullptr;
                return;
            }
        }
    }

    IFileSystem* find(const char* path)
    {
        CGuard guard(m_mutex);
        for (const Entry& entry : m_entries) {
            const size_t length = std::strlen(entry.prefix);
            if (length > 0 && std::strncmp(path, entry.prefix, length) == 0)
                return entry.fs;
        }
        return nullptr;
    }

private:
    struct Entry {
        char prefix[256];  // empty: a free entry
        IFileSystem* fs;
    };
    CMutex m_mutex;
    Entry m_entries[31] = {};
};

} // namespace

void hookFileSystem(const char* prefix, IFileSystem* fs)
{
    if (prefix == nullptr || prefix[0] == '\0')
        return;
    if (fs != nullptr)
        HookTable::instance().hook(prefix, fs);
    else
        HookTable::instance().unhook(prefix);
}

namespace Detail {

IFileSystem* _findOpts(const char* path)
{
    IFileSystem* fs = path != nullptr ? HookTable::instance().find(path) : nullptr;
    return fs != nullptr ? fs : FileDefaultOpt::instance();
}

} // namespace Detail
} // namespace Infra
} // namespace Velkor
