#pragma once
// The engine's stdio file wrapper with Windows-style open flags, and the few
// file-system operations the engine needs (directories, deletion, free space).
#include <cstdio>
#include <sys/stat.h>

namespace qxplay {

// Access and creation codes of SFCreateFile.
const unsigned kGenericRead = 0x80000000u;
const unsigned kGenericWrite = 0x40000000u;
const unsigned kCreateAlways = 2, kOpenExisting = 3;

class CSFFile {
public:
    CSFFile();
    ~CSFFile();
    CSFFile(const CSFFile&) = delete;
    CSFFile& operator=(const CSFFile&) = delete;

    // access 0x80000000 read, 0x40000000 write; creation 2 always create.
    // share and attributes have no meaning here. 1 when the stream opened.
    int SFCreateFile(const char* path, unsigned access, unsigned share, unsigned creation, unsigned attributes);
    void CloseFile();
    unsigned ReadFile(void* buffer, unsigned length);
    unsigned WriteFile(const void* data, unsigned length);
    // 1 when every byte written so far has reached the file.
    int Flush();
    // origin 0 start, 1 current, 2 end (offset counts back from the end).
    int SeekFile(unsigned long long offset, int origin);
    // Leaves the position at the end; writes the low 32 bits of the length
    // into second and leaves first as it was.
    int SFGetFileSize(unsigned* first, unsigned* second);
    // 0 while a stream is open, 1 when not.
    int GetFileStatus() const;

    static int SFGetFileStateInfo(const char* path, struct stat* info);  // 0 / -1
    static int SFAccess(const char* path, int mode);                     // 1 / 0
    static int SFCreateDirectory(const char* path);                      // always 1
    static int DestroyDirectory(const char* path);                       // always 1
    static int SFDeleteFile(const char* path);                           // always 1
    static int SFGetCurrentDirectory(int size, char* buffer);            // does nothing, 0
    // Bytes available to the user on the file system holding the path's directory.
    static int SFGetDiskFreeSpace(const char* path, unsigned long long& bytes);

private:
    struct Holder {
        FILE* stream = nullptr;
    };
    Holder* m_pHolder;
};

}  // namespace qxplay
