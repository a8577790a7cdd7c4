#pragma once
// The work of one KQSDK_VideoPlay: turns each play into a camera description
// (at once, or after a request thread prepared a login handle, an RTSP URL
// or a cloud playlist URL), plays it through the window's player manager,
// and relays the player's events to the caller's listener with the window
// index. Results and events of superseded operations are dropped by their
// context. Not exported: only the facade reaches it.
#include <atomic>
#include <mutex>
#include <new>
#include <string>

#include "KQLogin/DeviceInfo.h"
#include "KQPlayer/PlayerListener.h"
#include "KQSDK/KQSDK_AsyncInsider.h"
#include "KQSDK/KQSDK_PlayerListener.h"
#include "KQSDK/KQSDK_PlayerParams.h"

namespace Velkor {
namespace KQCommon {
class WinPlayerManager;
}
}  // namespace Velkor
class KQSDK_ReporterThread;

class KQSDK_VideoPlay_Inside : public Velkor::KQCommon::IWinPlayerListener,
                               public KQSDK_AsyncInsider<KQSDK_VideoPlay_Inside>,
                               public Velkor::KQCommon::ILoginListener {
public:
    using RecordPtr = Velkor::Memory::TSharedPtr<KQSDK_PlayerParams>;

    KQSDK_VideoPlay_Inside();
    ~KQSDK_VideoPlay_Inside() override;

    int initVideoPlay(int index, void* view);
    void uninitVideoPlay();
    void setPlayerListener(KQSDK_PlayerListener* listener);
    KQSDK_PlayerListener* getPlayerListener();
    int getCurrentStreamMode();

    int playRTStream(const std::string& serialNumber, int channel, int streamType, bool isEncrypt,
                     const std::string& key);
    int playQXRTStream(const std::string& serialNumber, int channel, int streamType);
    int playDevRecordStream(const std::string& serialNumber, int channel, int beginTime, int endTime, int offset,
                            bool isEncrypt, const std::string& key);
    int playDevRecordStream(const std::string& serialNumber, const std::string& fileId, int offset, bool isEncrypt,
                            const std::string& key);
    int playQXDevRecordStream(const std::string& serialNumber, int channel, int streamType, int beginTime,
                              int endTime, int recordType);
    int playCloudRecordStream(long long recordId, int recordType, int hlsType, int offset, int timeout,
                              bool isEncrypt, const std::string& key);
    int playCloudRecordStream(const std::string& url, int hlsType, int offset, int timeout, int prefixType);
    int playLocalFile(const std::string& path, int format);
    int playLiveStream(const std::string& url, int hlsType);
    int playRTStreamWithUrl(const std::string& url, bool isEncrypt, const std::string& key);
    int playDevRecordStreamWithUrl(const std::string& url, int offset, bool isEncrypt, const std::string& key);
    int playCloudRecordStreamWithUrl(const std::string& url, int hlsType, const std::string& slicePrefix, int offset,
                                     int timeout, bool isEncrypt, const std::string& key);

    int stopPlay();
    int playAudio();
    int stopAudio();
    int seek(int time);
    int pause();
    int resume();
    int snapShot(const std::string& path);
    int startRecord(const std::string& path, int format);
    int stopRecord();

    int playAsyncWithJsonStr(const std::string& json);
    int doPlayRTStream(KQSDK_RTSPPlayerParams* record);
    int doPlayQXRTStream(KQSDK_DirectPlayerParams* record);
    int doPlayDevRecordStream(KQSDK_RTSPPBPlayerParams* record);
    int doPlayQXDevRecordStream(KQSDK_DirectPBPlayerParams* record);
    int doPlayCloudRecordStream(KQSDK_CloudPlayerParams* record);
    static std::string voidPtrToString(void* pointer);
    // The fall-back of an RTSP record play that failed over P2P: stop, then
    // the same request again through the transfer server.
    void tryMTSAgain(KQSDK_RTSPPBPlayerParams* record);

    void onPlayerResult(std::string id, int code, int resultSource) override;
    void onResolutionChanged(std::string id, int width, int height) override;
    void onFrameLost(std::string id) override;
    void onPlayBegan(std::string id) override;
    void onRecordStop(std::string id, int error) override;
    void onReceiveData(std::string id, int size) override;
    void onStreamCallback(std::string id, const unsigned char* data, unsigned int length) override;
    void onPlayFinished(std::string id) override;
    void onFileTime(std::string id, long beginTime, long endTime) override;
    void onPlayerTime(std::string id, long time) override;
    void onNetworkDisconnected(std::string id) override;
    void onBadFile(std::string id) override;

    void onDuzADEDisconnect(const std::string& serialNumber) override;
    void destroy_inside() override;
    void onRestThreadResult(bool success, RecordPtr record) override;

private:
    class RetryThread;

    // A new request record of `type` for a new operation (owner and context
    // set), or null.
    template <class Record>
    Record* newRecord(int type) {
        auto* record = new (std::nothrow) Record();
        if (record != nullptr) {
            record->type = type;
            issue(*record);
        }
        return record;
    }
    // Starts the request thread of a filled record; -1 when it cannot.
    int startRequest(KQSDK_PlayerParams* record);
    // The listener, when the event's context is still the current one.
    KQSDK_PlayerListener* currentListener(const std::string& id);
    // False, with the line a stale event leaves, for an older context.
    bool isCurrentEvent(const std::string& id) const;
    RecordPtr currentRecord();
    void setCurrentRecord(const RecordPtr& record);
    void restartReporter(const std::string& serialNumber, int channel, int streamType, int streamMode);
    // Run on a thread of its own: the fall-back, unless the play it was
    // decided for has been superseded meanwhile.
    void retryOverTransferServer(const std::string& context, const RecordPtr& record);

    Velkor::KQCommon::WinPlayerManager* m_WinPlayerManager = nullptr;
    std::atomic<KQSDK_PlayerListener*> m_listener{nullptr};
    std::atomic<int> m_index{-1};
    void* m_view = nullptr;
    std::atomic<bool> m_tryP2P{true};
    RecordPtr m_currentRecord;
    std::mutex m_recordLock;
    KQSDK_ReporterThread* m_reporter = nullptr;
    std::mutex m_reporterLock;
    std::atomic<bool> m_playWithUrl{false};
    // Orders the start of a play (from a request result, a direct play or
    // the fall-back) against stopPlay and uninitVideoPlay, and guards the
    // window player manager. Recursive: the fall-back stops and re-requests
    // under it. Never held while the listener is called.
    std::recursive_mutex m_startLock;
};
