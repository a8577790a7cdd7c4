#pragma once
// The download facade's inside object over the download component's entry.
#include <atomic>
#include <map>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/ReadWriteMutex.h"
#include "KQDownload/WinDownloadManager.h"
#include "KQSDK/KQSDK_AsyncInsider.h"
#include "KQSDK/KQSDK_Download.h"

class KQSDK_Download_Inside : public Velkor::KQCommon::IWinDownloadListener,
                              public KQSDK_AsyncInsider<KQSDK_Download_Inside> {
public:
    KQSDK_Download_Inside();
    ~KQSDK_Download_Inside() override;

    void onDownloadReceiveData(int index, int length) override;
    void onDownloadState(int index, int code, int type) override;
    void onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record) override;

    void setDownloadListener(KQSDK_DownloadListener* listener);
    KQSDK_DownloadListener* getDownloadListener();
    void setTimeout(int seconds) { timeout = seconds; }
    int startDownload(int index, long long recordId, KQSDK_CLOUD_RECORD_TYPE recordType, const char* filePath,
                      bool needsKey, const char* key);
    int startDownloadWithUrl(int index, const char* m3uUrl, const char* slicePrefix, const char* filePath,
                             bool needsKey, const char* key);
    int stopDownload(int index);

private:
    Velkor::KQCommon::WinDownloadManager* m_manager;
    KQSDK_DownloadListener* listener = nullptr;
    std::atomic<int> timeout{30};
    // Deliveries hold it for reading, so replacing the listener waits for one
    // in progress.
    Velkor::Infra::CReadWriteMutex m_listenerLock;
    // Held from a result's context check to the end of its start, and by a
    // stop, so a stop is never overtaken by the request it cancels.
    Velkor::Infra::CMutex m_startLock;

    static std::map<int, std::string> ms_downloadContextMap;
    static Velkor::Infra::CMutex ms_downloadContextMapLock;
};
