// The matrix module's remote-file operations are carried out by the storage
// family's "FileManager" requests, which this layer cannot see: the family
// registers them when the SDK starts; until then each answers CLIENT_ERR_NOT_SUPPORTED.
// Each returns 0 (or a positive count) or an SDK error code.
#pragma once

#include <cstdio>

class CMatrixFunMdl;
struct tagQX_IN_LIST_REMOTE_FILE;
struct tagQX_OUT_LIST_REMOTE_FILE;
struct tagQX_IN_CREATE_REMOTE_FILE;
struct tagQX_OUT_CREATE_REMOTE_FILE;
struct tagQX_IN_REMOVE_REMOTE_FILES;
struct tagQX_OUT_REMOVE_REMOTE_FILES;
struct tagQX_IN_RENAME_REMOTE_FILE;
struct tagQX_OUT_RENAME_REMOTE_FILE;
struct tagQX_IN_SET_FILEATTRIBUTE;
struct tagQX_OUT_SET_FILEATTRIBUTE;
struct tagQX_IN_DOWNLOAD_REMOTE_FILE;
struct tagQX_OUT_DOWNLOAD_REMOTE_FILE;
struct tagNET_IN_DOWNLOAD_PIECE_FILE;
struct tagNET_OUT_DOWNLOAD_PIECE_FILE;
struct tagQX_IN_UPLOAD_REMOTE_FILE;
struct tagQX_OUT_UPLOAD_REMOTE_FILE;
class afk_device_s;

template <class In, class Out>
using RemoteFileOperation = int (*)(CMatrixFunMdl& module, long login, const In* in, Out* out, int waitMs);

struct RemoteFileOperations {
    RemoteFileOperations();
    RemoteFileOperation<tagQX_IN_LIST_REMOTE_FILE, tagQX_OUT_LIST_REMOTE_FILE> List;
    RemoteFileOperation<tagQX_IN_CREATE_REMOTE_FILE, tagQX_OUT_CREATE_REMOTE_FILE> Create;
    RemoteFileOperation<tagQX_IN_REMOVE_REMOTE_FILES, tagQX_OUT_REMOVE_REMOTE_FILES> Remove;
    RemoteFileOperation<tagQX_IN_RENAME_REMOTE_FILE, tagQX_OUT_RENAME_REMOTE_FILE> Rename;
    RemoteFileOperation<tagQX_IN_SET_FILEATTRIBUTE, tagQX_OUT_SET_FILEATTRIBUTE> SetAttribute;
    RemoteFileOperation<tagQX_IN_DOWNLOAD_REMOTE_FILE, tagQX_OUT_DOWNLOAD_REMOTE_FILE> Download;
    RemoteFileOperation<tagNET_IN_DOWNLOAD_PIECE_FILE, tagNET_OUT_DOWNLOAD_PIECE_FILE> DownloadPiece;
    RemoteFileOperation<tagQX_IN_UPLOAD_REMOTE_FILE, tagQX_OUT_UPLOAD_REMOTE_FILE> Upload;
    // The packet upload of an open local file, from "Begin" to "End".
    int (*UploadWithStatus)(CMatrixFunMdl& module, afk_device_s* device, const tagQX_IN_UPLOAD_REMOTE_FILE& in,
                            FILE* file, int waitMs);
};

void SetRemoteFileOperations(const RemoteFileOperations& operations);
RemoteFileOperations RemoteFileOperationsInUse();
