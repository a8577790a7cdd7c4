#include "KQDownload/WinDownloadManager.h"

#include <cstdlib>
#include <new>

namespace Velkor {
namespace KQCommon {

WinDownloadManager* WinDownloadManager::s_instance = nullptr;
Infra::CMutex WinDownloadManager::s_instanceMutex;

void WinDownloadListenerAdapter::onReceiveData(int index, int length) {
    if (IWinDownloadListener* listener = target.load())
        listener->onDownloadReceiveData(index, length);
}

void WinDownloadListenerAdapter::onDownloadState(int index, int code, int type) {
    if (IWinDownloadListener* listener = target.load())
        listener->onDownloadState(index, code, type);
}

WinDownloadManager* WinDownloadManager::getInstance() {
    if (s_instance == nullptr) {
        Infra::CGuard guard(s_instanceMutex);
        if (s_instance == nullptr) {
            static WinDownloadManager downloadMgr;
            s_instance = &downloadMgr;
        }
    }
    return s_instance;
}

WinDownloadManager::WinDownloadManager() : m_manager(CDownloadManager::getInstance()) {}

// Only at process exit. The adapter is kept: as the download manager's own
// downloads at exit, the threads of downloads that ended by themselves are
// not waited for, and one may still be passing its last report through it.
WinDownloadManager::~WinDownloadManager() { m_manager->setListener(nullptr); }

bool WinDownloadManager::startDownload(int index, const char* filePath, const char* m3uUrl, const char* slicePrefix,
                                       int protoType, bool needDecrypt, const char* decryptKey, int recordType,
                                       int timeout) {
    return m_manager->startDownload(index, filePath, m3uUrl, slicePrefix, protoType, needDecrypt, decryptKey,
                                    recordType, timeout);
}

bool WinDownloadManager::stopDownload(int index) { return m_manager->stopDownload(index); }

void WinDownloadManager::setListener(IWinDownloadListener* listener) {
    if (m_adapter == nullptr) {
        m_adapter = new (std::nothrow) WinDownloadListenerAdapter();
        if (m_adapter == nullptr)
            return;
        m_manager->setListener(m_adapter);
    }
    m_adapter->setTarget(listener);
}

}  // namespace KQCommon
}  // namespace Velkor
