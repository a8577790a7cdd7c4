/*
 * Gives the download facade one process-wide object in front of CDownloadManager. Downloads are
 * started and stopped by index, and reports come back through an adapter that is itself an
 * IDownloadListener and holds the window listener as its target. Changing the window listener
 * therefore means changing the adapter's target, not the registration with the manager.
 */
#pragma once
// The entry of the download component, used by the download facade.
#include <atomic>

#include "Infra/Mutex.h"
#include "KQDownload/DownloadManager.h"

namespace Velkor {
namespace KQCommon {

class IWinDownloadListener {
public:
    virtual ~IWinDownloadListener() = default;
    virtual void onDownloadReceiveData(int index, int length) = 0;
    virtual void onDownloadState(int index, int code, int type) = 0;
};

class WinDownloadListenerAdapter : public IDownloadListener {
public:
    void setTarget(IWinDownloadListener* target) { this->target = target; }
    void onReceiveData(int index, int length) override;
    void onDownloadState(int index, int code, int type) override;

private:
    // Atomic because reports arrive on download threads while setTarget() may run on another. The
    // adapter does not own the listener and does not delete it.
    std::atomic<IWinDownloadListener*> target{nullptr};
};

class WinDownloadManager {
public:
    static WinDownloadManager* getInstance();
    ~WinDownloadManager();

    bool startDownload(int index, const char* filePath, const char* m3uUrl, const char* slicePrefix, int protoType,
                       bool needDecrypt, const char* decryptKey, int recordType, int timeout);
    bool stopDownload(int index);
    // Null stops the reports; the adapter stays registered.
    void setListener(IWinDownloadListener* listener);

private:
    WinDownloadManager();

    CDownloadManager* m_manager;
    WinDownloadListenerAdapter* m_adapter = nullptr;
    static WinDownloadManager* s_instance;
    static Infra::CMutex s_instanceMutex;
};

}  // namespace KQCommon
}  // namespace Velkor
