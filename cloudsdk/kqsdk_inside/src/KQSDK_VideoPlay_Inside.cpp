/*
 * Runs the plays of one video window. A play either builds its camera text at once or hands a
 * record to a request thread, whose result comes back through onRestThreadResult; both ways end in
 * playAsyncWithJsonStr. Every new play and every stop changes the operation context, which travels
 * in the camera text and returns as the id of the player's events, so late results and events can
 * be told apart and dropped. m_startLock keeps that check and the start of the player together. A
 * record play that fails over P2P is requested again from a separate thread.
 */
#include "KQSDK/KQSDK_VideoPlay_Inside.h"

#include <new>

#include "CameraJson.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/WinPlayerManager.h"
#include "KQSDK/KQSDK_LoginObserverManager.h"
#include "KQSDK/KQSDK_ReleaseThread.h"
#include "KQSDK/KQSDK_ReporterThread.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "KQSDK/KQSDK_RestThread.h"

using Velkor::KQCommon::WinPlayerManager;

namespace {

const char kTag[] = "LOG_KQSDK";
#define PLAY_LOG(level, ...) MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, (level), kTag, __VA_ARGS__)

// RTSP player states that end a play: refused (3) or lost (99).
bool isRtspFailure(int code) { return code == 3 || code == 99; }

// The part of a playlist URL before its last "/" (the whole URL without one).
std::string folderOf(const std::string& url) {
    // The slash itself is cut off: "dir/list.m3u8" gives "dir". "/list.m3u8" gives an empty text,
    // which the callers that use this refuse.
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(0, slash);
}

}  // namespace

// Runs the fall-back off the player thread that reported the failure: that
// thread holds the player's own locks, under which stopping the player and
// starting a new request must not run.
class KQSDK_VideoPlay_Inside::RetryThread : public Velkor::Infra::CThread {
public:
    // Takes everything the retry needs by value, because the player event that creates it returns
    // before the thread has finished.
    RetryThread(KQSDK_VideoPlay_Inside* inside, SelfReference keepAlive, std::string context, RecordPtr record)
        : CThread("KQSDK_RetryThread"),
          m_inside(inside),
          m_keepAlive(std::move(keepAlive)),
          m_context(std::move(context)),
          m_record(std::move(record)) {}

protected:
    void threadProc() override {
        // First local of the thread, so it is destroyed after the retry has returned.
        const KQSDK_ReleaseThread::EndingNotice ending(this);
        m_inside->retryOverTransferServer(m_context, m_record);
    }

private:
    KQSDK_VideoPlay_Inside* m_inside;
    // Keeps the object behind the raw m_inside pointer alive until this thread object is deleted,
    // even if the window is closed meanwhile.
    SelfReference m_keepAlive;
    // The context of the play that failed. By the time the thread runs it may no longer be the
    // current one, and then nothing is retried.
    std::string m_context;
    RecordPtr m_record;
};

KQSDK_VideoPlay_Inside::KQSDK_VideoPlay_Inside() = default;

KQSDK_VideoPlay_Inside::~KQSDK_VideoPlay_Inside() {
    // Stops the play and removes the player first, so that only a disconnection notice can still
    // be running in this object; the wait below covers that one.
    uninitVideoPlay();
    // A disconnection notice may still be on its way into this object.
    if (KQSDK_LoginObserverManager* observers = KQSDK_LoginObserverManager::made())
        observers->forgetObserver(this);
}

// The index is handed back with each listener call, and the view is kept until a play gives it to
// the player. Plays started before this method has succeeded end with -1 in playAsyncWithJsonStr.
int KQSDK_VideoPlay_Inside::initVideoPlay(int index, void* view) {
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    m_index = index;
    m_view = view;
    m_WinPlayerManager = new (std::nothrow) WinPlayerManager();
    if (m_WinPlayerManager == nullptr) {
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::initVideoPlay WinPlayerManager created failed!!!\r\n");
        uninitVideoPlay();
        return -1;
    }
    m_WinPlayerManager->setWinPlayerListener(this);
    return 0;
}

// May be called more than once: without a player manager it does nothing more than log. The
// destructor relies on this when the window was closed before.
void KQSDK_VideoPlay_Inside::uninitVideoPlay() {
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::uninitVideoPlay.\r\n");
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    if (m_WinPlayerManager == nullptr)
        return;
    // Comes before the delete so that the context has already changed: an event the player sends
    // while it is being taken down is stale and does not reach the listener.
    stopPlay();
    delete m_WinPlayerManager;
    m_WinPlayerManager = nullptr;
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::m_WinPlayerManager has destory.\r\n");
}

void KQSDK_VideoPlay_Inside::setPlayerListener(KQSDK_PlayerListener* listener) {
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::setPlayerListener>[%p].\r\n", static_cast<void*>(listener));
    m_listener = listener;
}

KQSDK_PlayerListener* KQSDK_VideoPlay_Inside::getPlayerListener() {
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::getPlayerListener.\r\n");
    return m_listener;
}

// Answers only for an RTSP record play whose request has succeeded; other kinds of record, and no
// record at all, give -1.
int KQSDK_VideoPlay_Inside::getCurrentStreamMode() {
    // The local reference keeps the record alive while the raw pointer from the cast is read, even
    // if another thread sets a new current record.
    const RecordPtr record = currentRecord();
    const auto* playback = dynamic_cast<const KQSDK_RTSPPBPlayerParams*>(record.get());
    return playback != nullptr ? static_cast<int>(playback->streamMode) : -1;
}

// ---- plays prepared on a request thread

int KQSDK_VideoPlay_Inside::startRequest(KQSDK_PlayerParams* record) {
    // Takes the record over in every case: the thread object gets it, or it is deleted here.
    // Callers must not touch it afterwards. A return of 0 says only that the request is on its
    // way; its outcome arrives in onRestThreadResult.
    if (record == nullptr)
        return -1;
    KQSDK_RestThread* thread = new (std::nothrow) KQSDK_RestThread(record);
    if (thread == nullptr) {
        delete record;
        return -1;
    }
    return 0;
}

int KQSDK_VideoPlay_Inside::playRTStream(const std::string& serialNumber, int channel, int streamType,
                                         bool isEncrypt, const std::string& key) {
    auto* record = newRecord<KQSDK_RTSPPlayerParams>(KQSDK_PARAMS_RTSP_LIVE);
    if (record == nullptr)
        return -1;
    record->serialNumber = serialNumber;
    record->channel = channel;
    record->streamType = streamType;
    record->encrypt = isEncrypt;
    record->key = key;
    // Copied into the record, so a later change of the flag does not affect this request. The flag
    // is false only after a fall-back, until the next stopPlay.
    record->tryP2P = m_tryP2P;
    return startRequest(record);
}

int KQSDK_VideoPlay_Inside::playQXRTStream(const std::string& serialNumber, int channel, int streamType) {
    auto* record = newRecord<KQSDK_DirectPlayerParams>(KQSDK_PARAMS_DIRECT_LIVE);
    if (record == nullptr)
        return -1;
    record->serialNumber = serialNumber;
    record->channel = channel;
    record->streamType = streamType;
    return startRequest(record);
}

int KQSDK_VideoPlay_Inside::playDevRecordStream(const std::string& serialNumber, int channel, int beginTime,
                                                int endTime, int offset, bool isEncrypt, const std::string& key) {
    auto* record = newRecord<KQSDK_RTSPPBPlayerParams>(KQSDK_PARAMS_RTSP_PLAYBACK_TIME);
    if (record == nullptr)
        return -1;
    record->serialNumber = serialNumber;
    record->channel = channel;
    record->beginTime = beginTime;
    record->endTime = endTime;
    record->startOffset = offset;
    record->encrypt = isEncrypt;
    record->key = key;
    record->tryP2P = m_tryP2P;
    return startRequest(record);
}

int KQSDK_VideoPlay_Inside::playDevRecordStream(const std::string& serialNumber, const std::string& fileId,
                                                int offset, bool isEncrypt, const std::string& key) {
    // Checked before newRecord begins a new operation, so a refused call does not disturb the play
    // that is running. An encrypted file without a key is refused as well.
    if (serialNumber.empty() || fileId.empty() || (isEncrypt && key.empty())) {
        PLAY_LOG(1, "invalid params!!!\n");
        return -100;
    }
    auto* record = newRecord<KQSDK_RTSPPBPlayerParams>(KQSDK_PARAMS_RTSP_PLAYBACK_FILE);
    if (record == nullptr)
        return -1;
    record->serialNumber = serialNumber;
    record->fileId = fileId;
    record->startOffset = offset;
    record->encrypt = isEncrypt;
    record->key = key;
    record->tryP2P = m_tryP2P;
    return startRequest(record);
}

int KQSDK_VideoPlay_Inside::playQXDevRecordStream(const std::string& serialNumber, int channel, int streamType,
                                                  int beginTime, int endTime, int recordType) {
    auto* record = newRecord<KQSDK_DirectPBPlayerParams>(KQSDK_PARAMS_DIRECT_PLAYBACK);
    if (record == nullptr)
        return -1;
    record->serialNumber = serialNumber;
    record->channel = channel;
    record->streamType = streamType;
    record->beginTime = beginTime;
    record->endTime = endTime;
    record->recordType = recordType;
    return startRequest(record);
}

int KQSDK_VideoPlay_Inside::playCloudRecordStream(long long recordId, int recordType, int hlsType, int offset,
                                                  int timeout, bool isEncrypt, const std::string& key) {
    auto* record = newRecord<KQSDK_CloudPlayerParams>(KQSDK_PARAMS_CLOUD_RECORD);
    if (record == nullptr)
        return -1;
    record->recordId = recordId;
    record->recordType = recordType;
    record->hlsType = hlsType;
    record->startTime = offset;
    record->timeout = timeout;
    record->decrypt = isEncrypt;
    record->decryptKey = key;
    // Only the prefix is known at this point; the playlist URL is prepared from the record id on
    // the request thread.
    record->slicePrefix = KQSDK_RestManager::shareInstance()->getRestApiHost();
    return startRequest(record);
}

// ---- direct plays

int KQSDK_VideoPlay_Inside::playCloudRecordStream(const std::string& url, int hlsType, int offset, int timeout,
                                                  int prefixType) {
    std::string prefix;
    // Selects what goes before the slices: 0 takes the REST host, 1 the playlist's own folder.
    // Other values are refused with -98 before the running play is touched.
    if (prefixType == 0) {
        prefix = KQSDK_RestManager::shareInstance()->getRestApiHost();
    } else if (prefixType == 1) {
        prefix = folderOf(url);
    } else {
        PLAY_LOG(1, "unsupport this slicePrefixST[%d] now!!!\n", prefixType);
        return -98;
    }
    if (url.empty() || prefix.empty()) {
        PLAY_LOG(1, "invalid parameter!\n");
        return -100;
    }
    // Can live on the stack because no request thread is involved: its fields are copied into the
    // camera text before this method returns. It does not become the current record.
    KQSDK_CloudPlayerParams record;
    record.type = KQSDK_PARAMS_CLOUD_RECORD;
    record.playlistUrl = url;
    record.hlsType = hlsType;
    record.startTime = offset;
    record.timeout = timeout;
    record.slicePrefix = prefix;
    // Held from the change of context to the start of the player. Otherwise a stopPlay on another
    // thread could run between the two and the play would start after it.
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    record.context = modifyContext();
    return doPlayCloudRecordStream(&record);
}

int KQSDK_VideoPlay_Inside::playLiveStream(const std::string& url, int hlsType) {
    // Accepts type 3 alone; other types return -98, and an empty URL or folder returns -100.
    if (hlsType != 3) {
        PLAY_LOG(1, "unsupport this hlsType[%d] now!!!\n", hlsType);
        return -98;
    }
    const std::string prefix = folderOf(url);
    if (url.empty() || prefix.empty()) {
        PLAY_LOG(1, "invalid parameter!\n");
        return -100;
    }
    KQSDK_CloudPlayerParams record;
    record.type = KQSDK_PARAMS_CLOUD_RECORD;
    record.playlistUrl = url;
    record.hlsType = 3;
    record.slicePrefix = prefix;
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    record.context = modifyContext();
    return doPlayCloudRecordStream(&record);
}

int KQSDK_VideoPlay_Inside::playLocalFile(const std::string& path, int /*format: a file plays as it is*/) {
    // Keeps the new context and the start of the player one step for other threads, as in the
    // other direct plays.
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    return playAsyncWithJsonStr(kqsdk::fileCameraJson(path, modifyContext()));
}

int KQSDK_VideoPlay_Inside::playRTStreamWithUrl(const std::string& url, bool isEncrypt, const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    // There is no request record to repeat for a ready URL, so onPlayerResult must hand a failure
    // straight to the listener. The flag stays set until stopPlay clears it.
    m_playWithUrl = true;
    kqsdk::RtspCameraArgs camera;
    camera.url = url;
    camera.isEncrypt = isEncrypt;
    camera.psk = key;
    return playAsyncWithJsonStr(kqsdk::rtspCameraJson(camera, modifyContext()));
}

int KQSDK_VideoPlay_Inside::playDevRecordStreamWithUrl(const std::string& url, int offset, bool isEncrypt,
                                                       const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    m_playWithUrl = true;
    kqsdk::RtspCameraArgs camera;
    camera.url = url;
    camera.isPlayBack = true;
    camera.isEncrypt = isEncrypt;
    camera.psk = key;
    // The offset becomes the camera's startTime, which is written into the text because isPlayBack
    // is set.
    camera.startTime = offset;
    return playAsyncWithJsonStr(kqsdk::rtspCameraJson(camera, modifyContext()));
}

int KQSDK_VideoPlay_Inside::playCloudRecordStreamWithUrl(const std::string& url, int hlsType,
                                                         const std::string& slicePrefix, int offset, int timeout,
                                                         bool isEncrypt, const std::string& key) {
    // Fills the camera directly from the arguments, without the checks on type and prefix that the
    // other URL variant makes.
    kqsdk::CloudCameraArgs camera;
    camera.m3uUrl = url;
    camera.slicePrefix = slicePrefix;
    camera.decryptKey = key;
    camera.needDecrypt = isEncrypt;
    camera.startTime = offset;
    camera.iProtoType = hlsType;
    camera.timeout = timeout;
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    return playAsyncWithJsonStr(kqsdk::cloudCameraJson(camera, modifyContext()));
}

// ---- stop and controls

int KQSDK_VideoPlay_Inside::stopPlay() {
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    modifyContext();  // every result and event still on its way is stale from here
    m_playWithUrl = false;
    // Does not wait for a notice that is already running. Such a notice carries the context of the
    // old record, which onPlayerResult compares with the new one. Using made() avoids creating the
    // observer manager just to stop.
    if (KQSDK_LoginObserverManager* observers = KQSDK_LoginObserverManager::made())
        observers->removeObserver(this);
    {
        // Taken inside m_startLock; restartReporter takes the same lock, so the pointer is never
        // stopped and replaced at once.
        std::lock_guard<std::mutex> reporterLock(m_reporterLock);
        KQSDK_ReporterThread::stopReport(m_reporter);
    }
    if (m_WinPlayerManager == nullptr)
        return -1;
    // Undoes the choice of a fall-back, so the next play tries P2P again. tryMTSAgain has to set
    // its value after calling this method.
    m_tryP2P = true;
    m_WinPlayerManager->stopAsync();
    return 0;
}

namespace {
// Runs one control call on the player manager under the lock, or returns -1 without one. The
// pointer is passed by reference on purpose: it is read after the lock is taken. Passed by value
// it would be read before, and uninitVideoPlay could delete the manager while this call waits for
// the lock.
template <class Call>
int withManager(std::recursive_mutex& lock, WinPlayerManager* const& manager, Call call) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return manager != nullptr ? call(*manager) : -1;
}
}  // namespace

int KQSDK_VideoPlay_Inside::playAudio() {
    return withManager(m_startLock, m_WinPlayerManager, [](WinPlayerManager& m) { return m.playAudio(); });
}
int KQSDK_VideoPlay_Inside::stopAudio() {
    return withManager(m_startLock, m_WinPlayerManager, [](WinPlayerManager& m) { return m.stopAudio(); });
}
// Like the other controls, hands back the player manager's own result; -1 also stands for a window
// that was not initialised.
int KQSDK_VideoPlay_Inside::seek(int time) {
    return withManager(m_startLock, m_WinPlayerManager, [time](WinPlayerManager& m) { return m.seek(time); });
}
int KQSDK_VideoPlay_Inside::pause() {
    return withManager(m_startLock, m_WinPlayerManager, [](WinPlayerManager& m) { return m.pause(); });
}
int KQSDK_VideoPlay_Inside::resume() {
    return withManager(m_startLock, m_WinPlayerManager, [](WinPlayerManager& m) { return m.resume(); });
}
// The path can be captured by reference because the call runs before withManager returns.
int KQSDK_VideoPlay_Inside::snapShot(const std::string& path) {
    return withManager(m_startLock, m_WinPlayerManager,
                       [&path](WinPlayerManager& m) { return m.snapPic(path.c_str()); });
}
int KQSDK_VideoPlay_Inside::startRecord(const std::string& path, int format) {
    return withManager(m_startLock, m_WinPlayerManager,
                       [&](WinPlayerManager& m) { return m.startRecord(path.c_str(), format); });
}
int KQSDK_VideoPlay_Inside::stopRecord() {
    return withManager(m_startLock, m_WinPlayerManager, [](WinPlayerManager& m) { return m.stopRecord(); });
}

// ---- starting the window's player

int KQSDK_VideoPlay_Inside::playAsyncWithJsonStr(const std::string& json) {
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    if (m_WinPlayerManager == nullptr || json.empty()) {
        PLAY_LOG(1, "playSyncWithJsonStr>wrong params!!!>[jsonStr:%s]\n", kqsdk::maskCameraJson(json).c_str());
        return -1;
    }
    PLAY_LOG(4, "playSyncWithJsonStr WinPlayerManager::createPlayer[jsonStr:%s].\r\n",
             kqsdk::maskCameraJson(json).c_str());
    // The player must exist before it can be given the view, and it needs the view before playing
    // begins.
    m_WinPlayerManager->createPlayer(json.c_str());
    PLAY_LOG(4, "playSyncWithJsonStr WinPlayerManager::setView.\r\n");
    m_WinPlayerManager->setView(m_view);
    PLAY_LOG(4, "playSyncWithJsonStr WinPlayerManager::playAsync.\r\n");
    m_WinPlayerManager->playAsync();
    return 0;
}

// Replaces the reporter of the previous stream. The old one sends its stop report on its own
// thread, so that may overlap with the first report of the new one. If no reporter can be made the
// pointer is null and the play goes on without statistics.
void KQSDK_VideoPlay_Inside::restartReporter(const std::string& serialNumber, int channel, int streamType,
                                             int streamMode) {
    std::lock_guard<std::mutex> lock(m_reporterLock);
    KQSDK_ReporterThread::stopReport(m_reporter);
    m_reporter = KQSDK_ReporterThread::startReport(serialNumber, channel, streamType, streamMode);
}

int KQSDK_VideoPlay_Inside::doPlayRTStream(KQSDK_RTSPPlayerParams* record) {
    if (record == nullptr)
        return -1;
    // Uses the record's stream mode, which is known only now that the request has finished.
    restartReporter(record->serialNumber, record->channel, record->streamType, record->streamMode);
    kqsdk::RtspCameraArgs camera;
    camera.url = record->rtspUrl;
    camera.isEncrypt = record->encrypt;
    camera.psk = record->key;
    return playAsyncWithJsonStr(kqsdk::rtspCameraJson(camera, record->context));
}

int KQSDK_VideoPlay_Inside::doPlayDevRecordStream(KQSDK_RTSPPBPlayerParams* record) {
    if (record == nullptr)
        return -1;
    // A record play reports itself as stream type 1.
    restartReporter(record->serialNumber, record->channel, 1, record->streamMode);
    kqsdk::RtspCameraArgs camera;
    camera.url = record->rtspUrl;
    camera.isPlayBack = true;
    camera.isEncrypt = record->encrypt;
    camera.psk = record->key;
    // For a play by time the offset is passed on just as for a play by file; the begin and end
    // times are not part of the camera text.
    camera.startTime = record->startOffset;
    return playAsyncWithJsonStr(kqsdk::rtspCameraJson(camera, record->context));
}

// Starts no statistics reporter; of the doPlay methods only the two RTSP ones do. The login handle
// in the record was obtained on the request thread.
int KQSDK_VideoPlay_Inside::doPlayQXRTStream(KQSDK_DirectPlayerParams* record) {
    if (record == nullptr)
        return -1;
    kqsdk::DirectCameraArgs camera;
    camera.loginHandle = record->loginHandle;
    camera.channel = record->channel;
    camera.streamType = record->streamType;
    return playAsyncWithJsonStr(kqsdk::directCameraJson(camera, record->context));
}

int KQSDK_VideoPlay_Inside::doPlayQXDevRecordStream(KQSDK_DirectPBPlayerParams* record) {
    if (record == nullptr)
        return -1;
    kqsdk::DirectCameraArgs camera;
    camera.loginHandle = record->loginHandle;
    camera.channel = record->channel;
    camera.streamType = record->streamType;
    // Switches the description to the playback class, which also carries the begin and end time
    // and the record type.
    camera.isPlayBack = true;
    camera.startTime = record->beginTime;
    camera.endTime = record->endTime;
    camera.recordType = record->recordType;
    return playAsyncWithJsonStr(kqsdk::directCameraJson(camera, record->context));
}

// Used for request results and for direct URL plays alike, so it must not keep the pointer: the
// direct plays pass a record from their stack.
int KQSDK_VideoPlay_Inside::doPlayCloudRecordStream(KQSDK_CloudPlayerParams* record) {
    if (record == nullptr)
        return -1;
    kqsdk::CloudCameraArgs camera;
    camera.m3uUrl = record->playlistUrl;
    camera.slicePrefix = record->slicePrefix;
    camera.decryptKey = record->decryptKey;
    camera.needDecrypt = record->decrypt;
    camera.startTime = record->startTime;
    camera.iProtoType = record->hlsType;
    camera.timeout = record->timeout;
    return playAsyncWithJsonStr(kqsdk::cloudCameraJson(camera, record->context));
}

std::string KQSDK_VideoPlay_Inside::voidPtrToString(void* pointer) {
    // The value is signed, so an address with its top bit set comes out negative: where long has
    // 32 bits, 0xFFFFFFFF gives "-1".
    return kqsdk::handleText(reinterpret_cast<long>(pointer));
}

// ---- request results

KQSDK_VideoPlay_Inside::RecordPtr KQSDK_VideoPlay_Inside::currentRecord() {
    // Hands out a counted copy, so the caller can go on using the record after the lock is
    // released.
    std::lock_guard<std::mutex> lock(m_recordLock);
    return m_currentRecord;
}

void KQSDK_VideoPlay_Inside::setCurrentRecord(const RecordPtr& record) {
    // Must stay above the lock: locals are destroyed in reverse order, so this reference is
    // dropped once the mutex is free again.
    RecordPtr previous;
    std::lock_guard<std::mutex> lock(m_recordLock);
    previous = m_currentRecord;  // released after the lock, in case it is the last holder
    m_currentRecord = record;
}

// Called with the outcome of a request. A failure goes to the listener as code -1, with source 3
// for device plays and 5 for the others. A success becomes the current record and starts the
// player. A result whose operation was superseded does nothing in either case.
void KQSDK_VideoPlay_Inside::onRestThreadResult(bool success, RecordPtr record) {
    if (!success) {
        if (!isCurrent(record.get()))
            return;
        PLAY_LOG(1, "prepare play failed!!!\r\n");
        const bool device = record->type == KQSDK_PARAMS_DIRECT_LIVE || record->type == KQSDK_PARAMS_DIRECT_PLAYBACK;
        // Sent without m_startLock, since this ends in the caller's listener. Code -1 is no RTSP
        // failure, so it cannot set off the fall-back.
        onPlayerResult(record->context, -1, device ? 3 : 5);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    // Checked with the lock held. A stopPlay that came first has changed the context and the
    // result is dropped; one that comes later waits and then stops the player started here.
    if (!isCurrent(record.get()))
        return;
    // Set before the player starts, because its first event may already need the record to decide
    // on the fall-back.
    setCurrentRecord(record);
    KQSDK_PlayerParams* params = record.get();
    // The type selects the cast. If the record's class does not fit, the cast gives null and the
    // doPlay method returns -1 without starting anything.
    switch (params->type) {
    case KQSDK_PARAMS_RTSP_LIVE:
        doPlayRTStream(dynamic_cast<KQSDK_RTSPPlayerParams*>(params));
        break;
    case KQSDK_PARAMS_DIRECT_LIVE:
        // Registered before the play starts, so a disconnection during the start is noticed. This
        // also creates the observer manager when this is the first device play.
        KQSDK_LoginObserverManager::getInstance()->addObserver(this);
        doPlayQXRTStream(dynamic_cast<KQSDK_DirectPlayerParams*>(params));
        break;
    case KQSDK_PARAMS_RTSP_PLAYBACK_TIME:
    case KQSDK_PARAMS_RTSP_PLAYBACK_FILE:
        doPlayDevRecordStream(dynamic_cast<KQSDK_RTSPPBPlayerParams*>(params));
        break;
    case KQSDK_PARAMS_DIRECT_PLAYBACK:
        KQSDK_LoginObserverManager::getInstance()->addObserver(this);
        doPlayQXDevRecordStream(dynamic_cast<KQSDK_DirectPBPlayerParams*>(params));
        break;
    case KQSDK_PARAMS_CLOUD_RECORD:
        doPlayCloudRecordStream(dynamic_cast<KQSDK_CloudPlayerParams*>(params));
        break;
    default:
        PLAY_LOG(1, "unsupport operate!!!\n");
        break;
    }
}

// ---- the fall-back from P2P to the transfer server

void KQSDK_VideoPlay_Inside::tryMTSAgain(KQSDK_RTSPPBPlayerParams* record) {
    // The record must not be null, and the caller has to keep it alive through the call, since its
    // fields are read after stopPlay.
    PLAY_LOG(4, "try P2P failed, try MTS again.\r\n");
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    stopPlay();
    // Has to follow stopPlay, which sets the flag to true. In the other order the new request
    // would try P2P once more.
    m_tryP2P = false;
    // Picks the overload the first request came from: one names the channel and a time span, the
    // other a file id.
    if (record->type == KQSDK_PARAMS_RTSP_PLAYBACK_TIME)
        playDevRecordStream(record->serialNumber, record->channel, record->beginTime, record->endTime,
                            record->startOffset, record->encrypt, record->key);
    else
        playDevRecordStream(record->serialNumber, record->fileId, record->startOffset, record->encrypt,
                            record->key);
}

void KQSDK_VideoPlay_Inside::retryOverTransferServer(const std::string& context, const RecordPtr& record) {
    // Taken before the check, so the play cannot be superseded between the check and the new
    // request. The same thread takes it again in tryMTSAgain, stopPlay and startRequest's callees
    // only where they need it.
    std::lock_guard<std::recursive_mutex> lock(m_startLock);
    // The retry thread's reference keeps the memory valid, but the object may already have been
    // ended, or the user may have stopped or started another play. In these cases the old failure
    // must not bring a play back.
    if (isDestory() || !isCurrentEvent(context))
        return;
    tryMTSAgain(dynamic_cast<KQSDK_RTSPPBPlayerParams*>(record.get()));
}

// ---- player events

KQSDK_PlayerListener* KQSDK_VideoPlay_Inside::currentListener(const std::string& id) {
    if (!isCurrentEvent(id))
        return nullptr;
    return m_listener;
}

bool KQSDK_VideoPlay_Inside::isCurrentEvent(const std::string& id) const {
    if (!isContextModified(id))
        return true;
    PLAY_LOG(3, "this operation been cancled!!!\n");
    return false;
}

// Hands a result to the listener unless it can still be mended. Code 99 for an RTSP record play
// with stream mode 0 starts the fall-back and the listener hears nothing yet; the same code with
// another mode, for a live play or for a ready URL is passed on at once. It takes no m_startLock
// itself, so a player thread in here does not wait for a thread that is stopping the player.
void KQSDK_VideoPlay_Inside::onPlayerResult(std::string id, int code, int resultSource) {
    if (!isCurrentEvent(id))
        return;
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onPlayerResult[code = %d, resultSource = %d].\r\n", code, resultSource);
    if (!m_playWithUrl && isRtspFailure(code)) {
        const RecordPtr record = currentRecord();
        const auto* playback = dynamic_cast<const KQSDK_RTSPPBPlayerParams*>(record.get());
        if (playback != nullptr && playback->streamMode == 0) {
            // Taken before the thread is made, so the thread owns a reference from its very
            // beginning.
            SelfReference keepAlive = selfReference();
            if (keepAlive.get() == nullptr)
                return;  // destroyed: nothing to retry for
            auto* retry = new (std::nothrow) RetryThread(this, keepAlive, id, record);
            if (retry != nullptr && retry->createThread()) {
                // From here on the release thread looks after the object, and the pointer must not
                // be used again.
                KQSDK_ReleaseThread::shareInstance()->pushThread(retry);
                return;
            }
            delete retry;  // no thread: the failure is reported as it is
        }
    }
    // Read once into a local, so the test and the call use the same pointer even if
    // setPlayerListener changes it in between.
    if (KQSDK_PlayerListener* listener = m_listener)
        listener->onPlayerResult(m_index, code, resultSource);
}

void KQSDK_VideoPlay_Inside::onResolutionChanged(std::string id, int width, int height) {
    if (!isCurrentEvent(id))
        return;
    // Fetched separately from the context check, so the new size is logged even when no listener
    // is set.
    KQSDK_PlayerListener* listener = m_listener;
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onResolutionChanged[width = %d, height = %d].\r\n", width, height);
    if (listener == nullptr)
        return;
    PLAY_LOG(4,
             "KQSDK_VideoPlay_Inside::onResolutionChanged KQSDK_PlayerListener::onResolutionChanged[index = %d, "
             "width = %d, height = %d].\r\n",
             m_index.load(), width, height);
    listener->onResolutionChanged(m_index, width, height);
}

void KQSDK_VideoPlay_Inside::onFrameLost(std::string id) {
    if (KQSDK_PlayerListener* listener = currentListener(id)) {
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onFrameLost.\r\n");
        listener->onFrameLost(m_index);
    }
}

void KQSDK_VideoPlay_Inside::onPlayBegan(std::string id) {
    // Logged before the context check, so this line also appears for a stale event; the one below
    // appears only when the listener is called.
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onPlayBegan.\r\n");
    if (KQSDK_PlayerListener* listener = currentListener(id)) {
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onPlayBegan KQSDK_PlayerListener::onPlayBegan[index = %d].\r\n",
                 m_index.load());
        listener->onPlayBegan(m_index);
    }
}

void KQSDK_VideoPlay_Inside::onRecordStop(std::string id, int error) {
    if (KQSDK_PlayerListener* listener = currentListener(id)) {
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onRecordStop[error = %d].\r\n", error);
        listener->onRecordStop(m_index, error);
    }
}

void KQSDK_VideoPlay_Inside::onReceiveData(std::string id, int size) {
    if (KQSDK_PlayerListener* listener = currentListener(id))
        listener->onReceiveData(m_index, size);
}

// The data pointer goes on as it came; no copy is made here.
void KQSDK_VideoPlay_Inside::onStreamCallback(std::string id, const unsigned char* data, unsigned int length) {
    if (KQSDK_PlayerListener* listener = currentListener(id))
        listener->onStreamCallback(m_index, data, length);
}

void KQSDK_VideoPlay_Inside::onPlayFinished(std::string id) {
    if (KQSDK_PlayerListener* listener = currentListener(id)) {
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onPlayFinished.\r\n");
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onPlayFinished KQSDK_PlayerListener::onPlayFinished[index = %d].\r\n",
                 m_index.load());
        listener->onPlayFinished(m_index);
    }
}

void KQSDK_VideoPlay_Inside::onFileTime(std::string id, long beginTime, long endTime) {
    if (KQSDK_PlayerListener* listener = currentListener(id)) {
        // The casts fit the %d format and shorten only the logged values; the listener receives
        // both times as long.
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onFileTime[beginTime = %d, endTime = %d].\r\n",
                 static_cast<int>(beginTime), static_cast<int>(endTime));
        listener->onFileTime(m_index, beginTime, endTime);
    }
}

void KQSDK_VideoPlay_Inside::onPlayerTime(std::string id, long time) {
    if (KQSDK_PlayerListener* listener = currentListener(id))
        listener->onPlayerTime(m_index, time);
}

// Is only logged and not relayed to the listener.
void KQSDK_VideoPlay_Inside::onNetworkDisconnected(std::string id) {
    if (isCurrentEvent(id))
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onNetworkDisconnected.\r\n");
}

void KQSDK_VideoPlay_Inside::onBadFile(std::string id) {
    if (KQSDK_PlayerListener* listener = currentListener(id)) {
        PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onBadFile.\r\n");
        listener->onBadFile(m_index);
    }
}

// ---- device disconnection and the end

void KQSDK_VideoPlay_Inside::onDuzADEDisconnect(const std::string& serialNumber) {
    PLAY_LOG(4, "KQSDK_VideoPlay_Inside::onDuzADEDisconnect[%s].\r\n", serialNumber.c_str());
    const RecordPtr record = currentRecord();
    // No request has succeeded yet, or destroy_inside has already let the record go.
    if (record.get() == nullptr)
        return;
    const auto* device = dynamic_cast<const KQSDK_DirectPlayerParams*>(record.get());
    if (device == nullptr) {
        PLAY_LOG(1, "unsupport operate!!!\n");
        return;
    }
    if (device->serialNumber == serialNumber)
        onPlayerResult(record->context, -2, 3);
}

void KQSDK_VideoPlay_Inside::destroy_inside() {
    // Lets the record go before the base class ends the object, so a disconnection notice that
    // arrives from now on finds no record and returns.
    setCurrentRecord(RecordPtr());
    KQSDK_AsyncInsider<KQSDK_VideoPlay_Inside>::destroy_inside();
}
