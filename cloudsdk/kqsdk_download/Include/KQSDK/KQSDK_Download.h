#pragma once
// The cloud SDK's download facade: cloud recordings saved as MP4 files
// under indexes of the caller's choosing, by record id (the playlist URL
// comes from the cloud on a request thread) or by playlist URL. Progress and
// states arrive through the one KQSDK_DownloadListener, tagged with the
// index; (-1, 5) says the cloud gave no playlist URL. A listener must not
// call this facade from its operations.
#include "Infra/Mutex.h"
#include "KQSDK/KQSDK_Types.h"
#include "StrovinExport.h"

class STROVIN_API KQSDK_DownloadListener {
public:
    virtual ~KQSDK_DownloadListener() {}
    virtual void onDownloadReceiveData(int index, int length) = 0;
    virtual void onDownloadState(int index, int code, int type) = 0;
};

class KQSDK_Download_Inside;

class STROVIN_API KQSDK_Download {
public:
    static KQSDK_Download* getInstance();

    // Null allowed; once this returns the old listener hears nothing more.
    void setDownloadListener(KQSDK_DownloadListener* listener);
    KQSDK_DownloadListener* getDownloadListener();
    // Whole-transfer limit of each HTTP request of downloads started later.
    void setTimeout(int seconds);
    // 0 when the request was issued, -1 when it was not (or a text is null).
    int startDownload(int index, long long recordId, KQSDK_CLOUD_RECORD_TYPE recordType, const char* filePath,
                      bool needsKey, const char* key);
    // 0 when the download runs, -1 when it did not start.
    int startDownloadWithUrl(int index, const char* m3uUrl, const char* slicePrefix, const char* filePath,
                             bool needsKey, const char* key);
    // 0 when a running download was stopped, -1 otherwise; a request of the
    // index still on its way is cancelled either way.
    int stopDownload(int index);

private:
    KQSDK_Download();
    ~KQSDK_Download();
    KQSDK_Download(const KQSDK_Download&) = delete;
    KQSDK_Download& operator=(const KQSDK_Download&) = delete;

    KQSDK_Download_Inside* m_inside;
    static Velkor::Infra::CMutex gs_interface_lock;
};
