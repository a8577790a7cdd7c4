// The device-control module: turns typed control calls into binary commands,
// text requests and JSON-RPC requests, and owns every control activity that
// outlives one call (transparent serial channels, upgrades, subscriptions),
// each kind in a list of its own under a lock of its own.
#pragma once

#include <cstdint>
#include <list>

#include "Platform/ReadWriteMutex.h"
#include "Platform/qxmutex.h"
#include "manager/StatusControlCalls.h"
#include "manager/ManagerModule.h"

class CManager;
class afk_device_s;
class afk_channel_s;
class CCommunicateInfo;
class CAsynCallInfo;
class IREQ;
class CPosTradeAttachInfo;
class CHeatMapRawStreamAttachInfo;
class CVTPCallStateAttachInfo;
class CUAVAttachInfo;
enum class ControlSubscription;
struct tagCLOUDSERVICE_CONNECT_PARAM;
struct tagCLOUDSERVICE_CONNECT_RESULT;
class CMasterSlaveGroupAttachInfo;
class CRemoteCameraStateAttachInfo;
struct st_TransCom_Info;
struct st_Upgrade_Info;
struct st_UpgradeV3_Info;
struct st_BurnUpload_Info;
struct st_RemoteFileUpload_Info;
struct receivedata_s;
struct afk_json_channel_param;
struct tagNET_CTRL_OPEN_STROBE_ASYN;
struct __QXCTRL_IPMODIFY_PARAM;
struct tagNET_IN_POS_TRADE_ATTACH;
struct tagNET_IN_RAWSTREAM_ATTACH_INFO;
struct tagNET_OUT_RAWSTREAM_ATTACH_INFO;
struct tagNET_IN_VTP_CALL_STATE_ATTACH;
struct tagNET_OUT_VTP_CALL_STATE_ATTACH;
struct tagNET_OUT_POS_TRADE_ATTACH;
struct tagLASER_IN_INFO;
struct tagLaser_OUT_INFO;
struct tagEIS_IN_INFO;
struct tagEIS_OUT_INFO;
struct tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE;
struct tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE;
struct tagNET_IN_PSTN_MANUALCHECK_STATE;
struct tagNET_OUT_PSTN_MANUALCHECK_STATE;
struct tagNET_IN_UAVMISSION_COUNT;
struct tagNET_IN_REMOTECAMERA_ATTACH_INFO;
struct tagNET_OUT_REMOTECAMERA_ATTACH_INFO;
struct tagNET_IN_ATTACH_UAVINFO;
struct tagNET_OUT_ATTACH_UAVINFO;
struct tagNET_IN_ATTACH_UAVPARAM;
struct tagNET_OUT_ATTACH_UAVPARAM;
struct tagNET_IN_ATTACH_UAVMISSION_STATE;
struct tagNET_OUT_ATTACH_UAVMISSION_STATE;
struct tagNET_OUT_UAVMISSION_COUNT;
struct tagNET_IN_SET_ANALYSERESULT_INFO;
struct tagNET_OUT_SET_ANALYSERESULT_INFO;
struct tagNET_IN_SET_ALARMOUT;
struct tagNET_OUT_SET_ALARMOUT;
struct tagNET_IN_GET_LASER_DISTANCE;
struct tagNET_OUT_GET_LASER_DISTANCE;
struct tagNET_IN_GET_ATOMSPHDATA;
struct tagNET_OUT_GET_ATOMSPHDATA;
struct DEV_CLASS;
struct tagNET_IN_SET_COURSE_RECORD_STATE;
struct tagNET_OUT_SET_COURSE_RECORD_STATE;
struct tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN;
struct tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN;
struct tagNET_IN_QUERY_COURSEMEDIA_FILE;
struct tagNET_OUT_QUERY_COURSEMEDIA_FILE;
struct tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE;
struct tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE;
struct tagNET_IN_GET_COURSE_LOGIC_CHANNEL;
struct tagNET_OUT_GET_COURSE_LOGIC_CHANNEL;
struct tagNET_IN_SET_BLIND_REAL_CHANNEL;
struct tagNET_OUT_SET_BLIND_REAL_CHANNEL;
struct tagNET_IN_GET_INPUT_CHANNEL_MEDIA;
struct tagNET_OUT_GET_INPUT_CHANNEL_MEDIA;
struct tagNET_CTRL_RAINBRUSH_MOVEONCE;
struct tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY;
struct tagNET_CTRL_RAINBRUSH_STOPMOVE;
enum tagENUM_UAVCMD_TYPE : int;
struct tagNET_IN_GET_UAVPARAM;
struct tagNET_OUT_GET_UAVPARAM;
struct tagNET_IN_SET_UAVPARAM;
struct tagNET_OUT_READ_UAVMISSION;
struct tagNET_IN_WRITE_UAVMISSION;
struct tagNET_IN_MSGROUP_ATTACH_INFO;
struct tagNET_OUT_MSGROUP_ATTACH_INFO;

// The caller's callbacks (the exported interface's types).
using fCtrlTransComCallBack = void (*)(long lLoginID, long lTransComChannel, char* pBuffer, unsigned int dwBufSize,
                                       long long dwUser);
using fCtrlUpgradeCallBack = void (*)(long lLoginID, long lUpgradechannel, int nTotalSize, int nSendSize,
                                      long long dwUser);

// Upload progress: the upload handle, the file's size, the bytes sent so far.
using fUploadFileCallBack = void (*)(long lUploadHandle, int nTotalSize, int nSendSize, long dwUser);

// What this module asks of the extended configuration and the storage
// family, registered by the exported interface; each answers CLIENT_ERR_NOT_SUPPORTED
// until registered.
struct DevControlSeams {
    DevControlSeams();
    int (*DeleteConfigFile)(CManager& manager, long login, int waitMs);
    int (*LogClear)(CManager& manager, long login, int waitMs);
    // Door controls 234 (close) and 235 (eject) of a burner, over the storage
    // family's burner requests: `param` is the caller's record.
    int (*BurnerDoor)(CManager& manager, long login, int type, void* param, int waitMs);
    // Ends the burner-object subscriptions the storage family keeps for the
    // burning module: all with their detach for a null device (the
    // shut-down), a removed device's without a request.
    void (*EndBurnerRoad)(afk_device_s* device);
    // Row 433: files handed to a video output (the storage family's record).
    int (*DeliveryFile)(CManager& manager, long login, void* param, int waitMs);
    // The JSON forms of 228 (the older arming record) and 265 (the extended
    // one) on the alarm module.
    int (*SetArmMode)(CManager& manager, long login, int type, void* param, int waitMs);
    // The forwarded rows of the alarm module (236 event confirmation, 255
    // bypass mode, 261 sub-system activation, 408 event notification, 409 the
    // silent alarm) and of the typed configuration (230 Wi-Fi by WPS).
    int (*AlarmControl)(CManager& manager, long login, int type, void* param, int waitMs);
    int (*ConnectByWps)(CManager& manager, long login, void* param);
    // One "FileManager.uploadFile" request: `status` 1 begins (no data), 2
    // carries `length` bytes, 3 ends; `folder` may be null. 0 or an SDK error.
    int (*UploadFilePart)(CManager& manager, afk_device_s* device, const char* fileName, const char* folder,
                          const unsigned char* data, int length, int status, int waitMs);
    // The peripheral, speaker, alarm-bell, door, air-conditioner, parking,
    // record-set and one-request rows (types 241 to 254, 256 to 260, 401 to
    // 407, 410, 411, 413 to 427, 431, 432, 435, 436, 0x10011, 0x10012 and
    // 0x10016) over the families' requests; `param` is the caller's record.
    int (*PeripheralControl)(CManager& manager, long login, int type, void* param, int waitMs);
    // The device states read on a service object made for the request
    // (0x1564, 0x156F, 0x159 and 0x1561), the record-set reads (0x158 and
    // 0x1572) and the serial-port count (85).
    int (*PeripheralState)(CManager& manager, afk_device_s* device, int type, char* buffer, int length,
                           int* returned, int waitMs);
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

    // A smart lock's user name and its users' registration records (see
    // manager/SmartLockCalls.h).
    int SetSmartLockUsername(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime);
    int GetSmartLockRegisterInfo(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime);
    // The serial devices behind the ports (records of the status family):
    // attach and exchange return 0 with the last error set on failure.
    long AttachDevComm(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachDevComm(long lAttachHandle);
    long ExChangeData(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int getCommCount(long lLoginID, char* buffer, int length, int* returned, int waitTime);
    // The course-recording device and the 360-degree camera (records of the
    // status family): 0 or an SDK error.
    int SetCourseRecordMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int GetCourseRecordMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int GetRealPreviewChannel(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int GetDefaultRealChannel(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int SetTorvane360MediaMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    // Control types 242-245 of the power sequencer.
    int ControlSequencePower(long lLoginID, int type, const void* param, int waitTime);
    // One alarm sub-region armed or disarmed: 1 or 0 (the last error set only
    // for refused arguments).
    int SetSubsystemArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);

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

    // Raw heat-map stream subscriptions (the handle is the holder; the
    // output record is not written); the detach goes out unwaited with the
    // SID the attach answered and the channel.
    long AttachHeatMapRawStream(long lLoginID, const tagNET_IN_RAWSTREAM_ATTACH_INFO* pInParam,
                                tagNET_OUT_RAWSTREAM_ATTACH_INFO* pOutParam, int nWaitTime);
    int DetachHeatMapRawStream(long lAttachHandle);
    size_t HeatMapRawStreamCount();

    // Call-state subscriptions of a video-talk phone (the handle is the
    // holder); the phone object lives until the detach.
    long VideoTalkPhoneCallStateAttach(long lLoginID, const tagNET_IN_VTP_CALL_STATE_ATTACH* pInParam,
                                       tagNET_OUT_VTP_CALL_STATE_ATTACH* pOutParam, int nWaitTime);
    int VideoTalkPhoneCallStateDetach(long lAttachHandle);

    // Kept-channel subscriptions (records of the families the registered
    // subscription calls speak for): the attach handle, or 0 with the last
    // error set; a detach sends its requests without waiting and gives TRUE,
    // or FALSE with CLIENT_ERR_INVALID_HANDLE for a handle that names none.
    long AttachCameraState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachCameraState(long lAttachHandle);
    long AttachPtzViewRangeState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachPtzViewRangeState(long lAttachHandle);
    long AttachPTZStatusProc(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachPTZStatusProc(long lAttachHandle);
    long AttachBusState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachBusState(long lAttachHandle);
    long AttachRecordUpdater(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachRecordUpdater(long lAttachHandle);
    // Asks the device to connect to a cloud service: the request channel, or
    // 0 with the last error set; the answer comes to `cbConnect` on the
    // response thread.
    long ConnectCloudService(long lLoginID, const tagCLOUDSERVICE_CONNECT_PARAM* pConnectParam,
                             void (*cbConnect)(long, tagCLOUDSERVICE_CONNECT_RESULT*, void*, long), long dwUser);
    static int ConnectCloudServiceFunc(void* channel, unsigned char* data, unsigned int length, void* marker,
                                       void* user);
    // A CAN channel's frames: its channel's close tells the device.
    long AttachCAN(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachCAN(long lAttachHandle);

    // Record-taking detach helpers: they send without waiting and leave the
    // record to their caller.
    int DoPosTradeInfo(CPosTradeAttachInfo* info);
    int DoDetachHeatMapRawStream(CHeatMapRawStreamAttachInfo* info);
    int DoVideoTalkPhoneCallState(CVTPCallStateAttachInfo* info);
    int DoDetachUAVInfo(CUAVAttachInfo* info);
    int DoDetachUAVParam(CUAVAttachInfo* info);
    int DoDetachUAVMissionState(CUAVAttachInfo* info);

    // One typed request on a device object each: 0 or an SDK error. The
    // analysis result, alarm output, laser distance and course calls keep
    // their argument refusals as the last error.
    int LaserStart(long lLoginID, const tagLASER_IN_INFO* pIn, tagLaser_OUT_INFO* pOut, int nWaitTime);
    int LaserStop(long lLoginID, const tagLASER_IN_INFO* pIn, tagLaser_OUT_INFO* pOut, int nWaitTime);
    int EISStart(long lLoginID, const tagEIS_IN_INFO* pIn, tagEIS_OUT_INFO* pOut, int nWaitTime);
    int EISStop(long lLoginID, const tagEIS_IN_INFO* pIn, tagEIS_OUT_INFO* pOut, int nWaitTime);
    int SetDoorWorkMode(long lLoginID, const tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE* pIn,
                        tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE* pOut, int nWaitTime);
    // `emType`: tagEM_CABIN_LED_CONTROL_TYPE; another type CLIENT_ERR_NOT_OFFERED.
    int ControlCabinLED(long lLoginID, int emType, const void* pInParam, void* pOutParam, int nWaitTime);
    int ManualCheckPSTN(long lLoginID, const tagNET_IN_PSTN_MANUALCHECK_STATE* pIn,
                        tagNET_OUT_PSTN_MANUALCHECK_STATE* pOut, int nWaitTime);
    int GetUAVMissonCount(long lLoginID, const tagNET_IN_UAVMISSION_COUNT* pIn, tagNET_OUT_UAVMISSION_COUNT* pOut,
                          int nWaitTime);
    int SetIVSServerAnalyseResult(long lLoginID, const tagNET_IN_SET_ANALYSERESULT_INFO* pIn,
                                  tagNET_OUT_SET_ANALYSERESULT_INFO* pOut, int nWaitTime);
    int SetAlarmOut(long lLoginID, const tagNET_IN_SET_ALARMOUT* pIn, tagNET_OUT_SET_ALARMOUT* pOut, int nWaitTime);
    int GetLaserDistMeasure(long lLoginID, const tagNET_IN_GET_LASER_DISTANCE* pIn,
                            tagNET_OUT_GET_LASER_DISTANCE* pOut, int nWaitTime);
    int GetAtomsphData(long lLoginID, const tagNET_IN_GET_ATOMSPHDATA* pIn, tagNET_OUT_GET_ATOMSPHDATA* pOut,
                       int nWaitTime);
    // The device's class text, asked of a "magicBox" object.
    int QueryDeviceClass(long lLoginID, DEV_CLASS& deviceClass, int nWaitTime);
    int SetCourseRecordState(long lLoginID, const tagNET_IN_SET_COURSE_RECORD_STATE* pIn,
                             tagNET_OUT_SET_COURSE_RECORD_STATE* pOut, int nWaitTime);
    int OpenQueryCourseMediaFile(long lLoginID, const tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN* pIn,
                                 tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN* pOut, int nWaitTime);
    int DoQueryCourseMediaFile(long lLoginID, const tagNET_IN_QUERY_COURSEMEDIA_FILE* pIn,
                               tagNET_OUT_QUERY_COURSEMEDIA_FILE* pOut, int nWaitTime);
    int CloseQueryCourseMediaFile(long lLoginID, const tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE* pIn,
                                  tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE* pOut, int nWaitTime);
    int GetLogicChannel(long lLoginID, const tagNET_IN_GET_COURSE_LOGIC_CHANNEL* pIn,
                        tagNET_OUT_GET_COURSE_LOGIC_CHANNEL* pOut, int nWaitTime);
    int SetBlindRealChannel(long lLoginID, const tagNET_IN_SET_BLIND_REAL_CHANNEL* pIn,
                            tagNET_OUT_SET_BLIND_REAL_CHANNEL* pOut, int nWaitTime);
    int GetInputChannelMedia(long lLoginID, const tagNET_IN_GET_INPUT_CHANNEL_MEDIA* pIn,
                             tagNET_OUT_GET_INPUT_CHANNEL_MEDIA* pOut, int nWaitTime);
    // Composite channel (types 0-4), its layouts (0-3) and the course record
    // manager (0-3); another type CLIENT_ERR_NOT_OFFERED.
    int OperateCourseCompositeChannel(long lLoginID, unsigned int emType, const void* pInParam, void* pOutParam,
                                      int nWaitTime);
    int OperateCourseCompositeChannelMode(long lLoginID, unsigned int emType, const void* pInParam, void* pOutParam,
                                          int nWaitTime);
    int OperateCourseRecordManager(long lLoginID, unsigned int emType, const void* pInParam, void* pOutParam,
                                   int nWaitTime);

    // The asynchronous upload of a local file (`pInParam` in the layout
    // UploadRemoteFileInput): the upload handle, or 0 with the last error.
    long StartUploadRemoteFile(long lLoginID, const void* pInParam, const void* pOutParam,
                               fUploadFileCallBack cbUploadFile, long dwUser);
    // 0, or CLIENT_ERR_INVALID_HANDLE for a handle it never gave.
    int StopUploadRemoteFile(long lUploadHandle);

    // Test views of the lists.
    size_t TransComCount();
    size_t UpgradeCount();
    size_t UpgradeV3Count();
    size_t PosTradeCount();
    size_t CallStateCount();
    size_t UploadRemoteFileCount();

    // The upgrade state (device state 89) and the device's own upgrade start
    // (control type 240), over its JSON "upgrader" object.
    int QueryUpgradeState(long lLoginID, char* buffer, int length, int* returned, int waitTime);
    int StartDeviceUpgrade(long lLoginID);

    // The barrier of a traffic camera (control types 434, 262, 263 and 412),
    // on a "trafficSnap" object made for the call: 0 or an SDK error.
    int ForceBreaking(long lLoginID, const void* param, int nWaitTime);
    int ForbidOpenStrobe(long lLoginID, const void* param, int nWaitTime);
    int OpenStrobe(long lLoginID, const void* param, int nWaitTime);
    int CloseStrobe(long lLoginID, const void* param, int nWaitTime);
    // The asynchronous open (type 263 only, a tagNET_CTRL_OPEN_STROBE_ASYN):
    // 0 once the request went out, the outcome later on the response thread.
    int StartControlDevice(long lLoginID, int type, void* param);
    static int OpenStrobeAsynFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                  afk_json_channel_param* param, void* user);

    // The rain brush (control types 428 to 430): 0 or an SDK error.
    int RainBrushMoveOnce(long lLoginID, const tagNET_CTRL_RAINBRUSH_MOVEONCE* pIn, int nWaitTime);
    int RainBrushMoveContinuously(long lLoginID, const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* pIn, int nWaitTime);
    int RainBrushStopMove(long lLoginID, const tagNET_CTRL_RAINBRUSH_STOPMOVE* pIn, int nWaitTime);

    // The access-control manager (operation types 0 to 11; another type
    // CLIENT_ERR_INVALID_PARAM), each row's handler: 0 or an SDK error.
    int OperateAccessControlManager(long lLoginID, int emType, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_AddDevice(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_ModifyDevice(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_RemoveDevice(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_GetSubInfo(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_GetSubState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_SetRepeatEnterRoute(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_GetRepeatEnterRoute(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_SetABLockRoute(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_GetABLockRoute(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_GetLogStatus(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_SyncOfflineLog(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int AccessControlManager_SyncSubControllerTime(long lLoginID, const void* pInParam, void* pOutParam,
                                                   int nWaitTime);
    // Attendance users with their photos as the packets' binary parts.
    int Attendance_AddUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int Attendance_ModifyUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int Attendance_DelUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int Attendance_GetUser(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    // A channel's record state and a wireless peripheral's power: 0 or an SDK error.
    int GetRecordState(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime);
    int SetLowRateWPANPower(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime);
    // Hands the key text to the login's device object; sends nothing. 0 or an SDK error.
    int SetDeviceUkey(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime);
    // A relayed drone: one command, its parameters read and written, its
    // waypoints read and written, as MAVLink frames in the requests' binary
    // parts. 0 (or the request's non-negative result) or an SDK error; the
    // structures the exchange does not use may be null.
    int SendCommandToUAV(long lLoginID, tagENUM_UAVCMD_TYPE emCmdType, const void* pParam, int nWaitTime);
    int GetUAVParam(long lLoginID, const tagNET_IN_GET_UAVPARAM* pstuInParam, tagNET_OUT_GET_UAVPARAM* pstuOutParam,
                    int nWaitTime);
    int SetUAVParam(long lLoginID, const tagNET_IN_SET_UAVPARAM* pstuInParam, const void* pstuOutParam, int nWaitTime);
    int ReadUAVMissions(long lLoginID, const void* pstuInParam, tagNET_OUT_READ_UAVMISSION* pstuOutParam,
                        int nWaitTime);
    int WriteUAVMissions(long lLoginID, const tagNET_IN_WRITE_UAVMISSION* pstuInParam, const void* pstuOutParam,
                         int nWaitTime);
    // Master-slave group subscriptions (the handle is the holder; the output
    // record is not written). Detach: 0, or CLIENT_ERR_INVALID_HANDLE for a handle it never gave.
    long AttachMasterSlaveGroup(long lLoginID, const tagNET_IN_MSGROUP_ATTACH_INFO* pInParam,
                                tagNET_OUT_MSGROUP_ATTACH_INFO* pOutParam, int nWaitTime);
    int DetachMasterSlaveGroup(long lAttachHandle);
    int DoDetachMasterSlaveGroup(CMasterSlaveGroupAttachInfo* info);
    size_t MasterSlaveGroupCount();
    // Traffic-camera state subscriptions (the output record is not written).
    long AttachRemoteCameraState(long lLoginID, const tagNET_IN_REMOTECAMERA_ATTACH_INFO* pInParam,
                                 tagNET_OUT_REMOTECAMERA_ATTACH_INFO* pOutParam, int nWaitTime);
    int DetachRemoteCameraState(long lAttachHandle);
    int DoDetachRemoteCameraState(CRemoteCameraStateAttachInfo* info);
    size_t RemoteCameraStateCount();
    // Drone telemetry, parameter and mission-state subscriptions; each
    // detach gives CLIENT_ERR_INVALID_HANDLE for a handle its kind never gave.
    long AttachUAVInfo(long lLoginID, const tagNET_IN_ATTACH_UAVINFO* pstuInParam,
                       tagNET_OUT_ATTACH_UAVINFO* pstuOutParam, int nWaitTime);
    int DetachUAVInfo(long lAttachHandle);
    long AttachUAVParam(long lLoginID, const tagNET_IN_ATTACH_UAVPARAM* pstuInParam,
                        tagNET_OUT_ATTACH_UAVPARAM* pstuOutParam, int nWaitTime);
    int DetachUAVParam(long lAttachHandle);
    long AttachUAVMissionState(long lLoginID, const tagNET_IN_ATTACH_UAVMISSION_STATE* pstuInParam,
                               tagNET_OUT_ATTACH_UAVMISSION_STATE* pstuOutParam, int nWaitTime);
    int DetachUAVMissionState(long lAttachHandle);
    // All three drone kinds together.
    size_t UAVSubscriptionCount();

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
    // to CLIENT_ERR_DEVICE_ANSWER_5 as the control dispatch does.
    int controlCommand(afk_device_s* device, void* block, receivedata_s& wait, int waitMs, bool answerFive);
    // Reboot (sub-code 1) or shutdown (2) on the control channel.
    int powerCommand(long lLoginID, int subCode, int waitMs, bool answerFive);
    // Key frame (102) or flux limit (99) on the configuration channel.
    int configCommand(long lLoginID, int command, int channel, const void* setting, size_t settingSize);
    // Rows 232, 233 (a "devStorage" object) and 238, 239 (a "devVideoAnalyse" one).
    int storageCommand(long lLoginID, const void* param, const char* method, int waitMs);
    // Row 231 (a partition's format) and the JSON form of 225 (hot spares).
    int formatPartition(long lLoginID, const void* param, int waitMs);
    int hotSpares(long lLoginID, const void* param, int waitMs);
    // `request` on the "devStorage" object of `storageName`, after the device listed its method.
    int onStorageDevice(long lLoginID, const char* storageName, IREQ& request, int waitMs);
    // The JSON form of 101 on the "alarm" object.
    int alarmOut(long lLoginID, const void* param, int waitMs);
    int videoAnalyseCommand(long lLoginID, const void* param, const char* method, int waitMs);
    // A wait of 0 or less becomes the device's information wait.
    int defaultWait(long lLoginID, int waitMs);
    int startOpenStrobe(long lLoginID, const tagNET_CTRL_OPEN_STROBE_ASYN& in);
    template <class In, class Out>
    int refusal(long lLoginID, const In* in, const Out* out, bool checkSizes);
    template <class In, class Out>
    int refusedOrSent(long lLoginID, const char* object, const char* method, const In* in, Out* out, int waitMs);
    // Detaches and destroys the record `handle` names: the detach helper's
    // result, or CLIENT_ERR_INVALID_HANDLE for none.
    template <class Record, class Lock>
    int detachOne(ControlList<Record, Lock>& list, long handle, int (CDevControl::*detach)(Record*));
    template <class Record, class Lock>
    void detachAll(ControlList<Record, Lock>& list, afk_device_s* device, int (CDevControl::*detach)(Record*));
    int processStopUpgradeV3(st_UpgradeV3_Info* info);
    // Ends the serial attachments (of one device, when given).
    void detachDevComms(afk_device_s* device);
    // Detaches and deletes the master-slave group holders (of one device, when given).
    void detachMasterSlaveGroups(afk_device_s* device);
    int course(long lLoginID, CourseCall call, const void* pInParam, void* pOutParam, int nWaitTime);
    void releaseTransCom(st_TransCom_Info* info, int& result);
    void releaseUpgrade(st_Upgrade_Info* info, int& result);
    // Stops the upload's thread, closes its file and frees the record.
    static void releaseRemoteUpload(st_RemoteFileUpload_Info* info);
    // Those of `device` (all for null), outside the list's lock.
    void releaseRemoteUploads(afk_device_s* device);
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
    ControlList<CCommunicateInfo>& subscriptions(ControlSubscription kind);
    long attachSubscription(ControlSubscription kind, long lLoginID, const void* pInParam, void* pOutParam,
                            int nWaitTime);
    int detachSubscription(ControlSubscription kind, long lAttachHandle);
    // Those of `device` (all for null), with their detach requests or without.
    void endSubscriptions(ControlSubscription kind, afk_device_s* device, bool detach);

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
    ControlList<CMasterSlaveGroupAttachInfo, QXTools::CReadWriteMutex> m_lstMasterSlaveGroup;
    ControlList<CRemoteCameraStateAttachInfo, QXTools::CReadWriteMutex> m_lstRemoteCameraState;
    ControlList<CHeatMapRawStreamAttachInfo, QXTools::CReadWriteMutex> m_lstHeatMapRawStream;
    ControlList<CUAVAttachInfo> m_lstUAVInfo;
    ControlList<CUAVAttachInfo> m_lstUAVParam;
    ControlList<CUAVAttachInfo> m_lstUAVMissionState;

    CManager* m_pManager;
    DevControlSeams m_seams;
};
