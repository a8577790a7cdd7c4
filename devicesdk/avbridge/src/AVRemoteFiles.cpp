// Files on a device of the library: an upload of a local file, a download
// into one, a folder's listing and a removal.
#include <cstdio>
#include <memory>
#include <new>

#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/RemoteFileTypes.h"

using namespace avbridge;

namespace {

struct FileCloser {
    void operator()(FILE* file) const { fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The whole of a local file in memory; false when it cannot be opened or
// read whole, or the memory cannot be had.
bool ReadWholeFile(const char* path, std::unique_ptr<char[]>& data, uint64_t& length)
{
    File file(fopen(path, "rbe"));
    if (!file || fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = ftell(file.get());
    if (size < 0 || fseek(file.get(), 0, SEEK_SET) != 0) return false;
    data.reset(new (std::nothrow) char[size > 0 ? size : 1]);
    if (!data) return false;
    length = static_cast<uint64_t>(size);
    return fread(data.get(), 1, static_cast<size_t>(size), file.get()) == static_cast<size_t>(size);
}

AV_DUZADE::tagAV_IN_FileTransfer TransferOf(const char* remoteName)
{
    AV_DUZADE::tagAV_IN_FileTransfer in{};
    in.dwSize = sizeof(in);
    if (remoteName) BoundedCopy(in.szFileName, remoteName, sizeof(in.szFileName));
    return in;
}

} // namespace

int CAVDuzADEMgr::UploadRemoteFile(long lLoginID, const tagQX_IN_UPLOAD_REMOTE_FILE* pInParam,
                                   tagQX_OUT_UPLOAD_REMOTE_FILE* pOutParam, int nWaitTime)
{
    if (!pInParam || !pOutParam || !pInParam->pszFileSrc) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_StartUpLoadFile || !m_AVDuzADEAPI.AV_StopUpLoadFile) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    AV_DUZADE::tagAV_IN_FileTransfer in = TransferOf(pInParam->pszFileDst);
    std::unique_ptr<char[]> data;
    uint64_t length = 0;
    if (!ReadWholeFile(pInParam->pszFileSrc, data, length)) return 0;
    in.pData = data.get();
    in.nDataLen = length;
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    const long handle = m_AVDuzADEAPI.AV_StartUpLoadFile(lLoginID, &in, &out, nWaitTime);
    if (!handle) return 0;
    return m_AVDuzADEAPI.AV_StopUpLoadFile(handle, 0) ? 1 : 0;
}

void CAVDuzADEMgr::DownloadDataCallback(long, const char* data, unsigned int length, long, void* user)
{
    auto* bridge = static_cast<CAVDuzADEMgr*>(user);
    if (!bridge || !data || !length) return;
    QXLockScope writing(bridge->m_csDownloadFile);
    FILE* file = static_cast<FILE*>(bridge->m_pDownloadFile);
    if (file && fwrite(data, 1, length, file) != length) bridge->m_bDownloadFailed = true;
}

int CAVDuzADEMgr::DownloadRemoteFile(long lLoginID, const tagQX_IN_DOWNLOAD_REMOTE_FILE* pInParam,
                                     tagQX_OUT_DOWNLOAD_REMOTE_FILE* pOutParam, int nWaitTime)
{
    if (!pInParam || !pOutParam || !pInParam->pszFileName || !pInParam->pszFileDst)
        return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_StartDownLoadFile || !m_AVDuzADEAPI.AV_StopDownLoadFile)
        return Fail(CLIENT_ERR_NOT_SUPPORTED);
    AV_DUZADE::tagAV_IN_FileTransfer in = TransferOf(pInParam->pszFileName);
    in.cbFileData = DownloadDataCallback;
    in.pUser = this;
    {
        QXLockScope opening(m_csDownloadFile);
        // A download is refused while another one runs.
        if (m_pDownloadFile) return Fail(CLIENT_ERR_BUSY);
        m_pDownloadFile = fopen(pInParam->pszFileDst, "wbe");
        if (!m_pDownloadFile) return 0;
        m_bDownloadFailed = false;
    }
    // The library delivers on its own threads until its stop returns; the
    // file stays open until then so that no chunk is dropped.
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    const long handle = m_AVDuzADEAPI.AV_StartDownLoadFile(lLoginID, &in, &out, nWaitTime);
    const int stopped = handle ? m_AVDuzADEAPI.AV_StopDownLoadFile(handle, 0) : 0;
    if (!stopped) TransmitLastError();
    QXLockScope closing(m_csDownloadFile);
    const bool closed = fclose(static_cast<FILE*>(m_pDownloadFile)) == 0;
    m_pDownloadFile = nullptr;
    return stopped && closed && !m_bDownloadFailed ? 1 : 0;
}

int CAVDuzADEMgr::GetFileList(long lLoginID, const tagQX_IN_LIST_REMOTE_FILE* pInParam,
                              tagQX_OUT_LIST_REMOTE_FILE* pOutParam, int nWaitTime)
{
    if (!m_AVDuzADEAPI.AV_GetFileList) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!pInParam || !pOutParam || pOutParam->nMaxFileCount <= 0 || !pOutParam->pstuFiles)
        return Fail(CLIENT_ERR_INVALID_PARAM);
    AV_DUZADE::tagAV_IN_GetFileList in{};
    in.dwSize = sizeof(in);
    if (pInParam->pszPath) BoundedCopy(in.szPath, pInParam->pszPath, sizeof(tagQX_REMOTE_FILE_INFO::szPath));
    const int capacity = pOutParam->nMaxFileCount;
    std::unique_ptr<AV_DUZADE::tagAV_File_Info[]> files(new (std::nothrow) AV_DUZADE::tagAV_File_Info[capacity]());
    if (!files) return Fail(CLIENT_ERR_NO_MEMORY);
    for (int i = 0; i < capacity; ++i) files[i].dwSize = sizeof(files[i]);
    AV_DUZADE::tagAV_OUT_GetFileList out{};
    out.dwSize = sizeof(out);
    out.pstuFiles = files.get();
    out.nMaxCount = capacity;
    const int result = m_AVDuzADEAPI.AV_GetFileList(lLoginID, &in, &out, nWaitTime);
    pOutParam->nRetFileCount = out.nRetCount;
    if (!result) {
        TransmitLastError();
        return 0;
    }
    // The caller's array is one of the current records, whatever the
    // elements' dwSize say; only their path is written.
    const int filled = out.nRetCount < capacity ? out.nRetCount : capacity;
    for (int i = 0; i < filled; ++i)
        BoundedCopy(pOutParam->pstuFiles[i].szPath, files[i].szPath, sizeof(pOutParam->pstuFiles[i].szPath));
    return 1;
}

int CAVDuzADEMgr::RemoveRemoteFiles(long lLoginID, const tagQX_IN_REMOVE_REMOTE_FILES* pInParam,
                                    tagQX_OUT_REMOVE_REMOTE_FILES*, int nWaitTime)
{
    if (!m_AVDuzADEAPI.AV_RemoveRemoteFiles) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!pInParam) return Fail(CLIENT_ERR_INVALID_PARAM);
    AV_DUZADE::tagAV_IN_RemoveFiles in{};
    in.dwSize = sizeof(in);
    in.ppszFiles = pInParam->ppszFiles;
    in.nFileCount = pInParam->nFileCount;
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    return CallLibrary(m_AVDuzADEAPI.AV_RemoveRemoteFiles, lLoginID, &in, &out, nWaitTime) ? 1 : 0;
}
