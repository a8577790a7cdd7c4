// The library's records of files on a device: a transfer either way, a
// folder's listing and a removal.
#pragma once

#include <cstddef>
#include <cstdint>

namespace AV_DUZADE {

// The bytes of a download, delivered in order, chunk by chunk, until the
// download's stop returns.
using fFileData = void (*)(long handle, const char* data, unsigned int length, long reserved, void* user);

// A transfer names the file on the device. An upload hands the library the
// whole local file in memory (pData, nDataLen: the library reads it before
// its stop returns); a download leaves both zero and receives its bytes
// through cbFileData.
struct tagAV_IN_FileTransfer {
    uint32_t dwSize; // 304
    char szFileName[260];
    const char* pData;
    uint64_t nDataLen;
    fFileData cbFileData;
    void* pUser;
    int64_t reserved;
};
static_assert(offsetof(tagAV_IN_FileTransfer, pData) == 264 && offsetof(tagAV_IN_FileTransfer, cbFileData) == 280 &&
                  offsetof(tagAV_IN_FileTransfer, pUser) == 288 && sizeof(tagAV_IN_FileTransfer) == 304,
              "library file transfer");

struct tagAV_IN_GetFileList {
    uint32_t dwSize; // 268
    char szPath[264];
};
static_assert(sizeof(tagAV_IN_GetFileList) == 268, "library listing input");

struct tagAV_File_Info {
    uint32_t dwSize; // 264
    char szPath[260];
};
static_assert(sizeof(tagAV_File_Info) == 264, "library file entry");

struct tagAV_OUT_GetFileList {
    uint32_t dwSize; // 24
    tagAV_File_Info* pstuFiles;
    int nMaxCount;
    int nRetCount;
};
static_assert(offsetof(tagAV_OUT_GetFileList, nMaxCount) == 16 && sizeof(tagAV_OUT_GetFileList) == 24,
              "library listing");

struct tagAV_IN_RemoveFiles {
    uint32_t dwSize; // 24
    const char** ppszFiles;
    int nFileCount;
};
static_assert(offsetof(tagAV_IN_RemoveFiles, nFileCount) == 16 && sizeof(tagAV_IN_RemoveFiles) == 24,
              "library removal");

} // namespace AV_DUZADE
