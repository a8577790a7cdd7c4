// The SDK's single bridge to the outside AV network library: it binds the
// library at run time, keeps the devices and service handles that belong to
// it, and hands the library's last error to the calling thread's. Every
// exported call first asks IsDeviceValid or IsServiceValid; a yes sends the
// call here instead of to the SDK's own modules. Without the library the
// registry stays empty, so every call takes the SDK's own path.
#pragma once

#include <map>

#include "Platform/qxmutex.h"
#include "Utils/TimeFunctions.h"
#include "avbridge/AVDuzADEAPI.h"
#include "avbridge/OnlineDeviceInfo.h"
#include "devicesdk/LoginSdk.h"
#include "manager/NetParam.h"

struct _USER_GROUP_INFO_EX2;
struct tagNET_CODEID_INFO;
struct tagNET_GET_CODEID_COUNT;
struct tagNET_GET_CODEID_LIST;
struct tagNET_ACTIVATEDEFENCEAREA;
struct tagNET_IN_ATTACH_LOWRATEWPAN;
struct tagNET_OUT_ATTACH_LOWRATEWPAN;
struct _QUERY_DEVICE_LOG_PARAM;
struct tagNET_IN_GETCOUNT_LOG_PARAM;
struct tagNET_OUT_GETCOUNT_LOG_PARAM;
struct tagNET_IN_START_QUERYLOG;
struct tagNET_OUT_START_QUERYLOG;
struct tagNET_IN_QUERYNEXTLOG;
struct tagNET_OUT_QUERYNEXTLOG;
struct tagNET_LOG_INFO;
struct tagNET_LOG_MESSAGE;
struct _USER_INFO_NEW;
struct _USER_MANAGE_INFO_NEW;
struct tagLogSetPrintInfo;
struct tagNET_IN_STARTLOGINEX;
struct tagNET_OUT_STARTLOGINEX;
struct tagNET_FRAME_DECODE_INFO;
struct tagNET_FRAME_INFO_EX;
struct _NET_IN_FIND_RECORD_PARAM;
struct _NET_OUT_FIND_RECORD_PARAM;
struct _NET_IN_FIND_NEXT_RECORD_PARAM;
struct _NET_OUT_FIND_NEXT_RECORD_PARAM;
struct _NET_IN_QUEYT_RECORD_COUNT_PARAM;
struct _NET_OUT_QUEYT_RECORD_COUNT_PARAM;
struct tagNET_RECORDSET_ACCESS_CTL_CARD;
struct tagNET_RECORDSET_ACCESS_CTL_PWD;
struct tagNET_RECORDSET_ACCESS_CTL_CARDREC;
struct tagNET_RECORDSET_HOLIDAY;
struct tagNET_RECORD_VIDEO_TALK_CONTACT;
struct tagNET_RECORD_VIDEO_TALK_LOG;
struct tagNET_RECORD_REGISTER_USER_STATE;
struct tagNET_RECORD_ANNOUNCEMENT_INFO;
struct tagNET_RECORD_ALARMRECORD_INFO;
struct tagNET_IN_CLEAR_REPEAT_ENTER;
struct tagNET_OUT_CLEAR_REPEAT_ENTER;
struct tagQX_IN_UPLOAD_REMOTE_FILE;
struct tagQX_OUT_UPLOAD_REMOTE_FILE;
struct tagQX_IN_DOWNLOAD_REMOTE_FILE;
struct tagQX_OUT_DOWNLOAD_REMOTE_FILE;
struct tagQX_IN_LIST_REMOTE_FILE;
struct tagQX_OUT_LIST_REMOTE_FILE;
struct tagQX_IN_REMOVE_REMOTE_FILES;
struct tagQX_OUT_REMOVE_REMOTE_FILES;
struct tagNET_ALARM_SUBSYSTEM_STATE;
struct tagNET_ALARM_FAULT_STATE_INFO;
struct tagNET_DEFENCE_STATE_INFO;
struct tagNET_ACCESS_LOCK_VER;
struct tagNET_GET_REDUNDANCE_POWER_INFO;

namespace AV_DUZADE {
struct tagAV_RecordSet_AccessCtlCard;
struct tagAV_RecordSet_AccessCtlPsw;
struct tagAV_RecordSet_AccessCtlCardRec;
struct tagAV_RecordSet_Holiday;
struct tagAV_RecordSet_VideoTalkContact;
struct tagAV_RecordSet_VideoTalkLog;
struct tagAV_RecordSet_RegisterUserState;
struct tagAV_RecordSet_Announcement_Info;
struct taAV_RecordSet_Alarmrecord_Info;
} // namespace AV_DUZADE

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// What an asynchronous login takes from its caller.
struct AVStartLoginParam {
    const char* ip;
    int port;
    const char* user;
    const char* password;
    COnlineDeviceInfo::fHaveLogin callback;
    long dwUser;
};

class CAVDuzADEMgr {
public:
    using fDrawCallBack = void (*)(long loginHandle, long playHandle, void* dc, long long user);
    using fDecCBFun = void (*)(long loginHandle, long playHandle, tagNET_FRAME_DECODE_INFO* decodeInfo,
                               tagNET_FRAME_INFO_EX* frameInfo, long userData, long reserved);
    using pfAudioDataCallBack = void (*)(long talkHandle, char* data, unsigned int length, unsigned char flag,
                                         long user);

    using fUpgradeCallBack = void (*)(long loginHandle, long upgradeHandle, int total, int sent, long long user);

    CAVDuzADEMgr();
    virtual ~CAVDuzADEMgr();
    CAVDuzADEMgr(const CAVDuzADEMgr&) = delete;
    CAVDuzADEMgr& operator=(const CAVDuzADEMgr&) = delete;

    // Binds both function tables again (a module held before is released)
    // and refills the rights map.
    bool Init();
    void Uninit();

    // True when the library's module is bound.
    bool IsLoaded() const { return m_AVDuzADEAPI.m_hModule != nullptr; }

    int Startup(int nParam);
    int Cleanup();
    void TransmitLastError();
    void SetNetworkParam(int nWaitTime, int nTryTimes);
    void SetNetworkParam(const NET_PARAM* pNetParam);
    void RigisterDrawFun(fDrawCallBack cbDraw, long long dwUser);
    int SetDecCallBack(fDecCBFun cbDec, long dwUser, long reserved);
    int AdjustFluency(long lRealHandle, int nLevel);

    // Registry. A zero handle is never registered and every query with it
    // answers no.
    void AddDeviceInfo(long lLoginID, COnlineDeviceInfo* info);
    void RemoveDeviceInfo(long lLoginID);
    COnlineDeviceInfo* GetDeviceInfo(long lLoginID);
    int IsDeviceValid(long lLoginID);
    int IsServiceValid(long handle, int type);
    void SetDiskInfo(long lLoginID, const AV_DUZADE::tagAV_StorageDeviceList* list);
    long GetSubscribeID(long lLoginID);
    void SetSubscribeID(long lLoginID, long handle);
    void RemoveSubscribeID(long lLoginID);

    void AddRealPlayInfo(long lLoginID, const COnlineDeviceInfo::CRealPlayInfo* info);
    void AddPlayBackInfo(long lLoginID, const COnlineDeviceInfo::CPlayBackInfo* info);
    void AddTalkInfo(long lLoginID, const COnlineDeviceInfo::CTalkInfo* info);
    void AddUpgradeInfo(long lLoginID, const COnlineDeviceInfo::CUpgradeInfo* info);
    void AddLowRateWPANInfo(long lLoginID, const COnlineDeviceInfo::CLowRateWPANInfo* info);
    void AddRecordSetFinderInfo(long lLoginID, const COnlineDeviceInfo::CRecordSetFinderInfo* info);
    void AddLogInfo(long lLoginID, const COnlineDeviceInfo::CLogInfo* info);
    void RemoveRealPlayInfo(long handle);
    void RemovePlayBackInfo(long handle);
    void RemoveTalkInfo(long handle);
    void RemoveUpgradeInfo(long handle);
    void RemoveLowRateWPANInfo(long handle);
    void RemoveRecordSetFinderInfo(long handle);
    void RemoveLogInfo(long handle);
    int GetRealPlayInfo(long handle, COnlineDeviceInfo::CRealPlayInfo*& info);
    int GetPlayBackInfo(long handle, COnlineDeviceInfo::CPlayBackInfo*& info);
    int GetTalkInfo(long handle, COnlineDeviceInfo::CTalkInfo*& info);
    int GetLowRateWPanInfo(long handle, COnlineDeviceInfo::CLowRateWPANInfo*& info);
    int GetRecordSetFinderInfo(long handle, COnlineDeviceInfo::CRecordSetFinderInfo*& info);
    int GetLogInfo(long handle, COnlineDeviceInfo::CLogInfo*& info);

    // Rights: the number of the first right, in ascending number order, whose
    // name equals `name` ignoring case; -1 when none.
    int GetRightsIntFromString(const char* name);
    // The name of right `nRight` into `pBuf` (cleared first, at most nLen - 1
    // characters); `pBuf` untouched when the map has no such right.
    void GetRightsStringFromInt(int nRight, char* pBuf, int nLen);

    // Conversions between the SDK's records and the library's.
    // The SDK device type of a library serial type and device type text.
    static int ConvertAVDeviceSerialToByte(int serialType, const char* szDevType);

    static AV_DUZADE::tagAV_Time ConvertNetTimeToAVTime(const NET_TIME* time);
    static int ConvertNetTimeToAVTime(const NET_TIME* time, AV_DUZADE::tagAV_Time* out);
    static NET_TIME ConvertAVTimeToNetTime(const AV_DUZADE::tagAV_Time& time);
    static int ConvertAVTimeToNetTime(const AV_DUZADE::tagAV_Time& time, NET_TIME* out);
    static AV_DUZADE::tagAV_Time ConvertLongToAVTime(long seconds);
    // Local calendar time, daylight saving taken as not in effect.
    static long ConvertAVTimeToLong(const AV_DUZADE::tagAV_Time& time);
    static int ConvertAVTimeToQXDEVTIME(const AV_DUZADE::tagAV_Time& time, _QXDEVTIME* out);
    static unsigned int AVTimeDuration(const AV_DUZADE::tagAV_Time& a, const AV_DUZADE::tagAV_Time& b);
    static AV_DUZADE::tagAV_Time AVTimeAddSecond(const AV_DUZADE::tagAV_Time& time, unsigned int seconds);

    static int ConvertRecordTypeToInt(int recordType);
    static int ConvertIntToRecordType(int value);
    // The library's log type name of an SDK log query type.
    static const char* ConvertLogType(int type);
    // Size-tolerant copies between a caller's version and the bridge's:
    // nothing when a pointer is null or a dwSize 0.
    static int ConvertParam(const tagNET_CODEID_INFO* from, tagNET_CODEID_INFO* to);
    static int ConvertParam(const tagNET_GET_CODEID_COUNT* from, tagNET_GET_CODEID_COUNT* to);
    static int ConvertParam(const tagNET_GET_CODEID_LIST* from, tagNET_GET_CODEID_LIST* to);
    static int ConvertParam(const _NET_IN_FIND_RECORD_PARAM* from, _NET_IN_FIND_RECORD_PARAM* to);
    static int ConvertParam(const _NET_OUT_FIND_RECORD_PARAM* from, _NET_OUT_FIND_RECORD_PARAM* to);
    static int ConvertParam(const _NET_IN_FIND_NEXT_RECORD_PARAM* from, _NET_IN_FIND_NEXT_RECORD_PARAM* to);
    static int ConvertParam(const _NET_OUT_FIND_NEXT_RECORD_PARAM* from, _NET_OUT_FIND_NEXT_RECORD_PARAM* to);
    static int ConvertParam(const _NET_OUT_QUEYT_RECORD_COUNT_PARAM* from, _NET_OUT_QUEYT_RECORD_COUNT_PARAM* to);
    static int ConvertParam(const tagNET_ALARM_SUBSYSTEM_STATE* from, tagNET_ALARM_SUBSYSTEM_STATE* to);
    static int ConvertParam(const tagNET_ALARM_FAULT_STATE_INFO* from, tagNET_ALARM_FAULT_STATE_INFO* to);
    static int ConvertParam(const tagNET_DEFENCE_STATE_INFO* from, tagNET_DEFENCE_STATE_INFO* to);
    static int ConvertParam(const tagNET_ACCESS_LOCK_VER* from, tagNET_ACCESS_LOCK_VER* to);
    static int ConvertParam(const tagNET_GET_REDUNDANCE_POWER_INFO* from, tagNET_GET_REDUNDANCE_POWER_INFO* to);
    // One access-control record between the SDK's form and the library's:
    // bToLibrary non-zero copies SDK to library, 0 library to SDK.
    static int TransAccessCard(tagNET_RECORDSET_ACCESS_CTL_CARD* sdk, AV_DUZADE::tagAV_RecordSet_AccessCtlCard* lib,
                               int bToLibrary);
    static int TransAccessPsw(tagNET_RECORDSET_ACCESS_CTL_PWD* sdk, AV_DUZADE::tagAV_RecordSet_AccessCtlPsw* lib,
                              int bToLibrary);
    static int TransAccessCardRec(tagNET_RECORDSET_ACCESS_CTL_CARDREC* sdk,
                                  AV_DUZADE::tagAV_RecordSet_AccessCtlCardRec* lib, int bToLibrary);
    static int TransHoliday(tagNET_RECORDSET_HOLIDAY* sdk, AV_DUZADE::tagAV_RecordSet_Holiday* lib, int bToLibrary);
    static int TransVideoTalkContact(tagNET_RECORD_VIDEO_TALK_CONTACT* sdk,
                                     AV_DUZADE::tagAV_RecordSet_VideoTalkContact* lib, int bToLibrary);
    static int TransVideoTalkLog(tagNET_RECORD_VIDEO_TALK_LOG* sdk, AV_DUZADE::tagAV_RecordSet_VideoTalkLog* lib,
                                 int bToLibrary);
    static int TransRegisterUserState(tagNET_RECORD_REGISTER_USER_STATE* sdk,
                                      AV_DUZADE::tagAV_RecordSet_RegisterUserState* lib, int bToLibrary);
    static int TransAnnouncement(tagNET_RECORD_ANNOUNCEMENT_INFO* sdk,
                                 AV_DUZADE::tagAV_RecordSet_Announcement_Info* lib, int bToLibrary);
    static int TransAlarmrecord(tagNET_RECORD_ALARMRECORD_INFO* sdk, AV_DUZADE::taAV_RecordSet_Alarmrecord_Info* lib,
                                int bToLibrary);
    // The device's video-talk protocol type: 0 (not a door station), 2 or
    // 3; cached in the record once known.
    int GetProtType(long lLoginID, COnlineDeviceInfo* device);
    // A JSON configuration of the device, read into the caller's buffer; 0
    // with CLIENT_ERR_NOT_SUPPORTED in `error` when the library cannot read one.
    int GetNewConfig(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                     unsigned int dwOutBufferSize, int* error, int waittime);
    // A JSON configuration written to the device; `restart` (when given)
    // receives whether the device must restart to apply it.
    int SetNewConfig(long lLoginID, const char* szCommand, int nChannelID, const char* szInBuffer,
                     unsigned int dwInBufferSize, int* error, int* restart, int waittime);
    int QueryNewSysInfo(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                        unsigned int dwOutBufferSize, int* error, int waittime);
    // The legacy numbered configurations 3, 5, 64, 65, 768 and 769, read from
    // the JSON configurations that make them up (768 and 769 also written).
    // 768 and 769 answer the number of channels or names, the others 1.
    int QueryConfig(long lLoginID, unsigned int dwCommand, int lChannel, char* lpOutBuffer,
                    unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime);
    int SetupConfig(long lLoginID, unsigned int dwCommand, int lChannel, void* buffer, unsigned int length,
                    int waittime);
    int GetDeviceTime(long lLoginID, NET_TIME* pDeviceTime, int waittime);
    int SetDeviceTime(long lLoginID, const NET_TIME* pDeviceTime);
    // A group or user record of the library as the SDK's, with its right
    // names expanded into at most 1024 right numbers by the device's counts.
    int ConvertGroupInfoNew(int nAlarmIn, int nAlarmOut, int nExAlarmIn, int nExAlarmOut, int nAccessControl,
                            const AV_DUZADE::tagAV_User_Group& group, _USER_GROUP_INFO_EX2* out);
    void ConvertUserInfoNew(int nAlarmIn, int nAlarmOut, int nExAlarmIn, int nExAlarmOut, int nAccessControl,
                            const AV_DUZADE::tagAV_User_Group* groups, int nGroups,
                            const AV_DUZADE::tagAV_User_Info* user, _USER_INFO_NEW& out, unsigned int bSetID);

    // The live-data callback of slot 0 (plain) or 1 (extended) of a bridge
    // real-play handle; false when no device holds the handle.
    bool SetRealDataCallBack(long handle, int slot, void* callback, long long dwUser);

    // Logins, subscription, live view, sound.
    long Login(const char* ip, int port, int loginPort, const char* user, const char* password,
               NET_DEVICEINFO* info, int* error);
    long Login(const char* ip, int port, int loginPort, const char* user, const char* password,
               NET_DEVICEINFO_Ex* info, int* error);
    long StartLogin(const AVStartLoginParam& param);
    int StopLogin(long lLoginID);
    int Logout(long lLoginID);
    // The library's own log; its answer, 0 with CLIENT_ERR_NOT_SUPPORTED when unbound.
    int LogOpen(const tagLogSetPrintInfo* pLogInfo);
    int LogClose();
    long StartRealPlay(long lLoginID, int channel, void* hWnd, int rType);
    int StopRealPlay(long handle);
    int SaveRealData(long handle, const char* fileName);
    int StopSaveRealData(long handle);
    int Subscribe(long lLoginID);
    int StopSubscribe(long lLoginID);
    int CapturePicture(long handle, const char* fileName, int format);
    int ClientSetVideoEffect(long handle, unsigned char brightness, unsigned char contrast, unsigned char hue,
                             unsigned char saturation);
    int ClientGetVideoEffect(long handle, unsigned char* brightness, unsigned char* contrast, unsigned char* hue,
                             unsigned char* saturation);
    int OpenSound(long handle);
    int CloseSound();
    int SetVolume(long handle, int volume);
    int PtzControl(long lLoginID, int channel, unsigned int command, int param1, int param2, int param3,
                   int stop);

    // Access-control record sets. FindNextRecordSet answers the number of
    // records returned or an error code (negative as a signed value).
    int FindRecordSet(long lLoginID, const _NET_IN_FIND_RECORD_PARAM* pInParam, _NET_OUT_FIND_RECORD_PARAM* pOutParam,
                      int waittime);
    int FindNextRecordSet(long lFindHandle, const _NET_IN_FIND_NEXT_RECORD_PARAM* pInParam,
                          _NET_OUT_FIND_NEXT_RECORD_PARAM* pOutParam, int waittime);
    int GetRecordSetCount(long lFindHandle, const _NET_IN_QUEYT_RECORD_COUNT_PARAM* pInParam,
                          _NET_OUT_QUEYT_RECORD_COUNT_PARAM* pOutParam, int waittime);
    int FindCloseRecordSet(long lFindHandle);
    int InsertAccessControlCards(long lLoginID, int nInsertCount, const tagNET_RECORDSET_ACCESS_CTL_CARD* pCards,
                                 int* pRecNo, int waittime);
    int ClearRepeatEnter(long lLoginID, const tagNET_IN_CLEAR_REPEAT_ENTER& in, tagNET_OUT_CLEAR_REPEAT_ENTER& out,
                         int waittime);

    // Device state by the SDK's state type, and the fixed abilities of the
    // system-information query.
    int QueryState(long lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryDevOnline(long lLoginID, char* pBuf, int nBufLen, int* pRetLen);
    int QueryDevType(long lLoginID, char* pBuf, int nBufLen, int* pRetLen);
    int QueryCodeIDCount(long lLoginID, tagNET_GET_CODEID_COUNT* pCount, int* pRetLen, int waittime);
    int QueryCodeIDList(long lLoginID, tagNET_GET_CODEID_LIST* pList, int* pRetLen, int waittime);
    int QueryAbility(long lLoginID, int nSystemType, char* pSysInfoBuffer, int maxlen, int* nSysInfolen);
    // The alarm host's sub-systems, faults and defence areas, the redundant
    // power supplies: the caller's record in any of its sizes.
    int QueryAlarmSubSystemState(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryAlarmFaultState(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryDefenceStatus(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryRedundancePowerInfo(long lLoginID, tagNET_GET_REDUNDANCE_POWER_INFO* pInfo, int* pRetLen,
                                 int waittime);

    // Device logs: a range of entries as legacy records, the entries
    // counted, and a search read page by page.
    int QueryLog(long lLoginID, const _QUERY_DEVICE_LOG_PARAM* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                 int* pRecLogNum, int waittime);
    int QueryLogCount(long lLoginID, const tagNET_IN_GETCOUNT_LOG_PARAM* pInParam,
                      tagNET_OUT_GETCOUNT_LOG_PARAM* pOutParam, int waittime);
    long StartQueryLog(long lLoginID, const tagNET_IN_START_QUERYLOG* pInParam, tagNET_OUT_START_QUERYLOG* pOutParam,
                       int nWaitTime);
    int QueryNextLog(long lLogID, const tagNET_IN_QUERYNEXTLOG* pInParam, tagNET_OUT_QUERYNEXTLOG* pOutParam,
                     int nWaitTime);
    int StopQueryLog(long lLogID);
    // Size-tolerant copies of the page and its entries: a field when both
    // sizes reach its end.
    static int ParamConvert(const tagNET_OUT_QUERYNEXTLOG* from, tagNET_OUT_QUERYNEXTLOG* to);
    static int ParamConvert(const tagNET_LOG_INFO* from, tagNET_LOG_INFO* to);
    static int ParamConvert(const tagNET_LOG_MESSAGE* from, tagNET_LOG_MESSAGE* to);

    // The device's rights, groups and users into the SDK's user record.
    int QueryUserInfoNew(long lLoginID, _USER_MANAGE_INFO_NEW* info, int waittime);
    int GetUserAuthList(long lLoginID, _USER_MANAGE_INFO_NEW* info, int waittime);
    int GetAVUserGroup(long lLoginID, AV_DUZADE::tagAV_User_Group* groups, int nMax, int& nRet, int waittime);
    int GetUserList(long lLoginID, _USER_MANAGE_INFO_NEW* info, const AV_DUZADE::tagAV_User_Group* groups,
                    int nGroups, int waittime);
    int GetSingleUserInfo(long lLoginID, _USER_INFO_NEW* user, const AV_DUZADE::tagAV_User_Group* groups, int nGroups,
                          int waittime);

    // Groups, users and passwords added, deleted and changed, by type 0 to 6.
    int OperateUserInfoNew(long lLoginID, int nOperateType, void* opParam, void* subParam, int waittime);

    // Low-rate wireless code IDs pushed to the caller's callback until the
    // attachment is detached.
    long AttachLowRateWPAN(long lLoginID, const tagNET_IN_ATTACH_LOWRATEWPAN* pInParam,
                           tagNET_OUT_ATTACH_LOWRATEWPAN* pOutParam, int nWaitTime);
    int DetachLowRateWPAN(long lAttachHandle);

    // Cabin LED displays (types 1 to 7), lock selection, notifications,
    // capsule state and occupancy, the alarm event log and the authority
    // list: the caller's records in their current size.
    int ControlCabinLED(long lLoginID, int emType, const void* pInParam, void* pOutParam, int nWaitTime);
    int SelectLockToUpdate(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int SendNotifyToDev(long lLoginID, int emNotifyType, const void* pInParam, void* pOutParam, int nWaitTime);
    int QueryCapsuleLockState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int GetCapsuleHumanNum(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int GetEventLog(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int GetAuthClassifyList(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int SetSubsystemArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int SetDefenceArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int GetDefenceArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);

    // A firmware upgrade: started with its file, sent, stopped; progress
    // reaches the callback of the latest start.
    long StartUpgrade(long lLoginID, const char* pchFileName, fUpgradeCallBack cbUpgrade, long long dwUser);
    int SendUpgrade(long hUpgrade);
    int StopUpgrade(long hUpgrade);

    // The device's talk decoding, talk mode and target (modes 0, 1, 2, 9).
    int SetDeviceMode(long lLoginID, int mode, void* value);
    // The library's talk coding and video types of the SDK's.
    static int ConvertQXTalkToAVTalk(int codingType);
    static int ConvertQXVideoToAVVideo(unsigned int compression);
    // The talk-data record a bridge talk handle is fed with.
    struct TalkData {
        uint32_t dwSize;
        char* pData;
        uint32_t nDataLen;
    };
    long StartTalk(long lLoginID, pfAudioDataCallBack callback, long dwUser);
    int StopTalk(long handle);
    int SendAudioData(long handle, const TalkData* data);
    void AudioDec(char* data, unsigned int length);
    int AudioDecEx(long handle, char* data, unsigned int length);
    int AudioBroadcastAddDev(long lLoginID);
    int AudioBroadcastDelDev(long lLoginID);
    int StartRecord(long lLoginID);
    int StopRecord(long lLoginID);

    // The SDK's numbered device controls (CLIENT_ControlDevice's types, and
    // the door work mode as 65555), each one library control: 1, or 0 with
    // the error stored.
    int DeviceControl(long lLoginID, int type, const void* param, int waittime);
    // The library's record-set type of an SDK record type; `libType` is
    // left as it was for a type the library does not keep.
    static void TransRecordTypeToAV(int sdkType, int& libType);
    // Files on the device. An upload hands the library the whole local
    // file; a download writes every chunk the library delivers into the
    // local file, closed when the download ends. One download runs at a
    // time: a second one while it runs is refused with CLIENT_ERR_BUSY.
    int UploadRemoteFile(long lLoginID, const tagQX_IN_UPLOAD_REMOTE_FILE* pInParam,
                         tagQX_OUT_UPLOAD_REMOTE_FILE* pOutParam, int nWaitTime);
    int DownloadRemoteFile(long lLoginID, const tagQX_IN_DOWNLOAD_REMOTE_FILE* pInParam,
                           tagQX_OUT_DOWNLOAD_REMOTE_FILE* pOutParam, int nWaitTime);
    int GetFileList(long lLoginID, const tagQX_IN_LIST_REMOTE_FILE* pInParam, tagQX_OUT_LIST_REMOTE_FILE* pOutParam,
                    int nWaitTime);
    int RemoveRemoteFiles(long lLoginID, const tagQX_IN_REMOVE_REMOTE_FILES* pInParam,
                          tagQX_OUT_REMOVE_REMOTE_FILES* pOutParam, int nWaitTime);
    // The library's delivery of a download's bytes: `user` is the bridge.
    static void DownloadDataCallback(long handle, const char* data, unsigned int length, long reserved, void* user);

    // The draw and decode callbacks the library's draw and decode calls hand on.
    struct DrawHook {
        fDrawCallBack callback = nullptr;
        long long user = 0;
    };
    struct DecodeHook {
        fDecCBFun callback = nullptr;
        long user = 0;
        long reserved = 0;
    };
    // The upgrade callback the bridge's upgrade start keeps for progress.
    struct UpgradeHook {
        fUpgradeCallBack callback = nullptr;
        long long user = 0;
    };
    DrawHook m_drawHook;
    UpgradeHook m_upgradeHook;
    DecodeHook m_decodeHook;

    void* m_pDownloadFile = nullptr;
    // Guards the download's file against the library's delivering threads;
    // set when a chunk could not be written whole.
    QXMutex m_csDownloadFile;
    bool m_bDownloadFailed = false;
    std::map<long, COnlineDeviceInfo*> m_mapDeviceInfo;
    QXMutex m_csDeviceInfo;
    std::map<int, const char*> m_mapRights;
    CAVDuzADEAPI m_AVDuzADEAPI;
    CConfigSDKAPI m_ConfigSDKAPI;

private:
    class LegacyReader;
    void LegacyFailure();
    int LegacyChannels(LegacyReader& reader, int channel, char* buffer, unsigned int size, unsigned int& returned);
    int LegacyRecordPlans(LegacyReader& reader, int channel, char* buffer, unsigned int size,
                          unsigned int& returned);
    int LegacyRemoteChannels(LegacyReader& reader, int channel, char* buffer, unsigned int size,
                             unsigned int& returned);
    int LegacyTvAdjust(LegacyReader& reader, int channel, char* buffer, unsigned int size, unsigned int& returned);
    int LegacyModesAndNames(LegacyReader& reader, bool modes, char* buffer, unsigned int size,
                            unsigned int& returned);
    void Bind(bool report);
    int QueryLibraryState(long lLoginID, int type, void* in, void* buffer, int length, int* returned, int waittime,
                          bool quiet = false);
    int QueryDoor(long lLoginID, int libraryType, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryAlarmChannels(long lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryDefenceAreas(long lLoginID, tagNET_ACTIVATEDEFENCEAREA& areas, int waittime);
    int QueryRecordSet(long lLoginID, bool extended, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryTalkFormats(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryVersion(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryPowerStatus(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    int QueryLockVersion(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime);
    template <class Fn, class... Args>
    int CallLibrary(Fn entry, Args... args);
    int SendPtz(long ptz, int library, void* block);
    bool HasTour(long lLoginID, int nChannelID, int number);
    // The "caps" of a capability method's answer; false when there is none.
    bool QueryCaps(long lLoginID, const char* method, DuzADE::Json::Value& caps);
    uint32_t ExpandRights(const char (*names)[32], int nameCount, const AV_DUZADE::tagAV_User_ChannelAuth& channels,
                          int nAlarmIn, int nAlarmOut, int nExAlarmIn, int nExAlarmOut, int nAccessControl,
                          bool forUser, uint32_t* rights);
    void SetupRightsMap();
    int ControlDeviceRecord(long lLoginID, int type, void* record, int waittime);
    int ArmModeCall(long lLoginID, AVFn::RecordPair entry, const uint32_t (&sizes)[2], const void* pInParam,
                    void* pOutParam, int waittime);
    int CapsuleQuery(long lLoginID, AVFn::RecordPair entry, const void* in, void* out, uint32_t outSize, int waittime);
    // A user's rights as the library's names and channel lists, the summary
    // names last; 0 with CLIENT_ERR_BUFFER_TOO_SMALL when no slot is left for one.
    int FoldUserRights(const _USER_INFO_NEW& user, const COnlineDeviceInfo& device, AV_DUZADE::tagAV_User_Info& out);
    int OperateUser(long lLoginID, int type, void* record, int waittime, bool anyAnswer);
    int OperateGroup(long lLoginID, int type, const void* opParam, int waittime);
    int OperateUserRecord(long lLoginID, int type, const void* opParam, const void* subParam, int waittime);
    // The right names of the library as SDK rights, a channel family's name
    // expanded into one right per channel of the device.
    int ListRightNames(const AV_DUZADE::tagAV_User_Authority* names, int nameCount, const COnlineDeviceInfo& device,
                       _USER_MANAGE_INFO_NEW& info);
    void ClearRegistry();
    // The map of one kind of service in a device, with its lock.
    template <class Record>
    void AddService(long lLoginID, const Record* info, std::map<long, Record> COnlineDeviceInfo::*map,
                    QXMutex COnlineDeviceInfo::*lock);
    template <class Record>
    Record* FindService(long handle, std::map<long, Record> COnlineDeviceInfo::*map, QXMutex COnlineDeviceInfo::*lock);
    template <class Record>
    void RemoveService(long handle, std::map<long, Record> COnlineDeviceInfo::*map, QXMutex COnlineDeviceInfo::*lock);
};

extern CAVDuzADEMgr g_AVDuzADEMgr;
