// The bridge to the outside AV network library. The library is asked for at
// run time through the SDK's loader, which answers null on this platform, so
// the bridge owns no login and no service handle: its checks answer FALSE
// and its operations fail with 0x80000017 as for an absent library.
#pragma once

#include "SdkTypes.h"

class CAVDuzADEMgr {
public:
    // The kinds of service handle the bridge tells apart.
    enum HandleType { RealPlay = 0, PlayBack = 1, Download = 2, Talk = 3, Upgrade = 4, RecordSet = 5, LogQuery = 6 };

    bool IsLoaded() const { return false; }
    BOOL IsDeviceValid(LLONG lLoginID);
    BOOL IsServiceValid(LLONG handle, int type);

    void Startup(int threadCount);
    void Cleanup();
    void SetNetworkParam(int waitTime, int tryTimes);
    void SetNetworkParam(const NET_PARAM* param);
    void RigisterDrawFun(fDrawCallBack cbDraw, LDWORD dwUser);
    int SetDecCallBack(fDecCBFun cbDecCallBack, LLONG dwUserData, LLONG reserved);

    LLONG Login(const char* ip, int port, int portV3, const char* user, const char* password,
                NET_DEVICEINFO* info, int* error);
    LLONG Login(const char* ip, int port, int portV3, const char* user, const char* password,
                NET_DEVICEINFO_Ex* info, int* error);
    LLONG StartLogin(const tagNET_IN_STARTLOGINEX* in, tagNET_OUT_STARTLOGINEX* out);
    BOOL StopLogin(LLONG lLoginID);
    BOOL Logout(LLONG lLoginID);

    LLONG StartRealPlay(LLONG lLoginID, int channel, void* hWnd, int rType);
    BOOL StopRealPlay(LLONG handle);
    BOOL SaveRealData(LLONG handle, const char* fileName);
    BOOL StopSaveRealData(LLONG handle);
    // The two callback slots of a bridge real-play handle; false when the
    // bridge keeps no record for the handle.
    bool SetRealDataCallBack(LLONG handle, int slot, void* callback, LLONG dwUser);
    BOOL AdjustFluency(LLONG handle, int level);
    BOOL SetDeviceMode(LLONG lLoginID, int mode, void* value);

    BOOL CapturePicture(LLONG handle, const char* fileName, int format);
    BOOL ClientSetVideoEffect(LLONG handle, unsigned char brightness, unsigned char contrast, unsigned char hue,
                              unsigned char saturation);
    BOOL ClientGetVideoEffect(LLONG handle, unsigned char* brightness, unsigned char* contrast, unsigned char* hue,
                              unsigned char* saturation);
    BOOL OpenSound(LLONG handle);
    BOOL CloseSound();
    BOOL SetVolume(LLONG handle, int volume);

    // The talk-data record a bridge talk handle is fed with.
    struct TalkData {
        uint32_t dwSize;
        char* pData;
        uint32_t nDataLen;
    };
    LLONG StartTalk(LLONG lLoginID, pfAudioDataCallBack callback, LLONG dwUser);
    BOOL StopTalk(LLONG handle);
    BOOL SendAudioData(LLONG handle, const TalkData* data);
    void AudioDec(char* data, unsigned int length);
    BOOL AudioDecEx(LLONG handle, char* data, unsigned int length);
    BOOL AudioBroadcastAddDev(LLONG lLoginID);
    BOOL AudioBroadcastDelDev(LLONG lLoginID);
    BOOL StartRecord(LLONG lLoginID);
    BOOL StopRecord(LLONG lLoginID);

    BOOL PtzControl(LLONG lLoginID, int channel, unsigned int command, int param1, int param2, int param3,
                    BOOL stop);

    // Copies the library's last error to the calling thread's.
    void TransmitLastError();
};

extern CAVDuzADEMgr g_AVNetSDKMgr;
