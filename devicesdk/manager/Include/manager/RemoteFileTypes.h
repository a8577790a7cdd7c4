// The caller's records of the device's "FileManager" service: listing,
// creating, removing and renaming remote files, setting an attribute, and
// moving a file's contents either way.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

struct tagQX_IN_LIST_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszPath;
    int bFileNameOnly;
    // 0 no condition, 1 voice files; any other value is invalid.
    int emCondition;
};

struct tagQX_REMOTE_FILE_INFO {
    uint32_t dwSize;
    int bDirectory;
    char szPath[260];
    NET_TIME stuCreateTime;
    NET_TIME stuModifyTime;
    int64_t nFileSize;
    char szFileType[64];
};
static_assert(sizeof(tagQX_REMOTE_FILE_INFO) == 392, "caller layout");

struct tagQX_OUT_LIST_REMOTE_FILE {
    uint32_t dwSize;
    tagQX_REMOTE_FILE_INFO* pstuFiles;
    int nMaxFileCount;
    int nRetFileCount;
};

struct tagQX_IN_CREATE_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszPath;
    int nReserved;
};

struct tagQX_IN_REMOVE_REMOTE_FILES {
    uint32_t dwSize;
    const char** ppszFiles;
    int nFileCount;
};

struct tagQX_IN_RENAME_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszOldName;
    const char* pszNewName;
};

// 1 marks the file; other values send an empty action.
enum tagNET_SET_FILEATTR_ACTION { NET_SET_FILEATTR_ACTION_UNKNOWN = 0, NET_SET_FILEATTR_ACTION_MARK = 1 };

struct tagQX_IN_SET_FILEATTRIBUTE {
    uint32_t dwSize;
    uint32_t nDisk;
    uint32_t nPartition;
    uint32_t nCluster;
    int emAction;
    char szValue[64];
};

struct QX_FILE_DOWNLOAD {
    const char* szRemoteFile;
    const char* szLocalFile;
};

struct tagNET_IN_DOWNLOAD_PIECE_FILE {
    uint32_t dwSize;
    char szFileName[260];
    uint32_t nOffset;
    uint32_t nNeedLength;
};

struct tagNET_OUT_DOWNLOAD_PIECE_FILE {
    uint32_t dwSize;
    uint32_t nFileLength;
    uint32_t nPacketLength;
    char* szBuffer;
    uint32_t nBufferLen;
};

struct QX_FILE_UPLOAD {
    const char* szFileName;
    // The bytes of this request: kept, never written into the text.
    const char* pData;
    uint32_t nFileLength;
    // Destination folder; null sends no "Path".
    const char* szPath;
};

// 1 begin, 2 uploading, 3 end; any other value sends no "Status".
enum EM_UPLOAD_STATUS { EM_UPLOAD_STATUS_NONE = 0, EM_UPLOAD_STATUS_BEGIN = 1, EM_UPLOAD_STATUS_UPLOADING = 2,
                        EM_UPLOAD_STATUS_END = 3 };

struct tagQX_IN_DOWNLOAD_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszFileName;
    const char* pszFileDst;
};

struct tagQX_IN_UPLOAD_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszFileSrc;
    const char* pszFileDst;
    // May be null.
    const char* pszFolderDst;
    // 0 sends the whole file in one request.
    uint32_t nPacketLen;
};

// The outputs of these operations carry only their size; nothing reads or
// writes them.
struct tagQX_OUT_CREATE_REMOTE_FILE {
    uint32_t dwSize;
};
struct tagQX_OUT_REMOVE_REMOTE_FILES {
    uint32_t dwSize;
};
struct tagQX_OUT_RENAME_REMOTE_FILE {
    uint32_t dwSize;
};
struct tagQX_OUT_SET_FILEATTRIBUTE {
    uint32_t dwSize;
};
struct tagQX_OUT_DOWNLOAD_REMOTE_FILE {
    uint32_t dwSize;
};
struct tagQX_OUT_UPLOAD_REMOTE_FILE {
    uint32_t dwSize;
};
