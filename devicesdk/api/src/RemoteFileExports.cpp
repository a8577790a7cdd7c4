// Files of a device's own file system and the video input capabilities,
// run by the matrix module.
#include "rpc/MatrixFunMdl.h"
#include "manager/RemoteFileTypes.h"

#include "FamilyModules.h"
#include "Modules.h"

namespace {

// One export over a matrix-module operation whose structures the caller
// passes untyped; a login of the outside library goes to its bridge
// operation where the variant serves it.
template <class In, class Out, class BridgeOp>
BOOL remoteFile(const apiframe::Call& call, LLONG login, apiframe::Bridge variant, void* in, void* out, int waitMs,
                int (CMatrixFunMdl::*operation)(long, const In*, Out*, int), BridgeOp bridgeOp)
{
    return family::LoginBool(call, login, variant, bridgeOp, [&]() -> long {
        return (MatrixFunMdl().*operation)(static_cast<long>(login), static_cast<const In*>(in),
                                            static_cast<Out*>(out), waitMs);
    });
}

// The bridge's operation of the same purpose over the caller's records.
template <class In, class Out>
auto onBridge(LLONG login, void* in, void* out, int waitMs,
              int (CAVDuzADEMgr::*operation)(long, const In*, Out*, int))
{
    return [=]() -> long {
        return (g_AVDuzADEMgr.*operation)(static_cast<long>(login), static_cast<const In*>(in),
                                           static_cast<Out*>(out), waitMs);
    };
}

// The same over a login the manager may not know: such a login is handed to
// the bridge's file operation.
template <class In, class Out>
BOOL remoteFileManagerFirst(const apiframe::Call& call, LLONG login, void* in, void* out, int waitMs,
                            int (CMatrixFunMdl::*operation)(long, const In*, Out*, int),
                            int (CAVDuzADEMgr::*bridgeOperation)(long, const In*, Out*, int))
{
    return apiframe::ManagerThenBridge<apiframe::AsBool>(
        call, login, onBridge(login, in, out, waitMs, bridgeOperation), [&]() -> long {
            return (MatrixFunMdl().*operation)(static_cast<long>(login), static_cast<const In*>(in),
                                                static_cast<Out*>(out), waitMs);
        });
}

const char* shown(const char* path) { return path ? path : "null"; }

} // namespace

#define REMOTE_FILE_EXPORT(name, variant, bridgeOp)                                                              \
    CLIENT_SDK_API BOOL CLIENT_##name(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime)            \
    {                                                                                                            \
        API_ENTER("Enter CLIENT_" #name ". [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID, \
                  pInParam, pOutParam, nWaitTime);                                                               \
        return remoteFile(API_CALL("CLIENT_" #name), lLoginID, apiframe::Bridge::variant, pInParam, pOutParam,   \
                          nWaitTime, &CMatrixFunMdl::name, bridgeOp);                                            \
    }

REMOTE_FILE_EXPORT(CreateRemoteFile, None, apiframe::NoBridge{})
REMOTE_FILE_EXPORT(RemoveRemoteFiles, Served,
                   onBridge(lLoginID, pInParam, pOutParam, nWaitTime, &CAVDuzADEMgr::RemoveRemoteFiles))
REMOTE_FILE_EXPORT(RenameRemoteFile, None, apiframe::NoBridge{})
REMOTE_FILE_EXPORT(ListRemoteFile, Served,
                   onBridge(lLoginID, pInParam, pOutParam, nWaitTime, &CAVDuzADEMgr::GetFileList))
REMOTE_FILE_EXPORT(SetFileAttribute, None, apiframe::NoBridge{})

#undef REMOTE_FILE_EXPORT

CLIENT_SDK_API BOOL CLIENT_DownloadPieceFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_DownloadPieceFile lLoginID=%ld pInParam=%p pOutParam=%p nWaitTime=%d", lLoginID, pInParam,
              pOutParam, nWaitTime);
    return remoteFile(API_CALL("CLIENT_DownloadPieceFile"), lLoginID, apiframe::Bridge::None, pInParam, pOutParam,
                      nWaitTime, &CMatrixFunMdl::DownloadPieceFile, apiframe::NoBridge{});
}

CLIENT_SDK_API BOOL CLIENT_GetVideoInCaps(LLONG lLoginID, const tagQX_IN_GET_VIDEO_IN_CAPS* pInParam,
                                          tagQX_OUT_GET_VIDEO_IN_CAPS* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetVideoInCaps. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              static_cast<const void*>(pInParam), static_cast<void*>(pOutParam), nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_GetVideoInCaps"), lLoginID, apiframe::Bridge::None, [&]() -> long {
        return MatrixFunMdl().GetVideoInCaps(static_cast<long>(lLoginID), pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_UploadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_UploadRemoteFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    if (const auto* in = static_cast<const tagQX_IN_UPLOAD_REMOTE_FILE*>(pInParam)) {
        API_ENTER("Enter CLIENT_UploadRemoteFile. [lLoginID=[%ld], dwSize=[%d], pszFileSrc=[%s], pszFileDst=[%s], "
                  "pszFolderDst=[%s], nPacketLen=[%d].]",
                  lLoginID, static_cast<int>(in->dwSize), shown(in->pszFileSrc), shown(in->pszFileDst),
                  shown(in->pszFolderDst), static_cast<int>(in->nPacketLen));
    }
    return remoteFileManagerFirst(API_CALL("CLIENT_UploadRemoteFile"), lLoginID, pInParam, pOutParam, nWaitTime,
                                  &CMatrixFunMdl::UploadRemoteFile, &CAVDuzADEMgr::UploadRemoteFile);
}

CLIENT_SDK_API BOOL CLIENT_DownloadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_DownloadRemoteFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return remoteFileManagerFirst(API_CALL("CLIENT_DownloadRemoteFile"), lLoginID, pInParam, pOutParam, nWaitTime,
                                  &CMatrixFunMdl::DownloadRemoteFile, &CAVDuzADEMgr::DownloadRemoteFile);
}
