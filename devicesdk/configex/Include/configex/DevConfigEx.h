// The extended configuration module: the newer configuration commands (codes
// from 37), the transfer sessions the media channels ride on, and the device
// services that keep state between calls (configuration file export and
// import, log searches, file transfers, subscriptions), each family of
// records in a registry of its own.
#pragma once

#include <cstdint>

#include "configex/ConfigExRecords.h"
#include "configex/DeviceLogTypes.h"
#include "configex/ExtendedOperationTypes.h"
#include "configex/NewConfigTable.h"
#include "manager/ManagerModule.h"
#include "manager/TransferSessions.h"

class CManager;
struct afk_connect_param_t;
struct tagNET_IN_GETCONNECTION_STATUS;
struct tagNET_OUT_GETCONNECTION_STATUS;
struct tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS;
struct tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS;
struct tagNET_IN_RADIOMETRY_Y_IMAGE;
struct tagNET_OUT_RADIOMETRY_Y_IMAGE;

// The stream-media protocol a device offers: 0 none named, 1 "SIP", 2 "RTSP".
struct QX_STREAM_MEDIA_EN {
    int emProtocolType;
    char reserved[16];
};
static_assert(sizeof(QX_STREAM_MEDIA_EN) == 20, "the capability answer's size");

class CDevConfigEx : public IManagerModule, public ITransferSessions {
public:
    // Offers its stream-media query to the manager's other modules.
    explicit CDevConfigEx(CManager* manager);
    // Frees the registries' nodes; records still listed are not touched.
    ~CDevConfigEx() override;
    CDevConfigEx(const CDevConfigEx&) = delete;
    CDevConfigEx& operator=(const CDevConfigEx&) = delete;

    // Runs Uninit; 0.
    int Init() override;
    // Ends and releases what the registries hold; 0.
    int Uninit() override;
    // Ends and removes every record of the device, leaving the others; 0.
    int CloseChannelOfDevice(afk_device_s* device) override;

    // End one subscription on its device without waiting for the answer:
    // 0x80000004 for a null object, else 0.
    int DoNetStorageDetachWriteInfo(CNetStorageAttachWriteInfo* info);
    int DoSCADADetachAlarmInfo(CSCADAAlarmInfo* info);
    int DoVideoStatSummaryDetach(CAttachVideoStatSum* info);

    // One newer configuration into the caller's buffer: the handler's result
    // (0 or more) or an SDK error code; *lpBytesReturned the bytes filled.
    int GetDevNewConfig(long lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                        unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime);
    // Test seam: the getters of one command, in place of the built ones.
    void ReplaceNewConfigGetters(unsigned int command, NewConfigGetter one, NewConfigGetter all);

    // 0, or an SDK error code.
    int SetupSession(long lLoginID, int nChannel, afk_connect_param_t* pConnParam, int nStreamType) override;
    // The device's answer, 0 for older devices, 0x80000007 for no login.
    int DestroySession(long lLoginID, int nConnectionID) override;
    // The same, sent without waiting for the answer.
    int AsyncDestroySession(long lLoginID, int nConnectionID) override;
    // A UDP login's device address and port into `rec`; the configuration
    // read's result, 0x80000024 without the legacy network configuration.
    int GetUdpPort(afk_device_s* device, afk_connect_param_t* rec);
    // A multicast login's groups of each channel (at most 256), stored on
    // the device object; 0 or the configuration read's result, else an error code.
    int GetMulticastAddr(afk_device_s* device, afk_connect_param_t* rec);
    // The device's stream-media protocol: 0, 0x80000007 for no record or a
    // wait of 0 or less, 0x80000172 when the device names none of the three.
    int GetDevNewConfig_SIPAbility(long lLoginID, QX_STREAM_MEDIA_EN* pMedia, int nWaitTime);

    // Reads the session reply of a newer device into the parameters:
    // 0, or 0x80000015 when a key is missing. `fallbackIp`/`fallbackPort`
    // replace "0.0.0.0" and port 0; `idKey` names the connection-id key.
    static int ReadSessionReply(const char* reply, int length, const char* idKey, const char* fallbackIp,
                                int fallbackPort, afk_connect_param_t& conn);
    // An older device's multicast group of the channel and stream into the
    // parameters; false when its login left none for the channel.
    static bool MulticastGroup(afk_device_s* device, int nChannel, int nStreamType, afk_connect_param_t& conn);

    // Configuration files: an export received into a directory, an import
    // sent from one file; each returns its handle, or 0 with the last error set.
    long ExportConfigFile(long lLoginID, int emConfigFileType, const char* szSavedFilePath,
                          fConfigFileProgress cbDownLoadPos, long dwUserData);
    // 0, or 0x80000004 for a handle not registered.
    int StopExportCfgFile(long lExportHandle);
    long ImportConfigFile(long lLoginID, const char* szFileName, fConfigFileProgress cbUploadPos, long dwUserData);
    int StopImportCfgFile(long lImportHandle);
    // The configuration pack as one block: 1, or 0 with the last error set.
    int ExportConfigFileF6(long lLoginID, char* pOutBuffer, int maxlen, int* pRetlen, int nWaitTime);
    int ImportConfigFileF6(long lLoginID, char* pSendBuf, int nSendBufLen, int nWaitTime);
    // The channels' data callbacks: 1 when handled, -1 without channel or record.
    static int ConfigExportCallBackFunc(void* channel, unsigned char* data, unsigned int length, void* status,
                                        void* user);
    static int ConfigImportCallBackFunc(void* channel, intptr_t total, intptr_t count, int state, void* user);
    // The device log into fixed-size entries: 1, or an SDK error code.
    int QueryDeviceLog(long lLoginID, _QUERY_DEVICE_LOG_PARAM* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                       int* pRecLogNum, int waittime);
    // The GPS log as raw bytes: 0, or an SDK error code.
    int QueryGPSLog(long lLoginID, _QUERY_GPS_LOG_PARAM* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                    int* pRecLogNum, int* bContinue, int waittime);
    // The device log through the device's log service: 1, or 0 with the last error set.
    int QueryLog(long lLoginID, _QUERY_DEVICE_LOG_PARAM* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                 int* pRecLogNum, int waittime);
    // The log service's instance and its end: 0, or an SDK error code.
    int LogInstance(long lLoginID, unsigned int& id, int waittime);
    int LogDestroy(long lLoginID, unsigned int id);
    // A search of the log service: its handle, or 0 with the last error set.
    long StartQueryLog(long lLoginID, const tagNET_QUERYLOG_CONDITION* pCondition, unsigned int waittime);
    long StartQueryLog(long lLoginID, const tagNET_IN_START_QUERYLOG* pInParam, tagNET_OUT_START_QUERYLOG* pOutParam,
                       int waittime);
    // 1, or 0 with the last error set.
    int QueryNextLog(long lLogID, const tagNET_IN_QUERYNEXTLOG* pInParam, tagNET_OUT_QUERYNEXTLOG* pOutParam,
                     int waittime);
    int StopQueryLog(long lLogID);
    int QueryLogCount(long lLoginID, tagNET_IN_GETCOUNT_LOG_PARAM* pInParam, tagNET_OUT_GETCOUNT_LOG_PARAM* pOutParam,
                      int waittime);
    // 0, or an SDK error code.
    int GetLogCount(long lLogID, unsigned int& count, unsigned int waittime);
    int LogClear(long lLoginID, unsigned int waittime);
    // The login of a registered search, or 0.
    long GetLoginHandleByLogID(long lLogID);
    // The search channel's callbacks: 1 when handled, -1 without a record.
    static int QueryDeviceLogWaitFunc(void* channel, unsigned char* body, unsigned int length, void* form, void* user);
    static int QueryGPSLogWaitFunc(void* channel, unsigned char* body, unsigned int length, void* form, void* user);

    // One device information query (types 1-34) or capability query (types
    // 1-26): the handler's result, 0x80000007 for an unknown type or a null
    // buffer, 0x80000017 for a type whose requests are not built yet.
    int QueryDevInfo(long lLoginID, int nQueryType, void* pInBuf, void* pOutBuf, void* pReserved, int nWaitTime);
    int GetDevCaps(long lLoginID, int nType, void* pInBuf, void* pOutBuf, int nWaitTime);
    // Snapshot capabilities (type 12) of a `tagNET_IN_SNAP_CFG_CAPS` channel
    // over the text configuration or the legacy state block.
    int GetSnapCaps(long lLoginID, void* pInBuf, void* pOutBuf, int nWaitTime);

    // One RAID operation (0 add, 1 remove, 2 member disks, 3 SMART values,
    // 4 modify) on a RaidManager object made for the call: the request's
    // result, or an SDK error code.
    int RaidOperate(long lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);

    // The connection states of an alarm module and of an alarm box's video
    // inputs, and a radiometry camera's thermal Y image into the caller's
    // buffer: the request's result, or an SDK error code.
    int GetConnetionStatus(long lLoginID, const tagNET_IN_GETCONNECTION_STATUS* pInParam,
                           tagNET_OUT_GETCONNECTION_STATUS* pOutParam, int nWaitTime);
    int GetAlarmBoxVideoConnetionStatus(long lLoginID, const tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS* pInParam,
                                        tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS* pOutParam, int nWaitTime);
    int GetRadiometryYImage(long lLoginID, const tagNET_IN_RADIOMETRY_Y_IMAGE* pInParam,
                            tagNET_OUT_RADIOMETRY_Y_IMAGE* pOutParam, int nWaitTime);
    // A traffic-camera model's configuration: never supported here (0x80000017).
    int GetDevConfig_ITCVNX620Cfg(long lLoginID, int nChannel, void* pConfig, int nWaitTime);
    int GetDevConfig_AllITCVNX620Cfg(long lLoginID, void* pConfig, int nWaitTime);
    int SetDevNewConfig_ITCVNX620Cfg(long lLoginID, int nChannel, void* pConfig, int nWaitTime);

    // A peripheral command on the device's serial interface: 0 for
    // "devComm.getExternalData" (any case), -1 for any other name.
    int GetCommDevieReqCmd(const char* szCmd);
    // 0 with the reply's data in the caller's output, or an SDK error code.
    int OperateCommDevice(long lLoginID, int nChannelID, char* szCmd, void* pstInParam, void* pstOutParam,
                          int waittime);

    // A web page's log search played from the device's binary log: 0 with
    // the reply text in szOutBuffer, or an SDK error code (-1 for a request
    // it cannot answer).
    int QueryLogByBinary(long lLoginID, const char* szInBuffer, unsigned int dwInBufferSize, char* szOutBuffer,
                         unsigned int dwOutBufferSize, int waittime);

    // Single JSON-RPC operations: 0 or more, or an SDK error code.
    int DeleteConfigFile(long lLoginID, int waittime);
    int SetViewRangeByObject(long lLoginID, tagNET_IN_SET_VIEW_RANGE_BY_OBJECT* pstuInParam,
                             tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT* pstuOutParam, int waittime);
    int ScenicSpotGetPointInfos(long lLoginID, tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO* pstuInParam,
                                tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO* pstuOutParam, int waittime);
    int ScenicSpotSetPointInfo(long lLoginID, tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO* pstuInParam,
                               tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO* pstuOutParam, int waittime);
    int ScenicSpotGetCaps(long lLoginID, const tagNET_IN_SCENICSPOT_GETCAPS_INFO* pstuInParam,
                          tagNET_OUT_SCENICSPOT_GETCAPS_INFO* pstuOutParam, int waittime);
    int SetBackupSources(long lLoginID, const tagNET_IN_SETBACKUP_SOURCES_INFO* pstuInParam,
                         tagNET_OUT_SETBACKUP_SOURCES_INFO* pstuOutParam, int waittime);

    // Test seam: how long an import waits for the device to accept it (1000 ms).
    void SetImportAnswerWait(unsigned int ms) { m_nImportAnswerWaitMs = ms; }

    CManager* Manager() const { return m_pManager; }

    // The registries, in their fixed order; the operations that add records
    // list them here once the device accepted them.
    ConfigExRegistry<st_ExportCfgFile_Info> m_exports;
    ConfigExRegistry<st_ImportCfgFile_Info> m_imports;
    ConfigExRegistry<st_TransFile_Info> m_transfers;
    ConfigExRegistry<st_QueryLogByBinary_Info> m_binaryLogQueries;
    ConfigExRegistry<CNetStorageAttachWriteInfo> m_netStorageWriteInfo;
    ConfigExRegistry<CAsynCallInfo> m_radiometry;
    ConfigExRegistry<CSCADAAlarmInfo> m_scadaAlarms;
    ConfigExRegistry<CAsynCallInfo> m_directTransmissions;
    ConfigExRegistry<CAsynCallInfo> m_transmitInfo;
    ConfigExRegistry<CAsynCallInfo> m_uavFly;
    ConfigExRegistry<CAttachVideoStatSum> m_videoStatSummary;
    ConfigExRegistry<CAttachConfigChange> m_configChanges;
    ConfigExRegistry<st_QueryLog_Info> m_logSearches;

private:
    // Records `code` as the last error; 0.
    int failWith(int code);
    // "configManager.detach" of one configuration-change subscription.
    void DetachConfigChange(CAttachConfigChange& info);

    CManager* m_pManager;
    NewConfigTable m_newConfig;
    unsigned int m_nImportAnswerWaitMs = 1000;
};
