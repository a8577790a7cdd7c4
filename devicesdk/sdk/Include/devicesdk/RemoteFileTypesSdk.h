/* Records that the exports of the SDK manager family take or return, with
 * the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_REMOTEFILETYPESSDK_H
#define STROVIN_DEVICESDK_REMOTEFILETYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQX_IN_LIST_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszPath;
    int bFileNameOnly;
    /* 0 no condition, 1 voice files; any other value is invalid. */
    int emCondition;
} tagQX_IN_LIST_REMOTE_FILE;

typedef struct tagQX_REMOTE_FILE_INFO {
    uint32_t dwSize;
    int bDirectory;
    char szPath[260];
    NET_TIME stuCreateTime;
    NET_TIME stuModifyTime;
    int64_t nFileSize;
    char szFileType[64];
} tagQX_REMOTE_FILE_INFO;

typedef struct tagQX_OUT_LIST_REMOTE_FILE {
    uint32_t dwSize;
    tagQX_REMOTE_FILE_INFO* pstuFiles;
    int nMaxFileCount;
    int nRetFileCount;
} tagQX_OUT_LIST_REMOTE_FILE;

typedef struct tagQX_IN_CREATE_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszPath;
    int nReserved;
} tagQX_IN_CREATE_REMOTE_FILE;

typedef struct tagQX_IN_REMOVE_REMOTE_FILES {
    uint32_t dwSize;
    const char** ppszFiles;
    int nFileCount;
} tagQX_IN_REMOVE_REMOTE_FILES;

typedef struct tagQX_IN_RENAME_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszOldName;
    const char* pszNewName;
} tagQX_IN_RENAME_REMOTE_FILE;

typedef struct tagQX_IN_SET_FILEATTRIBUTE {
    uint32_t dwSize;
    uint32_t nDisk;
    uint32_t nPartition;
    uint32_t nCluster;
    int emAction;
    char szValue[64];
} tagQX_IN_SET_FILEATTRIBUTE;

typedef struct tagNET_IN_DOWNLOAD_PIECE_FILE {
    uint32_t dwSize;
    char szFileName[260];
    uint32_t nOffset;
    uint32_t nNeedLength;
} tagNET_IN_DOWNLOAD_PIECE_FILE;

typedef struct tagNET_OUT_DOWNLOAD_PIECE_FILE {
    uint32_t dwSize;
    uint32_t nFileLength;
    uint32_t nPacketLength;
    char* szBuffer;
    uint32_t nBufferLen;
} tagNET_OUT_DOWNLOAD_PIECE_FILE;

typedef struct tagQX_IN_DOWNLOAD_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszFileName;
    const char* pszFileDst;
} tagQX_IN_DOWNLOAD_REMOTE_FILE;

typedef struct tagQX_IN_UPLOAD_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszFileSrc;
    const char* pszFileDst;
    /* May be null. */
    const char* pszFolderDst;
    /* 0 sends the whole file in one request. */
    uint32_t nPacketLen;
} tagQX_IN_UPLOAD_REMOTE_FILE;

/* The outputs of these operations carry only their size; nothing reads or
 * writes them. */
typedef struct tagQX_OUT_CREATE_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_CREATE_REMOTE_FILE;

typedef struct tagQX_OUT_REMOVE_REMOTE_FILES {
    uint32_t dwSize;
} tagQX_OUT_REMOVE_REMOTE_FILES;

typedef struct tagQX_OUT_RENAME_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_RENAME_REMOTE_FILE;

typedef struct tagQX_OUT_SET_FILEATTRIBUTE {
    uint32_t dwSize;
} tagQX_OUT_SET_FILEATTRIBUTE;

typedef struct tagQX_OUT_DOWNLOAD_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_DOWNLOAD_REMOTE_FILE;

typedef struct tagQX_OUT_UPLOAD_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_UPLOAD_REMOTE_FILE;

typedef struct QX_FILE_DOWNLOAD {
    const char* szRemoteFile;
    const char* szLocalFile;
} QX_FILE_DOWNLOAD;

typedef struct QX_FILE_UPLOAD {
    const char* szFileName;
    /* The bytes of this request: kept, never written into the text. */
    const char* pData;
    uint32_t nFileLength;
    /* Destination folder; null sends no "Path". */
    const char* szPath;
} QX_FILE_UPLOAD;

#endif /* STROVIN_DEVICESDK_REMOTEFILETYPESSDK_H */
