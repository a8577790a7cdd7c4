// The device-control module: turns typed control calls into binary commands,
// text requests and JSON-RPC requests, and owns every control activity that
// outlives one call (transparent serial channels, upgrades, subscriptions),
// each kind in a list of its own under a lock of its own.
#pragma once

#include <cstdint>
#include <list>

#include "Platform/ReadWriteMutex.h"
#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"

class CManager;
class afk_device_s;
class afk_channel_s;
class CCommunicateInfo;
class CAsynCallInfo;
class CPosTradeAttachInfo;
class CVTPCallStateAttachInfo;
class CUAVAttachInfo;
struct st_TransCom_Info;
struct st_Upgrade_Info;
struct st_UpgradeV3_Info;
struct st_BurnUpload_Info;
struct st_RemoteFileUpload_Info;
struct receivedata_s;
struct __QXCTRL_IPMODIFY_PARAM;
struct tagNET_IN_POS_TRADE_ATTACH;
struct tagNET_OUT_POS_TRADE_ATTACH;
struct tagNET_CTRL_RAINBRUSH_MOVEONCE;
struct tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY;
struct tagNET_CTRL_RAINBRUSH_STOPMOVE;

// The caller's callbacks (the exported interface's types).
using fCtrlTransComCallBack = void (*)(long lLoginID, long lTransComChannel, char* pBuffer, unsigned int dwBufSize,
                                       long long dwUser);
using fCtrlUpgradeCallBack = void (*)(long lLoginID, long lUpgradechannel, int nTotalSize, int nSendSize,
                                      long long dwUser);

// What this module asks of the extended configuration, registered by the
// exported interface; each answers 0x80000017 until registered.
struct DevControlSeams {
    DevControlSeams();
    int (*DeleteConfigFile)(CManager& manager, long login, int waitMs);
    int (*LogClear)(CManager& manager, long login, int waitMs);
};

// One list of records the module owns and the lock that guards it.
template <class Record, class Lock = QXMutex>
struct ControlList {
    std::list<Record*> items;
    Lock lock;
};

class CDevControl : public IManagerModule {
public:
    explicit CDevControl(CManager* manager);
    ~CDevControl() override;
    CDevControl(const CDevControl&) = delete;
    CDevControl& operator=(const CDevControl&) = delete;

    int Init() override { return 0; }
    // 0, or -1 when closing a serial or binary upgrade channel failed.
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // Control dispatch: 0 or an SDK error code.
    int ControlDevice(long lLoginID, int type, void* param, int waittime);

    // Binary device commands.
    int RebootDev(long lLoginID);
    int ShutDownDev(long lLoginID);
    int Reset(long lLoginID, unsigned int bReset);
    int MakeKeyFrame(long lLoginID, int nChannelID, int nSubChannel);
    int SetMaxFlux(long lLoginID, uint16_t wFlux);
    // The device's number of the disk at `nDiskIndex`, or -1.
    int QueryDiskIndex(long lLoginID, int nDiskIndex);
    static int ConvertIPModifyParam(const __QXCTRL_IPMODIFY_PARAM* src, __QXCTRL_IPMODIFY_PARAM* dst);

    // Transparent serial channels: the handle is the channel.
    long CreateTransComChannel(long lLoginID, int TransComType, unsigned int baudrate, unsigned int databits,
                               unsigned int stopbits, unsigned int parity, fCtrlTransComCallBack cbTransCom,
                               long long dwUser);
    int SendTransComData(long lTransComChannel, char* pBuffer, unsigned int dwBufSize);
    int DestroyTransComChannel(long lTransComChannel);

    // Firmware upgrade: the handle is an st_Upgrade_Handle.
    long StartUpgrade(long lLoginID, char* pchFileName, fCtrlUpgradeCallBack cbUpgrade, long long dwUser);
    long StartUpgradeEx(long lLoginID, int emType, char* pchFileName, fCtrlUpgradeCallBack cbUpgrade,
                        long long dwUser);
    long StartUpgradeExV3(long lLoginID, char* pchFileName, fCtrlUpgradeCallBack cbUpgrade, long long dwUser);
    int SendUpgrade(long lUpgradeID);
    int StopUpgrade(long lUpgradeID);

    // POS trade subscriptions (the attach handle is the holder).
    long PosTradeAttach(long lLoginID, const tagNET_IN_POS_TRADE_ATTACH* pInParam,
                        tagNET_OUT_POS_TRADE_ATTACH* pOutParam, int nWaitTime);
    int PosTradeDetach(long lAttachHandle);

    // Record-taking detach helpers: they send without waiting and leave the
    // record to their caller.
    int DoPosTradeInfo(CPosTradeAttachInfo* info);
    int DoDetachUAVInfo(CUAVAttachInfo* info);
    int DoDetachUAVParam(CUAVAttachInfo* info);
    int DoDetachUAVMissionState(CUAVAttachInfo* info);

    // Test views of the lists.
    size_t TransComCount();
    size_t UpgradeCount();
    size_t UpgradeV3Count();
    size_t PosTradeCount();

    // The upgrade state (device state 89) and the device's own upgrade start
    // (control type 240), over its JSON "upgrader" object.
    int QueryUpgradeState(long lLoginID, char* buffer, int length, int* returned, int waitTime);
    int StartDeviceUpgrade(long lLoginID);

    // The rain brush (control types 428 to 430): 0 or an SDK error.
    int RainBrushMoveOnce(long lLoginID, const tagNET_CTRL_RAINBRUSH_MOVEONCE* pIn, int nWaitTime);
    int RainBrushMoveContinuously(long lLoginID, const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* pIn, int nWaitTime);
    int RainBrushStopMove(long lLoginID, const tagNET_CTRL_RAINBRUSH_STOPMOVE* pIn, int nWaitTime);

    CManager* Manager() const { return m_pManager; }
    DevControlSeams& Seams() { return m_seams; }

    // The answer callbacks of Pattern E (on the network thread).
    static int DevControlFunc(void* channel, unsigned char* data, unsigned int length, void* answer, void* user);
    static int ConfigCBFunc(void* channel, unsigned char* data, unsigned int length, void* param, void* user);
    // The serial channel's data callback and the upgrade channel's callback
    // (their user value is the record; on the network thread).
    static int TransComFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
    static int UpgradeFunc(void* channel, intptr_t valueA, intptr_t valueB, int status, void* user);

private:
    friend struct ControlDispatch;

    // Pattern E on the control channel: opens kind 7 with the block, waits
    // `waitMs` (negative: no wait) and maps the answer; `answerFive` maps 5
    // to 0x80000185 as the control dispatch does.
    int controlCommand(afk_device_s* device, void* block, receivedata_s& wait, int waitMs, bool answerFive);
    // Reboot (sub-code 1) or shutdown (2) on the control channel.
    int powerCommand(long lLoginID, int subCode, int waitMs, bool answerFive);
    // Key frame (102) or flux limit (99) on the configuration channel.
    int configCommand(long lLoginID, int command, int channel, const void* setting, size_t settingSize);
    // Rows 232, 233 (a "devStorage" object) and 238, 239 (a "devVideoAnalyse" one).
    int storageCommand(long lLoginID, const void* param, const char* method, int waitMs);
    int videoAnalyseCommand(long lLoginID, const void* param, const char* method, int waitMs);
    template <class Record>
    void detachAll(ControlList<Record>& list, afk_device_s* device, int (CDevControl::*detach)(Record*));
    int processStopUpgradeV3(st_UpgradeV3_Info* info);
    void releaseTransCom(st_TransCom_Info* info, int& result);
    void releaseUpgrade(st_Upgrade_Info* info, int& result);
    // A valid login and a file name; else false with the last error set.
    bool startAllowed(long lLoginID, const char* pchFileName);
    long startBinaryUpgrade(long lLoginID, char* pchFileName, int upgradeType, bool withMd5,
                            fCtrlUpgradeCallBack cbUpgrade, long long dwUser);
    // The JSON upgrade a handle names, or null when it names none.
    st_UpgradeV3_Info* findUpgradeV3(const void* handle);
    int sendUpgradeV3(st_UpgradeV3_Info* info);
    int stopUpgradeV3(st_UpgradeV3_Info* info);

    ControlList<st_TransCom_Info> m_lstTransCom;
    ControlList<st_Upgrade_Info> m_lstUpgrade;
    ControlList<st_UpgradeV3_Info> m_lstUpgradeV3;
    ControlList<st_BurnUpload_Info> m_lstBurnUpload;
    ControlList<CCommunicateInfo> m_lstBurnState;
    ControlList<CCommunicateInfo> m_lstCameraState;
    ControlList<CCommunicateInfo> m_lstPtzViewRange;
    ControlList<CCommunicateInfo> m_lstPtzStatus;
    ControlList<CCommunicateInfo> m_lstCAN;
    ControlList<CCommunicateInfo> m_lstBusState;
    ControlList<CCommunicateInfo> m_lstRecordUpdater;
    ControlList<CCommunicateInfo> m_lstDevComm;
    ControlList<CVTPCallStateAttachInfo> m_lstVTPCallState;
    ControlList<CPosTradeAttachInfo> m_lstPosTrade;
    ControlList<st_RemoteFileUpload_Info> m_lstUploadRemoteFile;
    ControlList<CAsynCallInfo, QXTools::CReadWriteMutex> m_lstMasterSlaveGroup;
    ControlList<CAsynCallInfo, QXTools::CReadWriteMutex> m_lstRemoteCameraState;
    ControlList<CAsynCallInfo, QXTools::CReadWriteMutex> m_lstHeatMapRawStream;
    ControlList<CUAVAttachInfo> m_lstUAVInfo;
    ControlList<CUAVAttachInfo> m_lstUAVParam;
    ControlList<CUAVAttachInfo> m_lstUAVMissionState;

    CManager* m_pManager;
    DevControlSeams m_seams;
};
