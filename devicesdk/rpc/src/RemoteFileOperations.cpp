#include "rpc/RemoteFileOperations.h"

#include <mutex>

#include "manager/ManagerModule.h"
#include "rpc/MatrixFunMdl.h"

namespace {

template <class In, class Out>
int notRegistered(CMatrixFunMdl&, long, const In*, Out*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int noPacketUpload(CMatrixFunMdl&, afk_device_s*, const tagQX_IN_UPLOAD_REMOTE_FILE&, FILE*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

std::mutex g_operationsLock;
RemoteFileOperations& operationsSlot()
{
    static RemoteFileOperations operations;
    return operations;
}

} // namespace

RemoteFileOperations::RemoteFileOperations()
    : List(notRegistered), Create(notRegistered), Remove(notRegistered), Rename(notRegistered),
      SetAttribute(notRegistered), Download(notRegistered), DownloadPiece(notRegistered), Upload(notRegistered),
      UploadWithStatus(noPacketUpload)
{
}

void SetRemoteFileOperations(const RemoteFileOperations& operations)
{
    std::lock_guard<std::mutex> guard(g_operationsLock);
    operationsSlot() = operations;
}

RemoteFileOperations RemoteFileOperationsInUse()
{
    std::lock_guard<std::mutex> guard(g_operationsLock);
    return operationsSlot();
}

int CMatrixFunMdl::ListRemoteFile(long lLoginID, const tagQX_IN_LIST_REMOTE_FILE* pInParam,
                                  tagQX_OUT_LIST_REMOTE_FILE* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().List(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::CreateRemoteFile(long lLoginID, const tagQX_IN_CREATE_REMOTE_FILE* pInParam,
                                    tagQX_OUT_CREATE_REMOTE_FILE* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().Create(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::RemoveRemoteFiles(long lLoginID, const tagQX_IN_REMOVE_REMOTE_FILES* pInParam,
                                     tagQX_OUT_REMOVE_REMOTE_FILES* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().Remove(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::RenameRemoteFile(long lLoginID, const tagQX_IN_RENAME_REMOTE_FILE* pInParam,
                                    tagQX_OUT_RENAME_REMOTE_FILE* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().Rename(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::SetFileAttribute(long lLoginID, const tagQX_IN_SET_FILEATTRIBUTE* pInParam,
                                    tagQX_OUT_SET_FILEATTRIBUTE* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().SetAttribute(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::DownloadRemoteFile(long lLoginID, const tagQX_IN_DOWNLOAD_REMOTE_FILE* pInParam,
                                      tagQX_OUT_DOWNLOAD_REMOTE_FILE* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().Download(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::DownloadPieceFile(long lLoginID, const tagNET_IN_DOWNLOAD_PIECE_FILE* pInParam,
                                     tagNET_OUT_DOWNLOAD_PIECE_FILE* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().DownloadPiece(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::UploadRemoteFile(long lLoginID, const tagQX_IN_UPLOAD_REMOTE_FILE* pInParam,
                                    tagQX_OUT_UPLOAD_REMOTE_FILE* pOutParam, int nWaitTime)
{
    return RemoteFileOperationsInUse().Upload(*this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::UploadRemoteFileWithStatus(afk_device_s* device, const tagQX_IN_UPLOAD_REMOTE_FILE& in,
                                              FILE* file, int nWaitTime)
{
    return RemoteFileOperationsInUse().UploadWithStatus(*this, device, in, file, nWaitTime);
}
