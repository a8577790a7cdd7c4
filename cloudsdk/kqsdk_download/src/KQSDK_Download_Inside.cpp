// The download facade's inside object.
#include "KQSDK_Download_Inside.h"

#include <new>

#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "KQSDK/KQSDK_RestThread.h"

namespace {
const char TAG[] = "LOG_KQSDK";
// Every download is an HLS download (protocol type 0) into an MP4 file.
const int kProtocolType = 0;
const int kRecordTypeMp4 = 1;
}  // namespace

std::map<int, std::string> KQSDK_Download_Inside::ms_downloadContextMap;
Velkor::Infra::CMutex KQSDK_Download_Inside::ms_downloadContextMapLock;

KQSDK_Download_Inside::KQSDK_Download_Inside() : m_manager(Velkor::KQCommon::WinDownloadManager::getInstance())
{
    KQ_LOG(4, TAG, "KQSDK_Download_Inside created.\r\n");
}

KQSDK_Download_Inside::~KQSDK_Download_Inside()
{
    // Downloads may outlive the facade: they must not report to a deleted object.
    m_manager->setListener(nullptr);
    KQ_LOG(4, TAG, "KQSDK_Download_Inside destroyed.\r\n");
}

void KQSDK_Download_Inside::setDownloadListener(KQSDK_DownloadListener* newListener)
{
    KQ_LOG(4, TAG, "KQSDK_Download_Inside::setDownloadListener.\r\n");
    // The download component holds a download's lock while it reports: it
    // is told before (or after) the listener lock is taken, never under it.
    if (newListener == nullptr)
        m_manager->setListener(nullptr);
    {
        Velkor::Infra::CGuardWriting guard(m_listenerLock);
        listener = newListener;
    }
    if (newListener != nullptr)
        m_manager->setListener(this);
}

KQSDK_DownloadListener* KQSDK_Download_Inside::getDownloadListener()
{
    KQ_LOG(4, TAG, "KQSDK_Download_Inside::getDownloadListener.\r\n");
    Velkor::Infra::CGuardReading guard(m_listenerLock);
    return listener;
}

void KQSDK_Download_Inside::onDownloadReceiveData(int index, int length)
{
    Velkor::Infra::CGuardReading guard(m_listenerLock);
    if (listener != nullptr)
        listener->onDownloadReceiveData(index, length);
}

void KQSDK_Download_Inside::onDownloadState(int index, int code, int type)
{
    KQ_LOG(4, TAG, "KQSDK_Download_Inside::onDownloadState[index = %d, code = %d, type = %d].\r\n", index, code, type);
    Velkor::Infra::CGuardReading guard(m_listenerLock);
    if (listener == nullptr)
        return;
    KQ_LOG(4, TAG,
           "KQSDK_Download_Inside::onDownloadState KQSDK_DownloadListener::onDownloadState[index = %d, code = %d, "
           "type = %d].\r\n",
           index, code, type);
    listener->onDownloadState(index, code, type);
}

int KQSDK_Download_Inside::startDownload(int index, long long recordId, KQSDK_CLOUD_RECORD_TYPE recordType,
                                         const char* filePath, bool needsKey, const char* key)
{
    if (filePath == nullptr || key == nullptr)
        return -1;
    auto* record = new (std::nothrow) KQSDK_DownloaderParams;
    if (record == nullptr)
        return -1;
    record->type = KQSDK_PARAMS_DOWNLOAD;
    {
        Velkor::Infra::CGuard start(m_startLock);
        const std::string context = issue(*record);
        Velkor::Infra::CGuard guard(ms_downloadContextMapLock);
        ms_downloadContextMap[index] = context;
    }
    record->downloadIndex = index;
    record->recordId = recordId;
    record->recordType = recordType;
    record->filePath = filePath;
    record->decrypt = needsKey;
    record->decryptKey = key;
    record->slicePrefix = KQSDK_RestManager::shareInstance()->getRestApiHost();
    if (new (std::nothrow) KQSDK_RestThread(record) == nullptr) {
        delete record;
        return -1;
    }
    return 0;
}

void KQSDK_Download_Inside::onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> params)
{
    auto* record = dynamic_cast<KQSDK_DownloaderParams*>(params.get());
    Velkor::Infra::CGuard start(m_startLock);
    bool current = false;
    if (record != nullptr) {
        Velkor::Infra::CGuard guard(ms_downloadContextMapLock);
        const auto entry = ms_downloadContextMap.find(record->downloadIndex);
        current = entry != ms_downloadContextMap.end() && entry->second == record->context;
    }
    if (!current) {
        KQ_LOG(3, TAG, "this operation been cancled!!!\n");
        return;
    }
    if (success) {
        m_manager->startDownload(record->downloadIndex, record->filePath.c_str(), record->playlistUrl.c_str(),
                                 record->slicePrefix.c_str(), kProtocolType, record->decrypt,
                                 record->decryptKey.c_str(), kRecordTypeMp4, timeout);
        return;
    }
    KQ_LOG(1, TAG, "prepare download failed!!!\r\n");
    onDownloadState(record->downloadIndex, -1, 5);
}

int KQSDK_Download_Inside::startDownloadWithUrl(int index, const char* m3uUrl, const char* slicePrefix,
                                                const char* filePath, bool needsKey, const char* key)
{
    if (m3uUrl == nullptr || slicePrefix == nullptr || filePath == nullptr || key == nullptr)
        return -1;
    Velkor::Infra::CGuard start(m_startLock);
    return m_manager->startDownload(index, filePath, m3uUrl, slicePrefix, kProtocolType, needsKey, key,
                                    kRecordTypeMp4, timeout)
               ? 0
               : -1;
}

int KQSDK_Download_Inside::stopDownload(int index)
{
    KQ_LOG(4, TAG, "KQSDK_Download_Inside::stopDownload.\r\n");
    Velkor::Infra::CGuard start(m_startLock);
    {
        Velkor::Infra::CGuard guard(ms_downloadContextMapLock);
        ms_downloadContextMap.erase(index);
    }
    if (m_manager->stopDownload(index))
        return 0;
    KQ_LOG(4, TAG, "KQSDK_Download_Inside::stopDownload WinDownloadManager::stopDownload failed!!!\r\n");
    return -1;
}
