#include "storage/RemoteFileModule.h"

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "Platform/SdkLog.h"
#include "RecordJson.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "rpc/VersionedCopy.h"
#include "storage/FileManagerRequests.h"

namespace {
const int kLogBadParam = static_cast<int>(0x90000001);
const int kLogSizeMismatch = static_cast<int>(0x9000001e);

using recordjson::emptyText;

afk_device_s* deviceOf(long login) { return reinterpret_cast<afk_device_s*>(login); }

// A fresh id on `object`, the request's own arguments, one blocking exchange.
template <class Request, class... Args>
int exchange(CMatrixFunMdl& module, afk_device_s* device, Request& request, unsigned int object, int waitMs,
             const char* binary, unsigned int binaryLength, const Args&... args)
{
    const tagReqPublicParam pub = GetReqPublicParam(reinterpret_cast<long>(device), object, kJsonRpcChannelKind);
    request.SetRequestInfo(pub, args...);
    return module.BlockCommunicate(device, &request, static_cast<int>(pub.nRequestId >> 8), waitMs, 0,
                                   reinterpret_cast<unsigned char*>(const_cast<char*>(binary)), binaryLength, 1);
}

// The caller's versioned input as a full-size local record.
#define COPY_TABLE(type, ...)                                                                                   \
    type local(const type& in)                                                                                  \
    {                                                                                                           \
        static const VersionedMember members[] = {__VA_ARGS__};                                                 \
        type out{};                                                                                             \
        out.dwSize = sizeof out;                                                                                \
        copyVersioned(&in, &out, members);                                                                      \
        return out;                                                                                             \
    }

COPY_TABLE(tagQX_IN_CREATE_REMOTE_FILE, VERSIONED_MEMBER(tagQX_IN_CREATE_REMOTE_FILE, pszPath, false),
           VERSIONED_MEMBER(tagQX_IN_CREATE_REMOTE_FILE, nReserved, false))
COPY_TABLE(tagQX_IN_REMOVE_REMOTE_FILES, VERSIONED_MEMBER(tagQX_IN_REMOVE_REMOTE_FILES, ppszFiles, false),
           VERSIONED_MEMBER(tagQX_IN_REMOVE_REMOTE_FILES, nFileCount, false))
COPY_TABLE(tagQX_IN_RENAME_REMOTE_FILE, VERSIONED_MEMBER(tagQX_IN_RENAME_REMOTE_FILE, pszOldName, false),
           VERSIONED_MEMBER(tagQX_IN_RENAME_REMOTE_FILE, pszNewName, false))
COPY_TABLE(tagQX_IN_SET_FILEATTRIBUTE, VERSIONED_MEMBER(tagQX_IN_SET_FILEATTRIBUTE, nDisk, false),
           VERSIONED_MEMBER(tagQX_IN_SET_FILEATTRIBUTE, nPartition, false),
           VERSIONED_MEMBER(tagQX_IN_SET_FILEATTRIBUTE, nCluster, false),
           VERSIONED_MEMBER(tagQX_IN_SET_FILEATTRIBUTE, emAction, false),
           VERSIONED_MEMBER(tagQX_IN_SET_FILEATTRIBUTE, szValue, true))
COPY_TABLE(tagQX_IN_DOWNLOAD_REMOTE_FILE, VERSIONED_MEMBER(tagQX_IN_DOWNLOAD_REMOTE_FILE, pszFileName, false),
           VERSIONED_MEMBER(tagQX_IN_DOWNLOAD_REMOTE_FILE, pszFileDst, false))
COPY_TABLE(tagQX_IN_UPLOAD_REMOTE_FILE, VERSIONED_MEMBER(tagQX_IN_UPLOAD_REMOTE_FILE, pszFileSrc, false),
           VERSIONED_MEMBER(tagQX_IN_UPLOAD_REMOTE_FILE, pszFileDst, false),
           VERSIONED_MEMBER(tagQX_IN_UPLOAD_REMOTE_FILE, pszFolderDst, false),
           VERSIONED_MEMBER(tagQX_IN_UPLOAD_REMOTE_FILE, nPacketLen, false))
#undef COPY_TABLE

// The common opening of the operations on object 0: a login, an input with
// its size, and the method listed by the device.
template <class In>
int opening(CMatrixFunMdl& module, long login, const In* in, const char* method, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return module.IsMethodSupported(login, method, waitMs) ? 0 : static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int createRemoteFile(CMatrixFunMdl& module, long login, const tagQX_IN_CREATE_REMOTE_FILE* in,
                     tagQX_OUT_CREATE_REMOTE_FILE*, int waitMs)
{
    if (const int refused = opening(module, login, in, "FileManager.createDirectory", waitMs)) return refused;
    const tagQX_IN_CREATE_REMOTE_FILE copy = local(*in);
    if (emptyText(copy.pszPath)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqFileManagerCreate request;
    return exchange(module, deviceOf(login), request, 0, waitMs, nullptr, 0, copy.pszPath);
}

int removeRemoteFiles(CMatrixFunMdl& module, long login, const tagQX_IN_REMOVE_REMOTE_FILES* in,
                      tagQX_OUT_REMOVE_REMOTE_FILES*, int waitMs)
{
    if (const int refused = opening(module, login, in, "FileManager.removeFiles", waitMs)) return refused;
    const tagQX_IN_REMOVE_REMOTE_FILES copy = local(*in);
    if (!copy.ppszFiles || copy.nFileCount <= 0 || !copy.ppszFiles[0])
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // A null name further on ends the list rather than being read.
    int count = 0;
    while (count < copy.nFileCount && copy.ppszFiles[count]) ++count;
    CReqFileManagerRemove request;
    return exchange(module, deviceOf(login), request, 0, waitMs, nullptr, 0,
                    static_cast<const char* const*>(copy.ppszFiles), count);
}

int renameRemoteFile(CMatrixFunMdl& module, long login, const tagQX_IN_RENAME_REMOTE_FILE* in,
                     tagQX_OUT_RENAME_REMOTE_FILE*, int waitMs)
{
    if (const int refused = opening(module, login, in, "FileManager.rename", waitMs)) return refused;
    const tagQX_IN_RENAME_REMOTE_FILE copy = local(*in);
    if (emptyText(copy.pszOldName) || emptyText(copy.pszNewName)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqFileManagerRename request;
    return exchange(module, deviceOf(login), request, 0, waitMs, nullptr, 0, copy.pszOldName, copy.pszNewName);
}

// An operation on a "FileManager" instance: the instance (its failure is the
// answer), the operation, and the destroy whatever the operation gave.
template <class Operation>
int onInstance(CMatrixFunMdl& module, afk_device_s* device, int waitMs, Operation operation)
{
    CReqFileManagerInstance instance;
    const int made = exchange(module, device, instance, 0, waitMs, nullptr, 0);
    if (made != 0) return made;
    const unsigned int object = instance.GetRequestInfo().nObjectId;
    const int result = operation(object);
    CReqFileManagerDestroy destroy;
    exchange(module, device, destroy, object, waitMs, nullptr, 0);
    return result;
}

int setFileAttribute(CMatrixFunMdl& module, long login, const tagQX_IN_SET_FILEATTRIBUTE* in,
                     tagQX_OUT_SET_FILEATTRIBUTE*, int waitMs)
{
    if (const int refused = opening(module, login, in, "FileManager.setAttribute", waitMs)) return refused;
    const tagQX_IN_SET_FILEATTRIBUTE copy = local(*in);
    return onInstance(module, deviceOf(login), waitMs, [&](unsigned int object) {
        CReqFileManagerSetAttribute request;
        return exchange(module, deviceOf(login), request, object, waitMs, nullptr, 0, copy);
    });
}

int downloadRemoteFile(CMatrixFunMdl& module, long login, const tagQX_IN_DOWNLOAD_REMOTE_FILE* in,
                       tagQX_OUT_DOWNLOAD_REMOTE_FILE*, int waitMs)
{
    if (const int refused = opening(module, login, in, "FileManager.downloadFile", waitMs)) return refused;
    const tagQX_IN_DOWNLOAD_REMOTE_FILE copy = local(*in);
    if (emptyText(copy.pszFileName) || emptyText(copy.pszFileDst)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onInstance(module, deviceOf(login), waitMs, [&](unsigned int object) {
        CReqFileManagerDownload request;
        return exchange(module, deviceOf(login), request, object, waitMs, nullptr, 0,
                        QX_FILE_DOWNLOAD{copy.pszFileName, copy.pszFileDst});
    });
}

int uploadWithStatus(CMatrixFunMdl& module, afk_device_s* device, const tagQX_IN_UPLOAD_REMOTE_FILE& in, FILE* file,
                     int waitMs)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!file) return static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED);
    std::vector<char> packet;
    try {
        packet.resize(in.nPacketLen);
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const auto send = [&](EM_UPLOAD_STATUS status, const char* data, uint32_t length) {
        CReqFileManagerUpload request;
        return exchange(module, device, request, 0, waitMs, data, length,
                        QX_FILE_UPLOAD{in.pszFileDst, data, length, in.pszFolderDst}, status);
    };
    int result = send(EM_UPLOAD_STATUS_BEGIN, nullptr, 0);
    while (result >= 0) {
        const size_t read = packet.empty() ? 0 : fread(packet.data(), 1, packet.size(), file);
        if (read == 0) return send(EM_UPLOAD_STATUS_END, nullptr, 0);
        result = send(EM_UPLOAD_STATUS_UPLOADING, packet.data(), static_cast<uint32_t>(read));
    }
    return result;
}

struct FileCloser {
    void operator()(FILE* file) const { fclose(file); }
};

int uploadRemoteFile(CMatrixFunMdl& module, long login, const tagQX_IN_UPLOAD_REMOTE_FILE* in,
                     tagQX_OUT_UPLOAD_REMOTE_FILE*, int waitMs)
{
    if (const int refused = opening(module, login, in, "FileManager.uploadFile", waitMs)) return refused;
    const tagQX_IN_UPLOAD_REMOTE_FILE copy = local(*in);
    if (emptyText(copy.pszFileSrc) || emptyText(copy.pszFileDst)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<FILE, FileCloser> file(fopen(copy.pszFileSrc, "rbe"));
    if (!file) return static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED);
    if (fseek(file.get(), 0, SEEK_END) != 0) return static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED);
    const long size = ftell(file.get());
    if (size < 0 || fseek(file.get(), 0, SEEK_SET) != 0) return static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED);
    if (copy.nPacketLen != 0) return module.UploadRemoteFileWithStatus(deviceOf(login), copy, file.get(), waitMs);

    std::vector<char> bytes;
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    if (!bytes.empty() && fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED);
    file.reset();
    CReqFileManagerUpload request;
    const auto length = static_cast<uint32_t>(bytes.size());
    return exchange(module, deviceOf(login), request, 0, waitMs, bytes.data(), length,
                    QX_FILE_UPLOAD{copy.pszFileDst, bytes.data(), length, nullptr}, EM_UPLOAD_STATUS_NONE);
}

int downloadPieceFile(CMatrixFunMdl& module, long login, const tagNET_IN_DOWNLOAD_PIECE_FILE* in,
                      tagNET_OUT_DOWNLOAD_PIECE_FILE* out, int waitMs)
{
    if (!login || !in || !out) {
        SDK_LOG(0, kLogBadParam, "Invalid param. lLoginID=%d, pInParam=%p,pOutParam=%p", static_cast<int>(login),
                static_cast<const void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (in->dwSize == 0 || out->dwSize == 0 || !out->szBuffer || out->nBufferLen == 0) {
        SDK_LOG(0, kLogBadParam,
                "Invalid param. pInParam->dwSize=%d,pOutParam->dwSize=%d, pOutParam->szBuffer=%p, "
                "pOutParam->nBufferLen=%d",
                static_cast<int>(in->dwSize), static_cast<int>(out->dwSize), static_cast<void*>(out->szBuffer),
                static_cast<int>(out->nBufferLen));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_IN_DOWNLOAD_PIECE_FILE localIn{};
    localIn.dwSize = sizeof localIn;
    tagNET_OUT_DOWNLOAD_PIECE_FILE localOut{};
    localOut.dwSize = sizeof localOut;
    if (!_ParamConvert(*in, localIn) || !_ParamConvert(*out, localOut)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!module.IsMethodSupported(login, "FileManager.downloadPiece", waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);

    CReqFileManagerInstance instance;
    CReqFileManagerDestroy destroy;
    CRpcObject object(login, &g_Manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) {
        SDK_LOG(0, kLogBadParam, "Get instance failed.lLoginID=%d.", static_cast<int>(login));
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    CReqFileManagerDownloadPiece request;
    request.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind), localIn, localOut);
    tagNET_JSON_PRC_BIN_OUT binary{reinterpret_cast<unsigned char*>(localOut.szBuffer), localOut.nBufferLen, 0, 0};
    const int result = g_Manager.JsonRpcCall(deviceOf(login), &request, waitMs, nullptr, 0, &binary, 0);
    if (result < 0) return result;
    localOut.nFileLength = request.Output().nFileLength;
    localOut.nPacketLength = request.Output().nPacketLength;
    // A piece larger than the caller's buffer was never copied into it.
    if (localOut.nPacketLength != binary.nBinLen || binary.nBinLen > localOut.nBufferLen) {
        SDK_LOG(0, kLogBadParam, "response data len error. stuOut.nPacketLength=%d, stBinOut.nBufRet=%d",
                static_cast<int>(localOut.nPacketLength), static_cast<int>(binary.nBinLen));
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    _ParamConvert(localOut, *out);
    return result;
}

int listRemoteFile(CMatrixFunMdl&, long login, const tagQX_IN_LIST_REMOTE_FILE* in, tagQX_OUT_LIST_REMOTE_FILE* out,
                   int waitMs)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_LIST_REMOTE_FILE localIn{};
    localIn.dwSize = sizeof localIn;
    tagQX_OUT_LIST_REMOTE_FILE localOut{};
    localOut.dwSize = sizeof localOut;
    if (!_ParamConvert(*in, localIn) || !_ParamConvert(*out, localOut)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!localOut.pstuFiles || localOut.nMaxFileCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<CReqResRemoteFile> request(GetReqResFileManager(localIn));
    if (!request) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    request->SetRequestInfo({}, localIn);
    request->SetMaxFileCount(localOut.nMaxFileCount);
    const int result = ManagerRequestResponse(*request, login, waitMs, false, nullptr);
    if (result < 0) return result;

    const tagQX_OUT_LIST_REMOTE_FILE& parsed = request->output();
    const uint32_t stride = localOut.pstuFiles[0].dwSize;
    auto* files = reinterpret_cast<char*>(localOut.pstuFiles);
    for (int i = 0; i < parsed.nRetFileCount; ++i) {
        auto* record = reinterpret_cast<tagQX_REMOTE_FILE_INFO*>(files + static_cast<size_t>(i) * stride);
        if (record->dwSize != stride) {
            SDK_LOG(0, kLogSizeMismatch, "dwSize of pstuFiles[%d] not equal to pstuFiles[0], forgot to set dwSize?", i);
            break;
        }
        _ParamConvert(request->Files()[i], *record);
    }
    localOut.nRetFileCount = parsed.nRetFileCount;
    _ParamConvert(localOut, *out);
    return result;
}

} // namespace

void RegisterRemoteFileOperations()
{
    RemoteFileOperations operations;
    operations.List = listRemoteFile;
    operations.Create = createRemoteFile;
    operations.Remove = removeRemoteFiles;
    operations.Rename = renameRemoteFile;
    operations.SetAttribute = setFileAttribute;
    operations.Download = downloadRemoteFile;
    operations.DownloadPiece = downloadPieceFile;
    operations.Upload = uploadRemoteFile;
    operations.UploadWithStatus = uploadWithStatus;
    SetRemoteFileOperations(operations);
}
