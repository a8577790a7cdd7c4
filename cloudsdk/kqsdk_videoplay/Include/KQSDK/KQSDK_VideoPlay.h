#pragma once
// The play facade of one video window. The caller creates it, binds it to a
// window index and a native view (initVideoPlay), sets a listener, then plays
// and controls. Calls of one object are serialised; plays return once the
// play (or the request that prepares it) has started, and the outcome comes
// through the listener. Results: 0 done or started, -1 failure (also before
// initVideoPlay), -98 an unsupported type value, -100 invalid arguments.
// Text arguments must not be null (pass empty texts).
#include "KQSDK/KQSDK_PlayerListener.h"
#include "KQSDK/KQSDK_VideoPlayTypes.h"
#include "StrovinExport.h"

namespace Velkor {
namespace Infra {
class CMutex;
}
}  // namespace Velkor
class KQSDK_VideoPlay_Inside;

class STROVIN_API KQSDK_VideoPlay {
public:
    KQSDK_VideoPlay();
    ~KQSDK_VideoPlay();
    KQSDK_VideoPlay(const KQSDK_VideoPlay&) = delete;
    KQSDK_VideoPlay& operator=(const KQSDK_VideoPlay&) = delete;

    int initVideoPlay(int index, void* view);
    void uninitVideoPlay();
    void setPlayerListener(KQSDK_PlayerListener* listener);
    KQSDK_PlayerListener* getPlayerListener();
    // 0 the current RTSP record play goes through a P2P port, 1 through the
    // transfer server, -1 no such play.
    int getCurrentStreamMode();

    // Prepared on a request thread.
    int playRTStream(const char* serialNumber, int channel, KQSDK_STREAM_TYPE streamType, bool isEncrypt,
                     const char* key);
    int playQXRTStream(const char* serialNumber, int channel, KQSDK_STREAM_TYPE streamType);
    int playDevRecordStream(const char* serialNumber, int channel, long beginTime, long endTime, int offset,
                            bool isEncrypt, const char* key);
    int playDevRecordStream(const char* serialNumber, const char* fileId, int offset, bool isEncrypt,
                            const char* key);
    int playQXDevRecordStream(const char* serialNumber, int channel, KQSDK_STREAM_TYPE streamType, long beginTime,
                              long endTime, int recordType);
    int playCloudRecordStream(long long recordId, KQSDK_CLOUD_RECORD_TYPE recordType, KQSDK_HLS_TYPE hlsType,
                              int offset, int timeout, bool isEncrypt, const char* key);

    // Started at once.
    int playCloudRecordStream(const char* url, KQSDK_HLS_TYPE hlsType, int offset, int timeout,
                              KQSDK_SLICE_PREFIX_TYPE prefixType);
    int playLocalFile(const char* path, KQSDK_MEDIA_FORMAT format);
    int playLiveStream(const char* url, KQSDK_HLS_TYPE hlsType);
    int playRTStreamWithUrl(const char* url, bool isEncrypt, const char* key);
    int playDevRecordStreamWithUrl(const char* url, int offset, bool isEncrypt, const char* key);
    int playCloudRecordStreamWithUrl(const char* url, KQSDK_HLS_TYPE hlsType, const char* slicePrefix, int offset,
                                     int timeout, bool isEncrypt, const char* key);

    int stopPlay();
    int playAudio();
    int stopAudio();
    int seek(int time);
    int pause();
    int resume();
    int snapShot(const char* path);
    int startRecord(const char* path, KQSDK_MEDIA_FORMAT format);
    int stopRecord();

private:
    Velkor::Infra::CMutex* m_interfaceLock;
    KQSDK_VideoPlay_Inside* m_inside = nullptr;
};
