#pragma once
// Downloads of cloud recordings, one HLS client per download index, written
// through a download recorder into a file, with progress and state reported
// to one listener.
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/RecursiveMutex.h"
#include "KQDownload/DownloadRecorder.h"

namespace Velkor {
namespace KQHLS {
class CHLSClient;
enum HLS_CLIENT_MESSAGE : int;
enum HlsLogLevel : int;
}  // namespace KQHLS

namespace KQCommon {

class IDownloadListener {
public:
    virtual ~IDownloadListener() = default;
    // The byte count of one delivered block.
    virtual void onReceiveData(int index, int length) = 0;
    // Codes: 0 failed, 1 begin, 2 end, 3 seek done, 4 seek failed, 9 slice
    // done, 11 the key does not belong to the recording; type 1.
    virtual void onDownloadState(int index, int code, int type) = 0;
};

class IObtainer {
public:
    virtual ~IObtainer() = default;
    virtual bool startDownload() = 0;
    virtual bool stopDownload() = 0;
};

class CObtainer : public IObtainer {
public:
    ~CObtainer() override;
    virtual void setRecorder(IDownloadRecorder* recorder) { this->recorder = recorder; }
    virtual IDownloadRecorder* getRecorder() { return recorder; }
    KQHLS::CHLSClient* getHandle() { return handle; }
    void setIndex(int index) { this->index = index; }
    int getIndex() const { return index; }
    // Held for the delivery of a block, by stopDownload and while the
    // manager's listener is replaced.
    Infra::CRecursiveMutex& lockForListener() { return callbackLock; }

protected:
    int stopped = 1;  // while not 0, received data is dropped
    KQHLS::CHLSClient* handle = nullptr;
    IDownloadRecorder* recorder = nullptr;  // owned
    int index = -1;
    Infra::CRecursiveMutex callbackLock;
};

class CHlsObtainer : public CObtainer {
public:
    struct HLSDownLoadParam {
        std::string m3uUrl;
        std::string slicePrefix;
        int protoType = 0;
        bool needDecrypt = true;
        std::string decryptKey;  // the camera's key text
        int timeout = 86400;
    };

    ~CHlsObtainer() override;
    void setDownLoadParams(std::string m3uUrl, std::string slicePrefix, int protoType, bool needDecrypt,
                           std::string decryptKey, int timeout);
    bool startDownload() override;
    // 1 running, -1 not started.
    int startDownByTime(float startTime, float seekTime);
    bool stopDownload() override;
    std::string getStreamDecryptKey(const std::string& key);
    void onData(const char* data, int length);

private:
    HLSDownLoadParam m_param;
};

class CDownloadManager {
public:
    static CDownloadManager* getInstance();
    ~CDownloadManager();

    bool startDownload(int index, const char* filePath, const char* m3uUrl, const char* slicePrefix, int protoType,
                       bool needDecrypt, const char* decryptKey, int recordType, int timeout);
    bool stopDownload(int index);
    void setListener(IDownloadListener* listener);
    IDownloadListener* getListener() { return listener.load(); }

private:
    CDownloadManager();
    std::shared_ptr<CObtainer> take(int index);

    // Shared: a download that ends on the HLS runner thread removes itself
    // from the map while the starting thread (or setListener) may still use
    // it; the last holder deletes it.
    std::map<int, std::shared_ptr<CObtainer>> obtainers;
    std::atomic<IDownloadListener*> listener{nullptr};
    static CDownloadManager* sm_instance;
    static Infra::CMutex m_downLoadManagerLock;
};

// The HLS client's callbacks of a download; `user` is the obtainer.
int hlsStreamData(const char* data, int length, void* user);
void hlsMessageProc(KQHLS::HLS_CLIENT_MESSAGE message, void* user);
void HLS_downLoad_log_print(KQHLS::HlsLogLevel level, const char* text);

}  // namespace KQCommon
}  // namespace Velkor
