#pragma once
// The cloud SDK's talk-back facade: one talk at a time, over RTSP (by the
// device's serial number, or by a talk URL the caller has) or through the
// device SDK. Outcomes arrive through the one KQSDK_TalkerListener:
//   (state, 0)  a state of the RTSP session, relayed unchanged
//   (-1, 5)     RTSP path: no talk URL came, or the talk did not start
//   (-1, 3)     device path: no login came, or the talk did not start
//   (0, 3)      device path: the talk has started
// A listener must not call this facade from onTalkResult.
#include "Infra/Mutex.h"
#include "StrovinExport.h"

class STROVIN_API KQSDK_TalkerListener {
public:
    virtual ~KQSDK_TalkerListener() {}
    virtual void onTalkResult(int error, int type) = 0;
};

class KQSDK_AudioTalk_Inside;

class STROVIN_API KQSDK_AudioTalk {
public:
    static KQSDK_AudioTalk* getInstance();

    // Null allowed; once this returns the old listener hears nothing more.
    void setTalkerListener(KQSDK_TalkerListener* listener);
    KQSDK_TalkerListener* getTalkerListener();

    // 0 when the request was issued, -1 when it was not (or a text is null).
    int startTalk(const char* serialNumber, bool encrypted, const char* key);
    int startQXTalk(const char* serialNumber, int channel, bool talkWithChannel, bool decideParameters);
    // 0 when the talk started, -1 when it did not.
    int startTalkWithUrl(const char* url, bool encrypted, const char* key);
    // Stops the talk and cancels a request on its way; 0.
    int stopTalk();
    // The device's sound on and off: the talker's answer, -1 without a talk.
    int playSound();
    int stopSound();

private:
    KQSDK_AudioTalk();
    ~KQSDK_AudioTalk();
    KQSDK_AudioTalk(const KQSDK_AudioTalk&) = delete;
    KQSDK_AudioTalk& operator=(const KQSDK_AudioTalk&) = delete;

    KQSDK_AudioTalk_Inside* m_inside;
    static Velkor::Infra::CMutex gs_interface_lock;
};
