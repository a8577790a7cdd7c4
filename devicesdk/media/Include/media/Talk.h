// The talk module: two-way audio with a device over the private protocol,
// the JSON-RPC talk channels, a broadcast group, and the small encoder that
// turns 16-bit PCM into the old 8-bit talk frame.
#pragma once

#include <cstdint>
#include <list>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

class CManager;
class CQXVideoRender;
class afk_channel_s;

static_assert(sizeof(QX_AUDIO_FORMAT) == 12, "the encoder's input format");

static_assert(sizeof(tagNET_IN_START_CHANNEL_INFO) == 152, "talk channel start input");

struct st_Talk_Info {
    afk_device_s* device = nullptr;
    afk_channel_s* channel = nullptr;
    int talkChannel = 0;
    pfAudioDataCallBack callback = nullptr;
    long user = 0;
    int connectionId = 0;
    int encodeType = 0;
    int answer = -1;
    int speakMode = 0;
    int transferFlag = 0;
    // The device lists one-way speak: its talk requests name the speak mode.
    bool oneWay = false;
    COSEvent answerEvent;
};

// A talk channel over the device's "speak" service; its address is the
// speak handle.
struct st_TalkChannel_Info {
    afk_device_s* device;
    int token;
};

struct st_BroadcastDev_Info {
    afk_device_s* device;
    afk_channel_s* channel;
    long reserved;
};

class CTalk : public IManagerModule {
public:
    explicit CTalk(CManager* manager) : m_pManager(manager) {}
    ~CTalk() override;
    CTalk(const CTalk&) = delete;
    CTalk& operator=(const CTalk&) = delete;

    int Init() override;
    int Uninit() override { return UnInit(); }
    int UnInit();
    int CloseChannelOfDevice(afk_device_s* device) override;

    long StartTalk(long lLoginID, pfAudioDataCallBack cbAudio, long dwUser);
    int TalkSendData(long lTalkHandle, char* pSendBuf, unsigned int dwBufSize);
    int StopTalk(long lTalkHandle);
    int SetVolume(long lTalkHandle, uint16_t wVolume);
    long StartChannel(long lLoginID, const tagNET_IN_START_CHANNEL_INFO* in, tagNET_OUT_START_CHANNEL_INFO* out,
                      int waitTime);
    int TalkChannelSendData(long lSpeakHandle, const tagNET_TALK_CHANNEL_SENDDATA_IN* in, int waitTime);
    int StopTalkChannel(long lSpeakHandle);
    int BroadcastAddDev(long lLoginID);
    int BroadcastDelDev(long lLoginID);
    int InitAudioEncode(QX_AUDIO_FORMAT format);
    int AudioEncode(long handle, const unsigned char* in, unsigned int* inLength, unsigned char* out,
                    unsigned int* outLength);
    int ReleaseAudioEncode();
    int AudioDec(char* data, unsigned int length);
    int RecordStart(unsigned int parameter);
    int RecordStop();
    void AddRef();
    bool Release();
    static int TalkFunc(void* channel, unsigned char* data, unsigned int length, void* parameter, void* user);

    // The module-wide format of the last start (frame length, rate, bits, encode type).
    void GetFormat(int& frameLength, int& sampleRate, int& bits, int& encodeType);

private:
    void setFormat(int frameLength, int sampleRate, int bits, int encodeType);
    int chooseFormat(afk_device_s* device, int& encodeType);
    int listedPcm(afk_device_s* device, int& rate, int& bits);
    void failTalk(st_Talk_Info* info, int talkMode);
    bool hasOneWaySpeak(afk_device_s* device);
    int talkTextRequest(st_Talk_Info& info, int state, char* reply, int replySize, int waitMs);

    CManager* m_pManager;
    int m_nFrameLength = 0;
    int m_nSampleRate = 0;
    int m_nBits = 0;
    int m_nEncodeType = 0;
    int m_bEncoderReady = 0;
    CQXVideoRender* m_pRender = nullptr;
    std::list<st_Talk_Info*> m_lstTalk;
    std::list<st_BroadcastDev_Info*> m_lstBroadcast;
    std::list<st_TalkChannel_Info*> m_lstSpeak;
    QXMutex m_csModule;
    unsigned int m_nRecordParameter = 0;
    static int m_iRef;
};
