// The asynchronous upload of a local file: a begin request, then a worker
// thread that sends the file in chunks (each followed by a progress call)
// and an end request. The record stays listed until its stop.
#include "RemoteFileUpload.h"

#include <cstring>
#include <memory>
#include <new>

#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/ParamConvert.h"

namespace {

const int kChunkWaitMs = 30000;
// Progress travels as 32-bit counts.
const int64_t kLargestFile = 0x7FFFFFFF;

enum UploadStatus { kBegin = 1, kUploading = 2, kEnd = 3 };

template <size_t N>
void copyText(char (&field)[N], const char* text)
{
    strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

unsigned int asyncUploadFileThreadProc(void* argument)
{
    SetCurrentThreadNameEx("ctl-file-upload");
    auto* info = static_cast<st_RemoteFileUpload_Info*>(argument);
    CManager& manager = *info->manager;
    if (info->packetLen == 0) info->packetLen = static_cast<uint64_t>(info->fileSize);
    const size_t chunk = info->packetLen > 0 ? static_cast<size_t>(info->packetLen) : 1;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[chunk]);
    if (!buffer) {
        manager.SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    const char* folder = info->hasFolder ? info->szFolderDst : nullptr;
    const long handle = reinterpret_cast<long>(info);
    while (WaitForSingleObjectEx(info->stopEvent, 0) != 0) {
        if (fseeko(info->file, static_cast<off_t>(info->sent), SEEK_SET) != 0) break;
        const size_t got = fread(buffer.get(), 1, chunk, info->file);
        if (got == 0) break;
        // A refused chunk is reported and counted all the same; the upload goes on.
        const int result = info->sendPart(manager, info->device, info->szFileDst, folder, buffer.get(),
                                          static_cast<int>(got), kUploading, kChunkWaitMs);
        if (result != 0) manager.SetLastError(static_cast<unsigned int>(result));
        info->sent += static_cast<int64_t>(got);
        if (info->cbUploadFile)
            info->cbUploadFile(handle, static_cast<int>(info->fileSize), static_cast<int>(info->sent), info->dwUser);
        if (info->sent == info->fileSize) break;
    }
    const int ended = info->sendPart(manager, info->device, info->szFileDst, folder, nullptr, 0, kEnd, kChunkWaitMs);
    if (ended != 0) manager.SetLastError(static_cast<unsigned int>(ended));
    fclose(info->file);
    info->file = nullptr;
    return 0;
}

} // namespace

long CDevControl::StartUploadRemoteFile(long lLoginID, const void* pInParam, const void* pOutParam,
                                        fUploadFileCallBack cbUploadFile, long dwUser)
{
    auto fail = [this](int code) {
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return 0L;
    };
    const auto* given = static_cast<const UploadRemoteFileInput*>(pInParam);
    const auto* out = static_cast<const UploadRemoteFileOutput*>(pOutParam);
    if (!given || !out || !given->pszFileSrc || !given->pszFileDst)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (given->dwSize == 0 || out->dwSize == 0) return fail(static_cast<int>(CLIENT_ERR_BAD_SIZE));
    NET_PARAM net{};
    m_pManager->GetNetParameter(&net);
    UploadRemoteFileInput in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*given, in)) return fail(static_cast<int>(CLIENT_ERR_BAD_SIZE));
    if (!in.pszFileSrc || !in.pszFileDst) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!m_pManager->IsMethodSupported(lLoginID, "FileManager.uploadFile", net.nGetDevInfoTime, nullptr))
        return fail(static_cast<int>(CLIENT_ERR_NOT_OFFERED));

    std::unique_ptr<st_RemoteFileUpload_Info> info(new (std::nothrow) st_RemoteFileUpload_Info);
    if (!info) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    info->file = fopen(in.pszFileSrc, "rbe");
    if (!info->file) return fail(static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED));
    auto closeFile = [&info] {
        fclose(info->file);
        info->file = nullptr;
    };
    if (fseeko(info->file, 0, SEEK_END) != 0 || (info->fileSize = ftello(info->file)) < 0) {
        closeFile();
        return fail(static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED));
    }
    // The progress callback could not count past it.
    if (info->fileSize > kLargestFile) {
        closeFile();
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    info->device = reinterpret_cast<afk_device_s*>(lLoginID);
    info->cbUploadFile = cbUploadFile;
    info->dwUser = dwUser;
    copyText(info->szFileDst, in.pszFileDst);
    info->hasFolder = in.pszFolderDst != nullptr;
    if (in.pszFolderDst) copyText(info->szFolderDst, in.pszFolderDst);
    info->packetLen = in.nPacketLen;
    info->manager = m_pManager;
    info->sendPart = m_seams.UploadFilePart;

    // The begin request names the caller's whole texts.
    const int begun = info->sendPart(*m_pManager, info->device, in.pszFileDst, in.pszFolderDst, nullptr, 0, kBegin,
                                     net.nGetDevInfoTime);
    if (begun != 0) {
        closeFile();
        return fail(begun);
    }
    unsigned int id = 0;
    if (CreateEventEx(info->stopEvent, 1, 0) < 0) {
        closeFile();
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    if (CreateThreadEx(info->thread, 0, &asyncUploadFileThreadProc, info.get(), 0, &id) != 0) {
        CloseEventEx(info->stopEvent);
        closeFile();
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    st_RemoteFileUpload_Info* record = info.release();
    m_lstUploadRemoteFile.lock.Lock();
    m_lstUploadRemoteFile.items.push_back(record);
    m_lstUploadRemoteFile.lock.UnLock();
    return reinterpret_cast<long>(record);
}

void CDevControl::releaseRemoteUpload(st_RemoteFileUpload_Info* info)
{
    // The thread ends before the next chunk; it is joined, never killed.
    SetEventEx(info->stopEvent);
    WaitForSingleObjectEx(info->thread, 0xFFFFFFFFu);
    CloseThreadEx(info->thread);
    CloseEventEx(info->stopEvent);
    if (info->file) fclose(info->file);
    delete info;
}

int CDevControl::StopUploadRemoteFile(long lUploadHandle)
{
    m_lstUploadRemoteFile.lock.Lock();
    st_RemoteFileUpload_Info* found = nullptr;
    for (auto it = m_lstUploadRemoteFile.items.begin(); it != m_lstUploadRemoteFile.items.end(); ++it) {
        if (reinterpret_cast<long>(*it) != lUploadHandle) continue;
        found = *it;
        m_lstUploadRemoteFile.items.erase(it);
        break;
    }
    m_lstUploadRemoteFile.lock.UnLock();
    if (!found) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    releaseRemoteUpload(found);
    return 0;
}
