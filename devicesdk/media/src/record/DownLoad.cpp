// Downloads of a device's recordings: one file, or every file of a window
// one after the other, into a local file and/or a data callback, with
// progress reported to a position callback.
#include <cstdio>
#include <cstring>
#include <new>

#include "Platform/SdkLog.h"
#include "RecordInternal.h"
#include "manager/Manager.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrinterface.h"

using namespace recordmdl;

namespace {

const int kDownloadKind = 3;
const int kDownloadSession = 4;
const int kFlushEvery = 40;
const uint32_t kEnded = 0xFFFFFFFF;
const uint32_t kWriteFailed = 0xFFFFFFFE;
const int kToProgramStream = 1;
const int kToMp4 = 3;

// Closes the local output under the file lock: the plain file, or the
// converter (after ending its input when the download is complete).
void closeOutput(st_DownLoad_Info& record, bool complete)
{
    Locked lock(record.csFile);
    if (record.pFile) fclose(record.pFile);
    record.pFile = nullptr;
    if (record.hConverter) {
        if (complete) record.pConverterOps->endInput(record.hConverter);
        record.pConverterOps->close(record.hConverter);
    }
    record.hConverter = nullptr;
}

// Reports progress to whichever position callback the download has.
void report(st_DownLoad_Info& record, long handle, uint32_t done, int index)
{
    if (record.pRecordFiles) {
        if (record.cbTimeDownLoadPos && index >= 0 && index < record.nrflen)
            record.cbTimeDownLoadPos(handle, record.nTotalSize, done, index, record.pRecordFiles[index],
                                     record.dwUserData);
    } else if (record.cbDownLoadPos) {
        record.cbDownLoadPos(handle, record.nTotalSize, done, record.dwUserData);
    }
}

} // namespace

st_DownLoad_Info* CSearchRecordAndPlayBack::findDownload(long handle)
{
    for (st_DownLoad_Info* record : m_lstDownLoad)
        if (reinterpret_cast<long>(record->pChannel) == handle && handle != 0) return record;
    return nullptr;
}

size_t CSearchRecordAndPlayBack::DownloadCount()
{
    Locked lock(m_csDownLoad);
    return m_lstDownLoad.size();
}

int CSearchRecordAndPlayBack::DownLoadRecordFunc(void* channel, unsigned char* data, unsigned int length, void*,
                                                 void* user)
{
    auto* record = static_cast<st_DownLoad_Info*>(user);
    if (!channel || !record) return -1;
    const long handle = reinterpret_cast<long>(channel);
    const int signedLength = static_cast<int>(length);
    if (signedLength > 0 && data) {
        bool failed = false;
        {
            Locked lock(record->csFile);
            if (record->pFile) {
                failed = fwrite(data, length, 1, record->pFile) != 1;
                if (!failed && ++record->nWriteCount % kFlushEvery == 0) fflush(record->pFile);
            } else if (record->hConverter) {
                failed = !record->pConverterOps->input(record->hConverter, data, length);
            }
        }
        if (failed) report(*record, handle, kWriteFailed, record->nCurrentFile);
        if (record->fDownLoadDataCallBack) record->fDownLoadDataCallBack(handle, 0, data, length, record->dwDataUser);
        record->nReceivedBytes += length;
        record->nDownLoadSize = static_cast<uint32_t>(record->nReceivedBytes / 1024);
        report(*record, handle, record->nDownLoadSize, record->nCurrentFile);
        return 1;
    }
    if (signedLength != -1) return 1;
    const int next = ++record->nCurrentFile;
    if (record->pRecordFiles && next < record->nrflen) {
        auto* playback = static_cast<afk_channel_s*>(channel);
        afk_download_channel_param_s param{};
        param.info = record->pRecordFiles[next];
        param.nIsTime = 1;
        playback->set_info(playback, 1, &param);
        return 1;
    }
    closeOutput(*record, true);
    record->nDownLoadSize = kEnded;
    // The end is reported with the last file's index.
    report(*record, handle, kEnded, record->pRecordFiles ? next - 1 : 0);
    return 1;
}

void CSearchRecordAndPlayBack::closeDownload(st_DownLoad_Info* record)
{
    if (afk_channel_s* channel = record->pChannel) {
        afk_device_s* device = channel->get_device ? channel->get_device(channel) : nullptr;
        channel->close(channel);
        CloseSession(*m_pManager, device, record->nConnectID);
    }
    closeOutput(*record, false);
    delete[] record->pRecordFiles;
    delete record;
}

long CSearchRecordAndPlayBack::startDownload(afk_device_s* device, st_DownLoad_Info* record,
                                             afk_download_channel_param_s& param, const char* fileName,
                                             int scType)
{
    auto fail = [&](unsigned int error) {
        closeOutput(*record, false);
        // A failed start leaves no file behind.
        if (fileName) remove(fileName);
        delete[] record->pRecordFiles;
        delete record;
        m_pManager->SetLastError(error);
        return 0L;
    };
    const uint32_t connectId = param.conn.nConnectID;
    auto failAndUndo = [&](unsigned int error) {
        CloseSessionLater(*m_pManager, device, connectId);
        return fail(error);
    };
    const StreamConvertorAPI::Ops* converter = StreamConvertorAPI::Bound();
    if (fileName && converter && (scType == kToProgramStream || scType == kToMp4)) {
        record->pConverterOps = converter;
        record->hConverter = converter->openFile(scType, fileName);
        if (!record->hConverter) return failAndUndo(CLIENT_ERR_FILE_OPEN_FAILED);
    } else if (fileName) {
        record->pFile = fopen(fileName, "wbe");
        if (!record->pFile) return failAndUndo(CLIENT_ERR_FILE_OPEN_FAILED);
        // A one-file download takes its full length at once.
        if (!record->pRecordFiles && record->nTotalSize > 0) {
            if (fseek(record->pFile, static_cast<long>(record->nTotalSize) - 1, SEEK_SET) != 0)
                return failAndUndo(CLIENT_ERR_BUFFER_TOO_SMALL);
            if (fputc(0, record->pFile) == EOF || fflush(record->pFile) != 0 || fseek(record->pFile, 0, SEEK_SET) != 0)
                return failAndUndo(CLIENT_ERR_FILE_OPEN_FAILED);
        }
    }
    record->nConnectID = connectId;
    param.fnCallback = &DownLoadRecordFunc;
    param.pUser = record;
    param.nDownload = 1;
    param.nMode = kDownloadRecord;
    param.nTransaction = static_cast<uint32_t>(m_pManager->GetPacketSequence());
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kDownloadKind, &param, &error);
    if (!channel) return failAndUndo(static_cast<unsigned int>(error));
    Locked lock(m_csDownLoad);
    record->pChannel = channel;
    m_lstDownLoad.push_back(record);
    return reinterpret_cast<long>(channel);
}

long CSearchRecordAndPlayBack::DownloadByRecordFile(long lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                    char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                    long dwUserData, fDataCallBack fDownLoadDataCallBack,
                                                    long dwDataUser, int scType)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!lpRecordFile || (!sSavedFileName && !fDownLoadDataCallBack)) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (lpRecordFile->size == 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    afk_download_channel_param_s param{};
    const int session = OpenSession(*m_pManager, device, static_cast<int>(lpRecordFile->ch), kDownloadSession, param.conn);
    if (session < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(session));
        return 0;
    }
    auto* record = new (std::nothrow) st_DownLoad_Info;
    if (!record) {
        CloseSessionLater(*m_pManager, device, param.conn.nConnectID);
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    record->nChannelID = static_cast<int>(lpRecordFile->ch);
    record->nTotalSize = lpRecordFile->size;
    record->cbDownLoadPos = cbDownLoadPos;
    record->dwUserData = dwUserData;
    record->fDownLoadDataCallBack = fDownLoadDataCallBack;
    record->dwDataUser = dwDataUser;
    param.info = *lpRecordFile;
    param.nIsTime = 0;
    return startDownload(device, record, param, sSavedFileName, scType);
}

long CSearchRecordAndPlayBack::DownloadByTime(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                              NET_TIME* tmEnd, char* sSavedFileName,
                                              fTimeDownLoadPosCallBack cbTimeDownLoadPos, long dwUserData,
                                              fDataCallBack fDownLoadDataCallBack, long dwDataUser, int scType)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!sSavedFileName && !fDownLoadDataCallBack) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (device->type && device->type(device) == 16) {
        m_pManager->SetLastError(CLIENT_ERR_NOT_OFFERED);
        return 0;
    }
    afk_download_channel_param_s param{};
    const int session = OpenSession(*m_pManager, device, nChannelId, kDownloadSession, param.conn);
    if (session < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(session));
        return 0;
    }
    auto undo = [&](unsigned int error) {
        CloseSessionLater(*m_pManager, device, param.conn.nConnectID);
        m_pManager->SetLastError(error);
        return 0L;
    };
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    std::list<NET_RECORDFILE_INFO*> found;
    const int result = Process_QueryRecordfile(device, nChannelId, nRecordFileType, tmStart, tmEnd, nullptr,
                                               net.nSearchRecordTime, 1, found, 1);
    if (result < 0) return undo(static_cast<unsigned int>(result));
    if (found.empty()) return undo(CLIENT_ERR_NO_RECORD_FOUND);
    auto* record = new (std::nothrow) st_DownLoad_Info;
    auto* files = new (std::nothrow) NET_RECORDFILE_INFO[found.size()];
    if (!record || !files) {
        delete record;
        delete[] files;
        for (NET_RECORDFILE_INFO* entry : found) delete entry;
        return undo(CLIENT_ERR_NO_MEMORY);
    }
    int index = 0;
    for (NET_RECORDFILE_INFO* entry : found) {
        files[index++] = *entry;
        record->nTotalSize += entry->size;
        delete entry;
    }
    record->pRecordFiles = files;
    record->nrflen = index;
    record->nChannelID = nChannelId;
    record->stStartTime = *tmStart;
    record->stEndTime = *tmEnd;
    record->cbTimeDownLoadPos = cbTimeDownLoadPos;
    record->dwUserData = dwUserData;
    record->fDownLoadDataCallBack = fDownLoadDataCallBack;
    record->dwDataUser = dwDataUser;
    param.info = files[0];
    param.nIsTime = 1;
    return startDownload(device, record, param, sSavedFileName, scType);
}

int CSearchRecordAndPlayBack::StopDownload(long lFileHandle)
{
    st_DownLoad_Info* record = nullptr;
    {
        Locked lock(m_csDownLoad);
        record = findDownload(lFileHandle);
        if (!record) return code(CLIENT_ERR_INVALID_HANDLE);
        m_lstDownLoad.remove(record);
    }
    closeDownload(record);
    return 0;
}

int CSearchRecordAndPlayBack::GetDownloadPos(long lFileHandle, int* nTotalSize, int* nDownLoadSize)
{
    if (!nTotalSize || !nDownLoadSize) return code(CLIENT_ERR_INVALID_PARAM);
    *nTotalSize = 0;
    *nDownLoadSize = 0;
    Locked lock(m_csDownLoad);
    st_DownLoad_Info* record = findDownload(lFileHandle);
    if (!record) return code(CLIENT_ERR_INVALID_HANDLE);
    const uint32_t done = record->nDownLoadSize;
    *nTotalSize = static_cast<int>(record->nTotalSize);
    *nDownLoadSize = static_cast<int>(done == kEnded ? record->nTotalSize : done);
    return 0;
}

uint32_t CSearchRecordAndPlayBack::GetDownloadOffLength(long lFileHandle)
{
    Locked lock(m_csDownLoad);
    st_DownLoad_Info* record = findDownload(lFileHandle);
    if (!record) return 0;
    if (!record->pRecordFiles) return record->nDownLoadSize;
    const int current = record->nCurrentFile;
    if (current < 0 || current >= record->nrflen) {
        SDK_LOG(LOG_LEVEL_WARNING, 0, "current download file index %d is out of range, pDLI->nrflen:%d", current,
                record->nrflen);
        return 0;
    }
    uint32_t before = 0;
    for (int i = 0; i < current; ++i) before += record->pRecordFiles[i].size;
    const uint32_t done = record->nDownLoadSize;
    return done > before ? done - before : 0;
}

void CSearchRecordAndPlayBack::SetDownLoadConnectID(long lFileHandle, uint32_t nConnectID)
{
    Locked lock(m_csDownLoad);
    st_DownLoad_Info* record = findDownload(lFileHandle);
    afk_channel_s* channel = record ? record->pChannel : nullptr;
    if (!channel || nConnectID == record->nConnectID) return;
    afk_device_s* device = channel->get_device(channel);
    if ((nConnectID & 0xFFFFFF) != (record->nConnectID & 0xFFFFFF)) CloseSession(*m_pManager, device, record->nConnectID);
    channel->set_info(channel, 4, &nConnectID);
    uint32_t ids[2] = {record->nConnectID, nConnectID};
    if (device) device->set_info(device, 41, ids);
    record->nConnectID = nConnectID;
}
