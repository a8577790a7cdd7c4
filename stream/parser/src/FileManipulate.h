#pragma once
// The parser's small file interface and the shared owner of file objects.

#include <string>

namespace Velkor {
namespace StreamParser {

enum OPEN_MODE { OPEN_READ = 0, OPEN_WRITE = 1, OPEN_READ_WRITE = 2, OPEN_READ_WRITE_CREATE = 3, OPEN_WRITE_CREATE = 4 };
enum MOVE_MODE { MOVE_BEGIN = 0, MOVE_CURRENT = 1, MOVE_END = 2 };

class IFileManipulate {
public:
    virtual ~IFileManipulate() = default;
    virtual bool OpenFile(const char* path, OPEN_MODE mode) = 0;
    virtual bool CloseFile() = 0;
    virtual bool IsOpen() = 0;
    virtual long long WriteFile(const char* data, long long length) = 0;
    virtual long long ReadFile(void* buffer, long long length) = 0;
    virtual long long GetSize() = 0;
    virtual bool SetPos(long long position, MOVE_MODE from) = 0;
    virtual std::string GetFileName() const = 0;
    // Reads at offset in one call where the file can (a reader that jumps
    // from header to header); the position is then left undefined. The
    // bytes read, fewer at the end of the file.
    virtual long long ReadFileAt(long long offset, void* buffer, long long length)
    {
        return SetPos(offset, MOVE_BEGIN) ? ReadFile(buffer, length) : 0;
    }
};

// One process-wide count per file object; the object is destroyed when its
// count drops to 0.
class CRefCountHelper {
public:
    static void addRef(IFileManipulate* object);
    static void releaseRef(IFileManipulate* object);
};

template <typename T>
class CSPSmartPtr {
public:
    CSPSmartPtr() = default;
    explicit CSPSmartPtr(T* object) : m_object(object)
    {
        if (m_object)
            CRefCountHelper::addRef(m_object);
    }
    CSPSmartPtr(const CSPSmartPtr& other) : CSPSmartPtr(other.m_object) {}
    CSPSmartPtr& operator=(const CSPSmartPtr& other)
    {
        if (m_object != other.m_object) {
            if (other.m_object)
                CRefCountHelper::addRef(other.m_object);
            if (m_object)
                CRefCountHelper::releaseRef(m_object);
            m_object = other.m_object;
        }
        return *this;
    }
    ~CSPSmartPtr()
    {
        if (m_object)
            CRefCountHelper::releaseRef(m_object);
    }

    T* operator->() const { return m_object; }
    T* get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

class CFileFactory {
public:
    static CSPSmartPtr<IFileManipulate> createFileManipObj(const char* path, OPEN_MODE mode);
    // A second reader of the file `file` has open, for a reader that keeps
    // its own position apart from the scan's: the same file even when its
    // name has been moved to another since it was opened (a recording
    // replaced meanwhile); a file object that reads nothing when that cannot
    // be had.
    static CSPSmartPtr<IFileManipulate> openSameFile(const CSPSmartPtr<IFileManipulate>& file);
};

} // namespace StreamParser
} // namespace Velkor
