/*
 * Runs each download as an obtainer that joins an HLS client to a recorder and is kept in a map
 * under its index. The client's callbacks pass blocks to the obtainer, which records them and then
 * tells the listener; end and failure messages take the obtainer out of the map and stop it before
 * the state is reported. Two kinds of lock are involved: the manager's lock guards the map, and
 * each obtainer's callback lock covers block delivery, stopping and a change of listener. The
 * manager's lock is released before a callback lock is taken.
 */
#include "KQDownload/DownloadManager.h"

#include <vector>

#include "KQCommon/FrameProtection.h"
#include "KQCommon/MobileLog.h"
#include "KQHLS/HLSClient.h"
#include "KQHLS/HlsLog.h"

namespace Velkor {
namespace KQCommon {

namespace {
const char kTag[] = "DownloadComponent";
}

CDownloadManager* CDownloadManager::sm_instance = nullptr;
Infra::CMutex CDownloadManager::m_downLoadManagerLock;

CObtainer::~CObtainer() { delete recorder; }

// Runs before ~CObtainer(), so the client's transfer has ended by the time the recorder it feeds
// is deleted.
CHlsObtainer::~CHlsObtainer() {
    if (handle != nullptr) {
        delete handle;  // stops the client; returns once its transfer has ended
        handle = nullptr;
        KQ_LOG(4, kTag, "~HlsObtainer\r\n");
    }
}

void CHlsObtainer::setDownLoadParams(std::string m3uUrl, std::string slicePrefix, int protoType, bool needDecrypt,
                                     std::string decryptKey, int timeout) {
    m_param.m3uUrl = std::move(m3uUrl);
    m_param.slicePrefix = std::move(slicePrefix);
    m_param.protoType = protoType;
    m_param.needDecrypt = needDecrypt;
    m_param.decryptKey = std::move(decryptKey);
    m_param.timeout = timeout;
    KQ_LOG(4, kTag, "setCloudCamera success!\r\n");
}

bool CHlsObtainer::startDownload() { return startDownByTime(0, 0) != -1; }

// The order matters: the recorder is opened and given its key before the client exists, because
// blocks can arrive as soon as start() is called. Each early failure returns -1 without a client
// having been made.
int CHlsObtainer::startDownByTime(float startTime, float seekTime) {
    KQHLS::HlsClientParams params;
    // These pointers refer to strings in m_param, which live as long as the obtainer, so they
    // outlast the local params.
    params.m3uUrl = m_param.m3uUrl.c_str();
    params.slicePrefix = m_param.slicePrefix.c_str();
    params.protoType = m_param.protoType;
    params.timeout = m_param.timeout;
    params.startTime = startTime;
    params.seekTime = seekTime;
    params.userData = this;
    params.dataCallback = hlsStreamData;
    params.messageCallback = hlsMessageProc;
    params.logCallback = HLS_downLoad_log_print;
    // A download never starts without a recorder.
    if (recorder == nullptr || !recorder->startRecord())
        return -1;
    if (m_param.needDecrypt) {
        if (m_param.decryptKey.empty()) {
            KQ_LOG(1, kTag, "decryptKey is empty!\r\n");
            recorder->stopRecord();
            return -1;
        }
        // The recorder gets the first 16 bytes of the digest derived from the camera's key text,
        // not the text itself, so the digest must be at least that long.
        const std::string key = getStreamDecryptKey(m_param.decryptKey);
        if (!recorder->setRecordExtInfo(key.data(), 16))
            KQ_LOG(4, kTag, "setRecordExtInfo error\r\n");
    } else {
        KQ_LOG(4, kTag, "do not need decrypt  key\r\n");
    }
    // Data may arrive before start() returns (and the download may even have
    // ended by then), so blocks are accepted from the start on.
    {
        Infra::CRecursiveGuard guard(callbackLock);
        stopped = 0;
    }
    handle = new KQHLS::CHLSClient();
    KQ_LOG(4, kTag, "insert handle %p\r\n", static_cast<void*>(handle));
    if (!handle->init(&params) || !handle->start(0)) {
        KQ_LOG(1, kTag, "hls_client_download failed!\r\n");
        // Marks the obtainer stopped again and closes the recorder. The client object stays in
        // handle and is deleted by the destructor.
        stopDownload();
        return -1;
    }
    return 1;
}

bool CHlsObtainer::stopDownload() {
    // Waits for a block being delivered on another thread, so the recorder is not closed in the
    // middle of a write. Blocks that come later find stopped set and are dropped.
    Infra::CRecursiveGuard guard(callbackLock);
    stopped = 1;
    if (recorder != nullptr)
        recorder->stopRecord();
    return true;
}

std::string CHlsObtainer::getStreamDecryptKey(const std::string& key) { return doubleDigestKey(key); }

// Holds the callback lock across both the write and the reports, which is what lets stopDownload()
// and setListener() wait for a delivery to finish.
void CHlsObtainer::onData(const char* data, int length) {
    Infra::CRecursiveGuard guard(callbackLock);
    if (stopped != 0)
        return;
    int error = 0;
    if (recorder != nullptr)
        recorder->recordData(data, static_cast<unsigned>(length), error);
    IDownloadListener* listener = CDownloadManager::getInstance()->getListener();
    if (listener == nullptr)
        return;
    listener->onReceiveData(index, length);
    // The recorder's own error number, 14, is turned into the listener's state code 11; the byte
    // count of that block has been reported just before.
    if (error == kRecordKeyCheckFailed)
        listener->onDownloadState(index, 11, 1);
}

int hlsStreamData(const char* data, int length, void* user) {
    if (user == nullptr) {
        KQ_LOG(1, kTag, "userPtr = NULL!\r\n");
        return 0;
    }
    static_cast<CHlsObtainer*>(user)->onData(data, length);
    // The full length is returned even when the obtainer dropped the block because it was stopped;
    // only a null user gives 0.
    return length;
}

void hlsMessageProc(KQHLS::HLS_CLIENT_MESSAGE message, void* user) {
    KQ_LOG(4, kTag, "rev hls message : %d\r\n", static_cast<int>(message));
    if (user == nullptr)
        return;
    // Read now, because stopping may delete the obtainer, while the report at the end still needs
    // the index.
    const int index = static_cast<CObtainer*>(user)->getIndex();
    CDownloadManager* manager = CDownloadManager::getInstance();
    if (message == KQHLS::HLS_DOWNLOAD_FAILED || message == KQHLS::HLS_DOWNLOAD_END ||
        message == KQHLS::HLS_SEEK_FAILED) {
        // Ends the download here, on the HLS client's own runner thread; the
        // obtainer (`user`) is gone afterwards.
        if (!manager->stopDownload(index))
            KQ_LOG(1, kTag, "CDownloadManager::getInstance()->stopDownload error\r\n");
    }
    // Comes after the stop, so the recorder has been closed by the time the listener hears of an
    // end or failure. The message number is passed on unchanged as the state code.
    if (IDownloadListener* listener = manager->getListener())
        listener->onDownloadState(index, static_cast<int>(message), 1);
}

void HLS_downLoad_log_print(KQHLS::HlsLogLevel level, const char* text) {
    if (text == nullptr)
        return;
    // Levels 1 and 2 keep their number, 3 to 5 are all logged as 3, and other levels are dropped.
    // The text goes through "%s" so that percent signs in it are not taken as format directives.
    switch (static_cast<int>(level)) {
    case 1:
    case 2: KQ_LOG(static_cast<int>(level), kTag, "%s", text); break;
    case 3:
    case 4:
    case 5: KQ_LOG(3, kTag, "%s", text); break;
    default: break;
    }
}

CDownloadManager* CDownloadManager::getInstance() {
    if (sm_instance == nullptr) {
        Infra::CGuard guard(m_downLoadManagerLock);
        if (sm_instance == nullptr) {
            // A function-local static, so the manager is built on first use and its destructor
            // runs at process exit.
            static CDownloadManager downloadManager;
            sm_instance = &downloadManager;
        }
    }
    return sm_instance;
}

// The cloud log's tables are made before the manager, so that they outlive
// it at process exit, when the manager and its entry still write to the log.
CDownloadManager::CDownloadManager() { getLevel(kTag); }

CDownloadManager::~CDownloadManager() {
    // At process exit the downloads are only stopped: their threads are not
    // waited for, so the obtainers they call back into are kept alive.
    static auto* const abandoned = new std::vector<std::shared_ptr<CObtainer>>;
    std::map<int, std::shared_ptr<CObtainer>> left;
    {
        Infra::CGuard guard(m_downLoadManagerLock);
        // Emptying the map under the lock means that a late end message finds no obtainer to stop.
        left.swap(obtainers);
    }
    for (auto& entry : left) {
        // With the recorder detached, stopDownload() only sets the stopped flag.
        entry.second->setRecorder(nullptr);
        entry.second->stopDownload();
        // The vector is allocated once and not deleted, so the reference it holds keeps the
        // obtainer from being destroyed.
        abandoned->push_back(entry.second);
    }
}

bool CDownloadManager::startDownload(int index, const char* filePath, const char* m3uUrl, const char* slicePrefix,
                                     int protoType, bool needDecrypt, const char* decryptKey, int recordType,
                                     int timeout) {
    // The local reference keeps the obtainer alive through the whole start, even if the download
    // ends and leaves the map meanwhile.
    auto obtainer = std::make_shared<CHlsObtainer>();
    {
        Infra::CGuard guard(m_downLoadManagerLock);
        if (obtainers.count(index) != 0) {
            KQ_LOG(4, kTag, "obtainer exist\r\n");
            return false;
        }
        // The index is claimed under the same lock as the check, so of two starts with one index
        // only one goes on and the other returns false.
        obtainers[index] = obtainer;
    }
    obtainer->setDownLoadParams(m3uUrl != nullptr ? m3uUrl : "", slicePrefix != nullptr ? slicePrefix : "",
                                protoType, needDecrypt, decryptKey != nullptr ? decryptKey : "", timeout);
    obtainer->setIndex(index);
    obtainer->setRecorder(CDownloadRecorderFactory::createRecorder(filePath != nullptr ? filePath : "", recordType));
    if (obtainer->getRecorder() == nullptr)
        KQ_LOG(1, kTag, "no recorder for record type %d\r\n", recordType);
    const bool started = obtainer->startDownload();
    if (!started) {
        Infra::CGuard guard(m_downLoadManagerLock);
        const auto found = obtainers.find(index);
        // During the failed start the index may have been stopped and claimed by another download,
        // so the entry is erased only if it is still this obtainer.
        if (found != obtainers.end() && found->second == obtainer)
            obtainers.erase(found);
    }
    return started;
}

// Finds and removes in one locked step, so when two threads stop the same index only one gets the
// obtainer and the other gets null.
std::shared_ptr<CObtainer> CDownloadManager::take(int index) {
    Infra::CGuard guard(m_downLoadManagerLock);
    const auto found = obtainers.find(index);
    if (found == obtainers.end())
        return nullptr;
    std::shared_ptr<CObtainer> obtainer = std::move(found->second);
    obtainers.erase(found);
    return obtainer;
}

bool CDownloadManager::stopDownload(int index) {
    const std::shared_ptr<CObtainer> obtainer = take(index);
    if (!obtainer) {
        KQ_LOG(4, kTag, "don't find the obtainer\r\n");
        return false;
    }
    // Called without the manager's lock. A listener runs with the callback lock held and may call
    // back into the manager, so waiting for the callback lock while holding the manager's could
    // deadlock.
    obtainer->stopDownload();
    KQ_LOG(4, kTag, "downloadTask stop\r\n");
    return true;
}

void CDownloadManager::setListener(IDownloadListener* newListener) {
    KQ_LOG(4, kTag, "CDownloadManager::setListener [%p] \r\n", static_cast<void*>(newListener));
    // Held, so that none of them is deleted while its lock is taken.
    std::vector<std::shared_ptr<CObtainer>> held;
    {
        Infra::CGuard guard(m_downLoadManagerLock);
        for (auto& entry : obtainers)
            held.push_back(entry.second);
    }
    // With every held callback lock taken, none of these downloads is delivering a block while the
    // pointer changes. Once this returns, their blocks are no longer reported to the old listener.
    for (auto& obtainer : held)
        obtainer->lockForListener().enter();
    listener.store(newListener);
    for (auto& obtainer : held)
        obtainer->lockForListener().leave();
}

}  // namespace KQCommon
}  // namespace Velkor
