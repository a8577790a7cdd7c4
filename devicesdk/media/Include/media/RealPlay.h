// The live-view module: single views, multi-picture previews, asynchronous
// and batch starts, the packet function that hands each payload on, the
// per-view data options and display operations, and the PTZ command path.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <list>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/Manager.h"
#include "manager/ManagerModule.h"
#include "manager/QXTimer.h"
#include "media/PtzTypes.h"
#include "media/RealPlayTypes.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"

class CQXVideoRender;
class afk_channel_s;

// One running view. The packet function reads the channel, callbacks, flag,
// user value and status on an I/O thread while the caller's thread may set
// them: those fields are atomic.
struct tag_st_Monitor_Info {
    std::atomic<afk_channel_s*> channel{nullptr};
    int channelNumber = 0;
    CQXVideoRender* render = nullptr;
    FILE* saveFile = nullptr;
    int packetCount = 0;
    std::atomic<fRealDataCallBack> dataCallback{nullptr};
    std::atomic<fRealDataCallBackEx> dataCallbackEx{nullptr};
    fRealPlayDisConnect disconnectCallback = nullptr;
    std::atomic<unsigned int> dataFlag{CLIENT_REALDATA_FLAG_RAW};
    std::atomic<long> user{0};
    int soundFlag = 0;
    int connectionId = 0;
    std::atomic<int> status{0};
    COSEvent firstReply;
    QXMutex fileLock;
};

class CRealPlay : public IManagerModule {
public:
    explicit CRealPlay(CManager* manager);
    ~CRealPlay() override;
    CRealPlay(const CRealPlay&) = delete;
    CRealPlay& operator=(const CRealPlay&) = delete;

    int Init() override;
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;
    void OnTimedWork() override { AllExecuteAsynRealPlay(); }
    bool HasTimedWork() override;

    // Live view.
    long StartRealPlay(long lLoginID, int nChannelID, void* hWnd, unsigned int rType, fRealDataCallBackEx cbRealData,
                       fRealPlayDisConnect cbDisconnect, long dwUser, unsigned int dwWaitTime);
    long StartMultiPlay(long lLoginID, int nChannelID, void* hWnd, unsigned int rType, fRealDataCallBackEx cbRealData,
                        fRealPlayDisConnect cbDisconnect, long dwUser, unsigned int dwWaitTime);
    int StartAsynRealPlay(long lLoginID, int nChannelID, void* hWnd, fRealPlayHandle cbPlayHandle, int rType,
                          fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect, long dwUser,
                          unsigned int dwWaitTime);
    void AllExecuteAsynRealPlay();
    int StopRealPlay(long lRealHandle);
    int StopMultiPlay(long lRealHandle);
    int ProcessStopRealPlay(tag_st_Monitor_Info& info);
    static int MonitorFunc(void* channel, unsigned char* packet, unsigned int length, void* extra, void* user);

    // Batch start of several channels on older devices.
    int StartMultiRealPlay(long lLoginID, QXDEV_IN_MULTIPLAY_PARAM* pInBuf, int nInBufLen,
                           QXDEV_OUT_MULTIPLAY_PARAM* pOutBuf, int nOutBufLen, int* pRetLen);
    int StopMultiRealPlay(long* lRealHandles, int nNumOfHandles);
    static int MultiMonitorFunc(void* channel, unsigned char* packet, unsigned int length, void* extra, void* user);

    // Data options and statistics.
    int StartSaveRealData(long lRealHandle, const char* pchFileName);
    int StopSaveRealData(long lRealHandle);
    int SetRealDataCallBack(long lRealHandle, fRealDataCallBack cbRealData, long dwUser);
    int SetRealDataCallBackEx(long lRealHandle, fRealDataCallBackEx cbRealData, long dwUser, unsigned int dwFlag);
    int GetStatiscFlux(long lLoginID, long lPlayHandle);
    void SetMonitorConnectID(long lRealHandle, unsigned int newId, unsigned int destroyFlag);
    int SetRealplayBufferPolicy(long lPlayHandle, tagNET_IN_BUFFER_POLICY* pInBuf, int nWaitTime);
    static int WatermarkVerifyForPicture(const char* szFilePath, int* nResult);

    // Display operations on a view's render object.
    int AdjustFluency(long lRealHandle, int nLevel);
    int Decoder_OpenSound(long hPlayHandle);
    int Decoder_CloseSound();
    int SetVolume(long lPlayHandle, int nVolume);
    int PlayEnableLargePicAdjustment(long lPlayHandle, unsigned int bEnable);
    int GetDecoderVideoEffect(long lPlayHandle, unsigned char* brightness, unsigned char* contrast, unsigned char* hue,
                              unsigned char* saturation);
    int SetDecoderVideoEffect(long lPlayHandle, unsigned char brightness, unsigned char contrast, unsigned char hue,
                              unsigned char saturation);
    int CapturePicture(long hPlayHandle, const char* pchPicFileName, int eFormat);
    // The render's play port, or -1 with the last error set.
    int GetPlayPort(long hRealPlayHandle);
    // The render's picture as JPEG: TRUE, or FALSE with the last error set.
    int GetPicJPEG(long hPlayHandle, unsigned char* pJpegBuf, unsigned int dwBufSize, unsigned int* pJpegSize,
                   int quality);
    int GetFrameRealPlay(long lPlayHandle, int* unused, int* frameRate);
    int SetSecurityKey(long lPlayHandle, char* key, unsigned int length);
    int SetDisplayRegion(long lPlayHandle, unsigned int nRegionNum, void* pSrcRect, void* hDestWnd, unsigned int bEnable);
    int SetPlayMethod(long lRealHandle, int nStartTime, int nSlowTime, int nFastTime, int nFailedTime);

    // PTZ.
    int PTZControl(long lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned int dwStep, unsigned int dwStop);
    int QXPTZControl(long lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned char param1,
                     unsigned char param2, unsigned char param3, unsigned int dwStop, void* param4);
    int QXPTZControlEx(long lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1, int param2, int param3,
                       unsigned int dwStop, void* param4);
    int QXPTZControlForJson(long lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned char param1,
                            unsigned char param2, unsigned char param3, unsigned int dwStop, void* param4);
    int QXPTZControl_AreaScan(long lLoginID, unsigned int dwPTZCommand, char* szInBuffer, unsigned int dwInBufferSize,
                              char* szOutBuffer, unsigned int dwOutBufferSize, int waitTime);
    void SetPtzCmdSendIntervalTime(unsigned int dwIntervalTime);
    int StartPTZControlCommand(afk_device_s* device, afk_control_channel_param_s parameters, unsigned int oneShot,
                               unsigned int sendOnly);
    int StopPTZControlCommand(afk_device_s* device, int channel);
    static void ptzcontrol_proc(void* module);
    void Process_ptzcontrol_proc();
    // The millisecond tick the PTZ repeat reads; tests put a clock of their own here.
    void SetTickSource(unsigned int (*tick)()) { m_tick = tick ? tick : &GetTickCountEx; }
    size_t PtzRepeatCount();
    size_t LiveViewCount();

private:
    struct AsynRequest {
        long login;
        int channel;
        void* window;
        int playType;
        fRealPlayHandle resultCallback;
        fRealDataCallBackEx dataCallback;
        fRealPlayDisConnect disconnectCallback;
        long user;
        unsigned int waitTime;
        int state;
    };
    struct PtzRepeat {
        afk_device_s* device;
        afk_control_channel_param_s parameters;
        unsigned int lastSent;
    };
    struct StartPlan;

    long startView(const StartPlan& plan);
    void cleanUpStart(tag_st_Monitor_Info* info, CQXVideoRender* render);
    int judgeStatus(int status, bool preview);
    // The record of a handle: taken out of the list (under the lock) or looked up.
    tag_st_Monitor_Info* unlink(long handle);
    void relink(tag_st_Monitor_Info* info);
    template <class Work>
    int withRecord(long handle, Work work);
    template <class Work>
    int withRender(long handle, unsigned int noRender, Work work);
    void destroyRecord(tag_st_Monitor_Info* info);
    void stopRecords(std::list<tag_st_Monitor_Info*>& records, std::list<tag_st_Monitor_Info*>* kept);
    class ITransferSessions* sessions();
    class CRenderManager* renders();
    int sendControl(afk_device_s* device, afk_control_channel_param_s& parameters);

    CManager* m_pManager;
    std::list<tag_st_Monitor_Info*> m_lstMonitors;
    QXMutex m_csMonitors;
    std::list<AsynRequest*> m_lstRequests;
    QXMutex m_csRequests;
    COSEvent m_hRequestEvent;
    std::list<PtzRepeat*> m_lstPTZ;
    QXMutex m_csPTZ;
    QXMutex m_csInterval;
    unsigned int m_nPtzInterval = 100;
    CQXTimer m_ptzTimer;
    bool m_bTimerRunning = false;
    unsigned int (*m_tick)() = &GetTickCountEx;
};
