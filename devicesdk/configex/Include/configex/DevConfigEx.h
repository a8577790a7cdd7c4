// The extended configuration module: the newer configuration commands (codes
// from 37), the transfer sessions the media channels ride on, and the device
// services that keep state between calls (configuration file export and
// import, log searches, file transfers, subscriptions), each family of
// records in a registry of its own.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "configex/ConfigExRecords.h"
#include "configex/DeviceLogTypes.h"
#include "configex/ExtendedOperationTypes.h"
#include "configex/NewConfigTable.h"
#include "manager/ManagerModule.h"
#include "manager/TransferSessions.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/AtmConfigSdk.h"
#include "devicesdk/AudioConfigSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/PtzSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"

class CManager;
struct afk_connect_param_t;
struct QXDEV_IPIFILTER_CFG;
struct QXDEV_IPIFILTER_CFG_EX;
struct QXDEV_MMS_CFG;
struct QXDEV_SMSACTIVATION_CFG;
struct QXDEV_DIALINACTIVATION_CFG;
struct QX_ATM_SNIFFER_CFG_EX;
struct QX_SNIFFER_FRAMEID;
struct QX_SNIFFER_CONTENT;
struct _QXDEV_SIP_CFG;
struct QXDEV_VEHICLE_WIFI_AP_CFG;
struct QXDEV_VEHICLE_WIFI_AP_CFG_EX;
struct QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG;
struct __QXDEV_DECODER_URL_CFG;
struct QXDEV_MACFILTER_CFG;
struct QXDEV_MACIPFILTER_CFG;
struct __QXDEV_MACHINE_CFG;
struct _QXEDV_STREAM_ENCRYPT;
struct _QXDEV_BIT_RATE;
struct _QXDEV_CUSTOM_CFG;
struct QXDEV_3GFLOW_INFO_CFG;
struct _config_snap_control;
struct tagQXDEV_GPS_MODE_CFG;
struct tagQXDEV_SNAP_UPLOAD_CFG;
struct tagQXDEV_SPEED_LIMIT_CFG;
struct _QXDEV_ENCLOSURE_VERSION_CFG;
struct __QXDEV_LIGHTCONTROL_CFG;
struct __COM_CARD_SIGNAL_LINK_CFG;
struct __DEV_URGENCY_RECORD_CFG;
struct __DEV_ELEVATOR_ATTRI_CFG;
struct QX_ALARMIN_CFG_EX;
struct QX_MOTION_DETECT_CFG_EX;
struct QX_STATIC_DETECT_CFG_EX;
struct QX_VIDEO_LOST_CFG_EX;
struct QX_BLIND_CFG_EX;
struct QXDEV_FIRE_ALARM_CFG;
struct QX_ALARMDEC_CFG;
struct __ALARM_PANORAMA_SWITCH_CFG;
struct __ALARM_LOST_FOCUS_CFG;
struct QX_DISK_ALARM_CFG_EX;
struct QX_NETBROKEN_ALARM_CFG_EX;
struct __ALARM_IP_COLLISION_CFG;
struct __ALARM_MAC_COLLISION_CFG;
struct _QXDEV_ACC_POWEROFF_CFG;
struct _QXDEV_EXPLOSION_PROOF_CFG;
struct _QXDEV_RAID_EVENT_CFG;
struct QXDEV_TALK_ENCODE_CFG;
struct QXDEV_RECORD_PACKET_CFG;
struct __DEV_VIDEOOUT_INFO;
struct __DEV_TVADJUST_CFG;
struct QXDEV_OSD_ENABLE_CFG;
struct __DEV_ENCODER_CFG;
struct __DEV_ENCODER_CFG_EX;
struct QXDEV_ABOUT_VEHICLE_CFG;
struct QXDEV_ATM_OVERLAY_GENERAL;
struct QXDEV_ATM_OVERLAY_CONFIG_EX;
struct _QXDEV_POINT_CFG;
struct __DEV_DECODER_TOUR_CFG;
struct QXDEV_RTSP_CFG;
struct QXDEV_NETCARD_CFG;
struct QXDEV_WLAN_DEVICE_LIST_EX;
struct QXDEV_IPV6_CFG;
struct QXDEV_NET_SNMP_CFG;
struct QXDEV_ISCSI_CFG;
struct QXDEV_WIRELESS_ROUTING_CFG;
struct _QXDEV_ENCLOSURE_CFG;
struct QXDEV_FTP_PROTO_CFG_EX;
struct tagNET_IN_GETCONNECTION_STATUS;
struct tagNET_OUT_GETCONNECTION_STATUS;
struct tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS;
struct tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS;
struct tagNET_IN_RADIOMETRY_Y_IMAGE;
struct tagNET_OUT_RADIOMETRY_Y_IMAGE;
struct tagNET_IN_RADIOMETRY_ATTACH;
struct tagNET_OUT_RADIOMETRY_ATTACH;
struct tagNET_IN_ATTACH_UAV_FLY;
struct tagNET_OUT_ATTACH_UAV_FLY;
struct tagNET_IN_ATTACH_CONFIGCHANNGE;
struct tagNET_OUT_ATTACH_CONFIGCHANNGE;
struct tagNET_IN_ATTACH_VIDEOSTAT_SUM;
struct QXDEV_LOAD_BLACKWHITE_LIST_INFO;
struct tagNET_QXDEV_ETHERNET_INFO;
struct tagNET_OUT_ATTACH_VIDEOSTAT_SUM;
struct tagNET_IN_ATTACH_TRANSMIT_INFO;
struct tagNET_OUT_ATTACH_TRANSMIT_INFO;
struct tagNET_IN_DETACH_TRANSMIT_INFO;
struct tagNET_OUT_DETACH_TRANSMIT_INFO;
struct tagNET_IN_TRANSMIT_DIRECTLY;
struct tagNET_OUT_TRANSMIT_DIRECTLY;
class CRadiometryAttach;
class CAttachUavFly;
class CAsyncTransmitInfo;
class CTransmitInfoDirectly;
using fTransmitInfoDirectlyCB = void (*)(long lLoginID, long lStartHandle, const char* pBuffer, uint32_t dwBufSize,
                                         long dwUser);

static_assert(sizeof(QX_STREAM_MEDIA_EN) == 20, "the capability answer's size");

struct tagNET_IN_GET_VIDEOINFO;
struct tagNET_OUT_GET_VIDEOINFO;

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
    // CLIENT_ERR_INVALID_HANDLE for a null object, else 0.
    int DoNetStorageDetachWriteInfo(CNetStorageAttachWriteInfo* info);
    int DoSCADADetachAlarmInfo(CSCADAAlarmInfo* info);
    int DoVideoStatSummaryDetach(CAttachVideoStatSum* info);
    int DoRadiometryDetach(CRadiometryAttach* info);
    int DoUavFlyDetach(CAttachUavFly* info);

    // Subscriptions to what the device pushes: the attach handle, or 0 with
    // the last error set; a detach gives 0, or CLIENT_ERR_INVALID_HANDLE for a handle that
    // is not attached.
    long RadiometryAttach(long lLoginID, const tagNET_IN_RADIOMETRY_ATTACH* pInParam,
                          tagNET_OUT_RADIOMETRY_ATTACH* pOutParam, int nWaitTime);
    int RadiometryDetach(long lAttachHandle);
    long AttachUavFly(long lLoginID, const tagNET_IN_ATTACH_UAV_FLY* pInParam, tagNET_OUT_ATTACH_UAV_FLY* pOutParam,
                      int nWaitTime);
    int DetachUavFly(long lAttachHandle);
    long AttachConfigChange(long lLoginID, tagNET_IN_ATTACH_CONFIGCHANNGE* pInParam,
                            tagNET_OUT_ATTACH_CONFIGCHANNGE* pOutParam, int nWaitTime);
    int DetachConfigChange(long lAttachHandle);
    long NetStorageAttachWriteInfo(long lLoginID, const tagNET_IN_STORAGE_ATTACH_WRITE_INFO* pInParam,
                                   tagNET_OUT_STORAGE_ATTACH_WRITE_INFO* pOutParam, int nWaitTime);
    int NetStorageDetachWriteInfo(long lAttachHandle);
    long SCADAAlarmAttachInfo(long lLoginID, const tagNET_IN_SCADA_ALARM_ATTACH_INFO* pInParam,
                              tagNET_OUT_SCADA_ALARM_ATTACH_INFO* pOutParam, int nWaitTime);
    int SCADAAlarmDetachInfo(long lAttachHandle);
    long AttachVideoStatSummary(long lLoginID, const tagNET_IN_ATTACH_VIDEOSTAT_SUM* pInParam,
                                tagNET_OUT_ATTACH_VIDEOSTAT_SUM* pOutParam, int nWaitTime);
    int DetachVideoStatSummary(long lAttachHandle);
    // The write information of the named network storage, on an object made
    // for the query: the query's result, or an SDK error code.
    int NetStorageGetWriteInfo(long lLoginID, const tagNET_IN_STORAGE_GET_WRITE_INFO* pInParam,
                               tagNET_OUT_STORAGE_GET_WRITE_INFO* pOutParam, int nWaitTime);
    // The caller's own text on a channel that stays open: the first reply
    // in the caller's output (CLIENT_ERR_BAD_REPLY when it does not fit), later
    // messages to the callback. The ends send the caller's text through the
    // typed configuration: a transmit-information subscription stays when
    // that fails (its result is returned), a direct one ends in any case.
    long AttachTransmitInfo(long lLoginID, const tagNET_IN_ATTACH_TRANSMIT_INFO* pInParam,
                            tagNET_OUT_ATTACH_TRANSMIT_INFO* pOutParam, int nWaitTime);
    int DetachTransmitInfo(long lAttachHandle, const tagNET_IN_DETACH_TRANSMIT_INFO* pInParam,
                           tagNET_OUT_DETACH_TRANSMIT_INFO* pOutParam, int nWaitTime);
    long StartTransmitInfoDirectly(long lLoginID, const tagNET_IN_TRANSMIT_DIRECTLY* pInParam,
                                   tagNET_OUT_TRANSMIT_DIRECTLY* pOutParam, fTransmitInfoDirectlyCB cbDirectly,
                                   int64_t dwUser, int nWaitTime);
    int StopTransmitInfoDirectly(long lStartHandle, const tagNET_IN_TRANSMIT_DIRECTLY* pInParam,
                                 tagNET_OUT_TRANSMIT_DIRECTLY* pOutParam, int nWaitTime);

    // File transfers by type: 0 and 3 start an upgrade-file or list upload
    // (transfer request), 1 and 4 send its file, 2 and 5 stop it, 6 starts a
    // list download into a local file, 7 stops it, 44 starts a backup-file
    // transfer and 43 ends it. Starts answer the handle, the others 1 or 0;
    // failures set the last error (not the stop of a download).
    long SetDevNewConfig_FileTrans(long lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                   fTransFileCallBack cbTransFile, long dwUserData, int waittime);
    // An upload as the dispatcher describes it.
    struct st_TransFile_Info {
        char szFile[240];
        int nParam;
        int nFileClass; // 0 upgrade file, 1 black list, 2 white list
        int nChannel;
        int nDeviceType;
        int nAction; // 1 append, 0 cover
        int nTransType;
    };
    // The channel handle, or 0 with the last error set.
    long StartTransUpgradeFile(long lLoginID, st_TransFile_Info* info, fTransFileCallBack cbTransFile,
                               long dwUserData, int waittime);
    long StartLoadBlackWhiteFile(long lLoginID, QXDEV_LOAD_BLACKWHITE_LIST_INFO* info, fTransFileCallBack cbTransFile,
                                 long dwUserData, int waittime);
    // 0, CLIENT_ERR_INVALID_HANDLE for an unknown handle, -1 when the sending did not start.
    int TransUpgradeFile(long handle, int nTransType);
    // 0, CLIENT_ERR_INVALID_HANDLE, or CLIENT_ERR_CHANNEL_CLOSE_FAILED when the channel refused to close.
    int StopTransUpgradeFile(long handle, int nTransType);
    int StopLoadBlackWhiteFile(long handle);
    // The channels' callbacks: 1 when handled, 0 when the channel lost its
    // device, -1 without a record.
    static int TransUpgradeFileFunc(void* channel, intptr_t valueA, intptr_t valueB, int event, void* user);
    static int DownLoadFileFunc(void* channel, unsigned char* data, unsigned int length, void* event, void* user);

    // One newer configuration into the caller's buffer: the handler's result
    // (0 or more) or an SDK error code; *lpBytesReturned the bytes filled.
    int GetDevNewConfig(long lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                        unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime);
    // Test seam: the getters of one command, in place of the built ones.
    void ReplaceNewConfigGetters(unsigned int command, NewConfigGetter one, NewConfigGetter all);

    // Configuration by name over the legacy blocks, as JSON text: the read
    // writes the text (terminated) into szOutBuffer, the write applies the
    // table text szInBuffer (terminated; its size is not used). 1, or 0 with
    // the last error set.
    int GetDevConfigFromBinary(long lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                               unsigned int dwOutBufferSize, int waittime);
    int SetDevConfigFromBinary(long lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                               unsigned int dwInBufferSize, int waittime);
    // One newer configuration from the caller's buffer (codes 37 to 123):
    // the setter's result (0 or more) or an SDK error code.
    int SetDevNewConfig(long lLoginID, unsigned int dwCommand, int lChannel, void* lpInBuffer,
                        unsigned int dwInBufferSize, int waittime);
    // The per-channel alarms, merged into the device's block: channel -1
    // takes the records of every channel in order.
    int SetDevNewConfig_LocalALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int lChannel, int waittime);
    int SetDevNewConfig_NetALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int lChannel, int waittime);
    int SetDevNewConfig_MotionALMCfg(long lLoginID, QX_MOTION_DETECT_CFG_EX* pCfg, int lChannel, int waittime);
    int SetDevNewConfig_VideoLostALMCfg(long lLoginID, QX_VIDEO_LOST_CFG_EX* pCfg, int lChannel, int waittime);
    int SetDevNewConfig_BlindALMCfg(long lLoginID, QX_BLIND_CFG_EX* pCfg, int lChannel, int waittime);
    int SetDevNewConfig_StaticALMCfg(long lLoginID, QX_STATIC_DETECT_CFG_EX* pCfg, int lChannel, int waittime);
    int SetDevNewConfig_FireALMCfg(long lLoginID, QXDEV_FIRE_ALARM_CFG* pCfg, int lChannel, int waittime);
    // The device's own alarms: 0 or an SDK error code.
    int SetDevNewConfig_DiskALMCfg(long lLoginID, QX_DISK_ALARM_CFG_EX* pCfg, int waittime);
    int SetDevNewConfig_NetBrokenALMCfg(long lLoginID, QX_NETBROKEN_ALARM_CFG_EX* pCfg, int waittime);
    int SetDevNewConfig_IPCOllisionDetect(long lLoginID, __ALARM_IP_COLLISION_CFG* pCfg, int waittime);
    int SetDevNewConfig_MACCOllisionDetect(long lLoginID, __ALARM_MAC_COLLISION_CFG* pCfg, int waittime);
    int SetDevNewConfig_AccPowerOffALMCfg(long lLoginID, _QXDEV_ACC_POWEROFF_CFG* pCfg, int waittime);
    int SetDevNewConfig_ExplosionProofALMCfg(long lLoginID, _QXDEV_EXPLOSION_PROOF_CFG* pCfg, int waittime);
    int SetDevNewConfig_RaidEventALMCfg(long lLoginID, _QXDEV_RAID_EVENT_CFG* pCfg, int waittime);
    int SetDevNewConfig_PanoramaSwitch(long lLoginID, __ALARM_PANORAMA_SWITCH_CFG* pCfg, int waittime);
    int SetDevNewConfig_LostFocus(long lLoginID, __ALARM_LOST_FOCUS_CFG* pCfg, int waittime);
    // Decoder `nIndex` (0 to 7).
    int SetDevNewConfig_AlmDecCfg(long lLoginID, QX_ALARMDEC_CFG* pCfg, int nIndex, int waittime);
    // Command 78 or 79 picks the link.
    int SetDevNewConfig_ComCardCfg(long lLoginID, __COM_CARD_SIGNAL_LINK_CFG* pCfg, unsigned int dwCommand,
                                   int waittime);
    // Plain legacy blocks, sent without waiting: 0 or an SDK error code;
    // IPv6, SNMP and iSCSI CLIENT_ERR_NOT_OFFERED on devices that do not list them.
    int SetDevNewConfig_MachineCfg(long lLoginID, __QXDEV_MACHINE_CFG* pCfg, int waittime);
    int SetDevNewConfig_RTSPCfg(long lLoginID, QXDEV_RTSP_CFG* pCfg, int waittime);
    int SetDevNewConfig_NetCardCfg(long lLoginID, QXDEV_NETCARD_CFG* pCfg, int waittime);
    int SetDevNewConfig_StreamEncryptCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int waittime);
    int SetDevNewConfig_StreamEncryptTimeCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int waittime);
    int SetDevNewConfig_CustomCfg(long lLoginID, _QXDEV_CUSTOM_CFG* pCfg, int waittime);
    int SetLimitBitRateCfg(long lLoginID, _QXDEV_BIT_RATE* pCfg, int waittime);
    int SetDevNewConfig_LightControlCfg(long lLoginID, __QXDEV_LIGHTCONTROL_CFG* pCfg, int waittime);
    int SetDevNewConfig_3GFlowCfg(long lLoginID, QXDEV_3GFLOW_INFO_CFG* pCfg, int nIndex, int waittime);
    int SetDevNewConfig_IPV6Cfg(long lLoginID, QXDEV_IPV6_CFG* pCfg, int waittime);
    int SetDevConfig_SnmpCfg(long lLoginID, QXDEV_NET_SNMP_CFG* pCfg, int waittime);
    int SetDevConfig_ISCSICfg(long lLoginID, QXDEV_ISCSI_CFG* pCfg, int waittime);
    int SetDevNewConfig_SnapCtrlCfg(long lLoginID, _config_snap_control* pCfg, int waittime);
    int SetDevNewConfig_GPSCfg(long lLoginID, tagQXDEV_GPS_MODE_CFG* pCfg, int waittime);
    int SetDevNewConfig_SnapUploadCfg(long lLoginID, tagQXDEV_SNAP_UPLOAD_CFG* pCfg, int waittime);
    int SetDevNewConfig_SpeedLimitCfg(long lLoginID, tagQXDEV_SPEED_LIMIT_CFG* pCfg, int waittime);
    int SetDevConfig_WirelessRoutingCfg(long lLoginID, QXDEV_WIRELESS_ROUTING_CFG* pCfg, int waittime);
    int SetDevConfig_EnclosureCfg(long lLoginID, _QXDEV_ENCLOSURE_CFG* pCfg, int waittime);
    int SetDevConfig_EnclosureVersionCfg(long lLoginID, _QXDEV_ENCLOSURE_VERSION_CFG* pCfg, int waittime);
    int SetDevNewConfig_UrgencyRecordCfg(long lLoginID, __DEV_URGENCY_RECORD_CFG* pCfg, int waittime);
    int SetDevNewConfig_ElevatorAttriCfg(long lLoginID, __DEV_ELEVATOR_ATTRI_CFG* pCfg, int waittime);
    // The device's FTP block merged; the older record without it.
    int SetDevNewConfig_FtpCfgEX(long lLoginID, QXDEV_FTP_PROTO_CFG_EX* pCfg, int waittime);
    // Configurations written as text requests: the device's answer code (1
    // asks for a restart) or an SDK error code; CLIENT_ERR_INVALID_PARAM for a text that
    // outgrows its request's room.
    int SetDevNewConfig_IPFilter(long lLoginID, QXDEV_IPIFILTER_CFG* pCfg, int waittime);
    int SetDevNewConfig_IPFilter_EX(long lLoginID, QXDEV_IPIFILTER_CFG_EX* pCfg, int waittime);
    int SetDevNewConfig_TalkEncode(long lLoginID, QXDEV_TALK_ENCODE_CFG* pCfg, int waittime);
    int SetDevNewConfig_RecordPacketLen(long lLoginID, QXDEV_RECORD_PACKET_CFG* pCfg, int waittime);
    int SetDevNewConfig_MMS(long lLoginID, QXDEV_MMS_CFG* pCfg, int waittime);
    int SetDevNewConfig_SMSACTIVE(long lLoginID, QXDEV_SMSACTIVATION_CFG* pCfg, int waittime);
    int SetDevNewConfig_DIALIN(long lLoginID, QXDEV_DIALINACTIVATION_CFG* pCfg, int waittime);
    int SetDevNewConfig_DownloadRate(long lLoginID, int* pRate, int waittime);
    int SetDevNewConfig_VideoOut(long lLoginID, __DEV_VIDEOOUT_INFO* pCfg, int waittime);
    int SetDevNewConfig_TVAdjustCfg(long lLoginID, int nChannel, __DEV_TVADJUST_CFG* pCfg, int waittime);
    int SetDevNewConfig_Sniffer(long lLoginID, QX_ATM_SNIFFER_CFG_EX* pCfg, int nGroup, int waittime);
    int SetDevNewConfig_Point(long lLoginID, _QXDEV_POINT_CFG* pCfg, int waittime);
    int SetDevNewConfig_OSDEnable(long lLoginID, QXDEV_OSD_ENABLE_CFG* pCfg, int waittime);
    int SetDevNewConfig_VehicleCfg(long lLoginID, QXDEV_ABOUT_VEHICLE_CFG* pCfg, int waittime);
    int SetDevNewConfig_AtmOverlayConfig(long lLoginID, QXDEV_ATM_OVERLAY_CONFIG_EX* pCfg, int waittime);
    int SetDevNewConfig_DecoderTourConfig(long lLoginID, int nChannel, __DEV_DECODER_TOUR_CFG* pCfg, int waittime);
    // 0 once the device answered; its error (a time-out too) otherwise.
    int SetDevNewConfig_SIPConfig(long lLoginID, int nChannel, _QXDEV_SIP_CFG* pCfg, int waittime);
    int SetDevNewConfig_WifiApConfig(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG* pCfg, int waittime);
    int SetDevNewConfig_WifiApConfig_EX(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG_EX* pCfg, int waittime);
    int SetDevNewConfig_RtspUrlCfg(long lLoginID, int nChannel, __QXDEV_DECODER_URL_CFG* pCfg, int waittime);
    // 1 when the switches went out (the 32-entry form stops at the first
    // that did not, -1), -1 otherwise.
    int SetDevNewConfig_EncoderCfg(long lLoginID, __DEV_ENCODER_CFG* pCfg, int waittime);
    int SetDevNewConfig_EncoderCfgEx(long lLoginID, __DEV_ENCODER_CFG_EX* pCfg, int waittime);
    // The sniffer's request texts into `buf` (cleared over `nBufLen`): the
    // text's length (not all of it kept when it is `nBufLen` or more), or
    // CLIENT_ERR_INVALID_PARAM. The text fields' last bytes are set to 0 in the caller's records.
    static int SetDevNewConfig_SnifferGroup(QX_ATM_SNIFFER_CFG_EX* cfg, int nGroupID, char* buf, int nBufLen);
    static int SetDevNewConfig_SnifferFrame(QX_SNIFFER_FRAMEID* frame, int nGroupID, int nFrameID, char* buf,
                                            int nBufLen);
    static int SetDevNewConfig_SnifferContent(QX_SNIFFER_CONTENT* content, int nGroupID, int nFrameID,
                                              int nContentID, char* buf, int nBufLen);
    // The access-point list text: 0, or CLIENT_ERR_INVALID_PARAM for a safe type or
    // encryption outside the tables or a text that would not fit `nBufLen`.
    static int SetOneWifiApCfg(char* buf, int nBufLen, int nCount, unsigned int bEnable,
                               QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* items);

    // 0, or an SDK error code.
    int SetupSession(long lLoginID, int nChannel, afk_connect_param_t* pConnParam, int nStreamType) override;
    // The device's answer, 0 for older devices, CLIENT_ERR_INVALID_PARAM for no login.
    int DestroySession(long lLoginID, int nConnectionID) override;
    // The same, sent without waiting for the answer.
    int AsyncDestroySession(long lLoginID, int nConnectionID) override;
    // A UDP login's device address and port into `rec`; the configuration
    // read's result, CLIENT_ERR_NETWORK_CONFIG_UNREADABLE without the legacy network configuration.
    int GetUdpPort(afk_device_s* device, afk_connect_param_t* rec);
    // A multicast login's groups of each channel (at most 256), stored on
    // the device object; 0 or the configuration read's result, else an error code.
    int GetMulticastAddr(afk_device_s* device, afk_connect_param_t* rec);
    // The device's stream-media protocol: 0, CLIENT_ERR_INVALID_PARAM for no record or a
    // wait of 0 or less, CLIENT_ERR_NO_STREAM_PROTOCOL when the device names none of the three.
    int GetDevNewConfig_SIPAbility(long lLoginID, QX_STREAM_MEDIA_EN* pMedia, int nWaitTime);

    // Reads the session reply of a newer device into the parameters:
    // 0, or CLIENT_ERR_BAD_REPLY when a key is missing. `fallbackIp`/`fallbackPort`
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
    // 0, or CLIENT_ERR_INVALID_HANDLE for a handle not registered.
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
    // The caller's wait, or the SDK's default wait for 0 or less.
    int logWait(long lLoginID, int waittime);
    // A copy of the registered search `lLogID`; false when none has a device.
    bool logSearch(long lLogID, st_QueryLog_Info& search);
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

    // Newer network configurations over the text protocol: the query's
    // result (0 or more) or an SDK error code; CLIENT_ERR_BAD_REPLY for a reply
    // without a required key.
    int GetDevNewConfig_IPFilter(long lLoginID, QXDEV_IPIFILTER_CFG* pCfg, int waittime);
    int GetDevNewConfig_IPFilter_EX(long lLoginID, QXDEV_IPIFILTER_CFG_EX* pCfg, int waittime);
    int GetDevNewConfig_MMS(long lLoginID, QXDEV_MMS_CFG* pCfg, int waittime);
    int GetDevNewConfig_SMSACTIVE(long lLoginID, QXDEV_SMSACTIVATION_CFG* pCfg, int waittime);
    int GetDevNewConfig_DIALIN(long lLoginID, QXDEV_DIALINACTIVATION_CFG* pCfg, int waittime);
    // Group `nGroup` (from 0); a section that fails to parse clears it all.
    int GetDevNewConfig_Sniffer(long lLoginID, QX_ATM_SNIFFER_CFG_EX* pCfg, int nGroup, int waittime);
    int GetDevNewConfig_SIPConfig(long lLoginID, int nChannel, _QXDEV_SIP_CFG* pCfg, int waittime);
    int GetDevNewConfig_WifiApConfig(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG* pCfg, unsigned int size, int waittime);
    int GetDevNewConfig_WifiApConfig_EX(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG_EX* pCfg, unsigned int size,
                                        int waittime);
    int GetDevNewConfig_RtspUrlCfg(long lLoginID, int nChannel, __QXDEV_DECODER_URL_CFG* pCfg, int waittime);
    // Devices are not asked for their MAC filters: CLIENT_ERR_NOT_SUPPORTED.
    int GetDevNewConfig_MACFilter(long lLoginID, QXDEV_MACFILTER_CFG* pCfg, int waittime);
    int GetDevNewConfig_MacIpFilter(long lLoginID, QXDEV_MACIPFILTER_CFG* pCfg, int waittime);
    // The sniffer's sections and the access-point list read from reply
    // texts. The sniffer parsers answer 1, CLIENT_ERR_BAD_REPLY for a missing key and
    // CLIENT_ERR_INVALID_PARAM for a null argument; the list 0, CLIENT_ERR_BAD_REPLY for a malformed
    // record (the count then says how many came before it), CLIENT_ERR_INVALID_PARAM.
    static int GetDevNewConfig_SnifferGroup(const char* text, QX_ATM_SNIFFER_CFG_EX* cfg);
    static int GetDevNewConfig_SnifferFrame(const char* text, QX_SNIFFER_FRAMEID* frame);
    static int GetDevNewConfig_SnifferContent(const char* text, QX_SNIFFER_CONTENT* content);
    static int GetOneWifiApCfg(const char* text, int nMaxCount, int* pnCount, unsigned int* pbEnable,
                               QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* items);

    // Newer media and device configurations over the text protocol: the
    // query's result (the download rate 1, the OSD switch 0) or an SDK error
    // code; CLIENT_ERR_BAD_REPLY for a reply without a required key.
    int GetDevNewConfig_TalkEncode(long lLoginID, QXDEV_TALK_ENCODE_CFG* pCfg, int waittime);
    int GetDevNewConfig_RecordPacketLen(long lLoginID, QXDEV_RECORD_PACKET_CFG* pCfg, int waittime);
    int GetDevNewConfig_DownloadRate(long lLoginID, int* pRate, int waittime);
    int GetDevNewConfig_VideoOut(long lLoginID, __DEV_VIDEOOUT_INFO* pCfg, int waittime);
    int GetDevNewConfig_TVAdjustCfg(long lLoginID, int nChannel, __DEV_TVADJUST_CFG* pCfg, int waittime);
    int GetDevNewConfig_OSDEnable(long lLoginID, QXDEV_OSD_ENABLE_CFG* pCfg, int waittime);
    // The first source that cannot be read ends the list with its error.
    int GetDevNewConfig_EncoderCfg(long lLoginID, __DEV_ENCODER_CFG* pCfg, int waittime);
    int GetDevNewConfig_EncoderCfgEX(long lLoginID, __DEV_ENCODER_CFG_EX* pCfg, int waittime);
    int GetDevNewConfig_VehicleCfg(long lLoginID, QXDEV_ABOUT_VEHICLE_CFG* pCfg, int waittime);
    int GetDevNewConfig_AtmOverlayGeneral(long lLoginID, QXDEV_ATM_OVERLAY_GENERAL* pCfg, int waittime);
    // The caller's size member is kept.
    int GetDevNewConfig_AtmOverlayConfig(long lLoginID, QXDEV_ATM_OVERLAY_CONFIG_EX* pCfg, int waittime);
    int GetDevNewConfig_Point(long lLoginID, _QXDEV_POINT_CFG* pCfg, int waittime);
    // Decoder channel `nChannel` (from 0).
    int GetDevNewConfig_DecoderTourConfig(long lLoginID, int nChannel, __DEV_DECODER_TOUR_CFG* pCfg, int waittime);

    // Newer network configurations of the legacy transaction: the read's
    // result or an SDK error code; CLIENT_ERR_NOT_OFFERED when the device does not offer
    // the function, CLIENT_ERR_BAD_REPLY for a block of the wrong length.
    int GetDevNewConfig_RTSPCfg(long lLoginID, QXDEV_RTSP_CFG* pCfg, int waittime);
    int GetDevNewConfig_NetCardCfg(long lLoginID, QXDEV_NETCARD_CFG* pCfg, int waittime);
    // The extended list of the device, else its older one.
    int GetDevConfig_WLANDevCfg_EX(long lLoginID, QXDEV_WLAN_DEVICE_LIST_EX* pCfg, int waittime);
    int GetDevNewConfig_IPV6Cfg(long lLoginID, QXDEV_IPV6_CFG* pCfg, int waittime);
    int GetDevConfig_SnmpCfg(long lLoginID, QXDEV_NET_SNMP_CFG* pCfg, int waittime);
    int GetDevConfig_ISCSICfg(long lLoginID, QXDEV_ISCSI_CFG* pCfg, int waittime);
    // Every key required; on any failure the structure stays cleared.
    int GetDevConfig_WirelessRoutingCfg(long lLoginID, QXDEV_WIRELESS_ROUTING_CFG* pCfg, int waittime);

    // Newer configurations of one binary block: the transaction's result
    // (0 or more; the light control 3840) or an SDK error code, CLIENT_ERR_BAD_REPLY
    // for a block of another length.
    int GetDevNewConfig_MachineCfg(long lLoginID, __QXDEV_MACHINE_CFG* pCfg, int waittime);
    int GetDevNewConfig_StreamEncryptCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int waittime);
    int GetDevNewConfig_StreamEncryptTimeCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int waittime);
    int GetLimitBitRateCfg(long lLoginID, _QXDEV_BIT_RATE* pCfg, int waittime);
    int GetDevNewConfig_CustomCfg(long lLoginID, _QXDEV_CUSTOM_CFG* pCfg, int waittime);
    int GetDevNewConfig_3GFlowCfg(long lLoginID, QXDEV_3GFLOW_INFO_CFG* pCfg, int nChannel, int waittime);
    int GetDevNewConfig_SnapCtrlCfg(long lLoginID, _config_snap_control* pCfg, int waittime);
    int GetDevNewConfig_GPSCfg(long lLoginID, tagQXDEV_GPS_MODE_CFG* pCfg, int waittime);
    int GetDevNewConfig_SnapUploadCfg(long lLoginID, tagQXDEV_SNAP_UPLOAD_CFG* pCfg, int waittime);
    int GetDevNewConfig_SpeedLimitCfg(long lLoginID, tagQXDEV_SPEED_LIMIT_CFG* pCfg, int waittime);
    // The component named in the structure's first member.
    int GetDevConfig_EnclosureVersionCfg(long lLoginID, _QXDEV_ENCLOSURE_VERSION_CFG* pCfg, int waittime);
    int GetDevNewConfig_LightControlCfg(long lLoginID, __QXDEV_LIGHTCONTROL_CFG* pCfg, int waittime);
    // `nCommand` 78 or 79 names the card's link.
    int GetDevNewConfig_ComCardCfg(long lLoginID, __COM_CARD_SIGNAL_LINK_CFG* pCfg, int nCommand, int waittime);
    // Blocks of key lines; a failed read leaves the fields 0.
    int GetDevNewConfig_UrgencyRecordCfg(long lLoginID, __DEV_URGENCY_RECORD_CFG* pCfg, int waittime);
    int GetDevNewConfig_ElevatorAttriCfg(long lLoginID, __DEV_ELEVATOR_ATTRI_CFG* pCfg, int waittime);

    // The newer alarm configurations: 0 or an SDK error code (CLIENT_ERR_NOT_OFFERED
    // where the user may not read alarm settings or the device is too old).
    // The all-inputs and all-channels forms fill `nCount` structures, the
    // others the one input or channel.
    int GetDevNewConfig_AllLocalALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nCount, int waittime);
    int GetDevNewConfig_AllNetALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nCount, int waittime);
    int GetDevNewConfig_LocalALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nInput, int waittime);
    int GetDevNewConfig_NetALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nInput, int waittime);
    int GetDevNewConfig_AllMotionALMCfg(long lLoginID, QX_MOTION_DETECT_CFG_EX* pCfg, int nCount, int waittime);
    int GetDevNewConfig_MotionALMCfg(long lLoginID, QX_MOTION_DETECT_CFG_EX* pCfg, int nChannel, int waittime);
    int GetDevNewConfig_AllStaticALMCfg(long lLoginID, QX_STATIC_DETECT_CFG_EX* pCfg, int nCount, int waittime);
    int GetDevNewConfig_StaticALMCfg(long lLoginID, QX_STATIC_DETECT_CFG_EX* pCfg, int nChannel, int waittime);
    int GetDevNewConfig_AllVideoLostALMCfg(long lLoginID, QX_VIDEO_LOST_CFG_EX* pCfg, int nCount, int waittime);
    int GetDevNewConfig_VideoLostALMCfg(long lLoginID, QX_VIDEO_LOST_CFG_EX* pCfg, int nChannel, int waittime);
    int GetDevNewConfig_AllBlindALMCfg(long lLoginID, QX_BLIND_CFG_EX* pCfg, int nCount, int waittime);
    int GetDevNewConfig_BlindALMCfg(long lLoginID, QX_BLIND_CFG_EX* pCfg, int nChannel, int waittime);
    int GetDevNewConfig_AllFireALMCfg(long lLoginID, QXDEV_FIRE_ALARM_CFG* pCfg, int nCount, int waittime);
    int GetDevNewConfig_FireALMCfg(long lLoginID, QXDEV_FIRE_ALARM_CFG* pCfg, int nChannel, int waittime);
    // Alarm decoder `nDecoder` (0 to 7).
    int GetDevNewConfig_AlmDecCfg(long lLoginID, int nDecoder, QX_ALARMDEC_CFG* pCfg, int waittime);
    int GetDevNewConfig_PanoramaSwitch(long lLoginID, __ALARM_PANORAMA_SWITCH_CFG* pCfg, int waittime);
    int GetDevNewConfig_LostFocus(long lLoginID, __ALARM_LOST_FOCUS_CFG* pCfg, int waittime);
    int GetDevNewConfig_DiskALMCfg(long lLoginID, QX_DISK_ALARM_CFG_EX* pCfg, int waittime);
    int GetDevNewConfig_NetBrokenALMCfg(long lLoginID, QX_NETBROKEN_ALARM_CFG_EX* pCfg, int waittime);
    int GetDevNewConfig_IPCOllisionDetect(long lLoginID, __ALARM_IP_COLLISION_CFG* pCfg, int waittime);
    int GetDevNewConfig_MACCOllisionDetect(long lLoginID, __ALARM_MAC_COLLISION_CFG* pCfg, int waittime);
    // A device that refuses the ACC block answers 0 with a cleared structure.
    int GetDevNewConfig_AccPowerOffALMCfg(long lLoginID, _QXDEV_ACC_POWEROFF_CFG* pCfg, int waittime);
    int GetDevNewConfig_ExplosionProofALMCfg(long lLoginID, _QXDEV_EXPLOSION_PROOF_CFG* pCfg, int waittime);
    int GetDevNewConfig_RaidEventALMCfg(long lLoginID, _QXDEV_RAID_EVENT_CFG* pCfg, int waittime);
    // One device information query (types 1-34) or capability query (types
    // 1-26): the handler's result, CLIENT_ERR_INVALID_PARAM for an unknown type or a null
    // buffer, CLIENT_ERR_NOT_SUPPORTED for a type whose requests are not built yet.
    int QueryDevInfo(long lLoginID, int nQueryType, void* pInBuf, void* pOutBuf, void* pReserved, int nWaitTime);
    int GetDevCaps(long lLoginID, int nType, void* pInBuf, void* pOutBuf, int nWaitTime);
    // A decoder's video-channel states (information type 19) through the
    // request the decoder family registers (CLIENT_ERR_NOT_SUPPORTED until then); the
    // output is copied back whatever the result.
    // Composite capabilities (capability type 4) through the query the
    // display family registers (CLIENT_ERR_NOT_SUPPORTED until then).
    int GetDevCaps_CompositeCaps(long lLoginID, void* pInBuf, void* pOutBuf, int nWaitTime);
    int QueryDevInfo_GetVideoInfo(long lLoginID, tagNET_IN_GET_VIDEOINFO* pIn, tagNET_OUT_GET_VIDEOINFO* pOut,
                                  int nWaitTime);
    // Snapshot capabilities (type 12) of a `tagNET_IN_SNAP_CFG_CAPS` channel
    // over the text configuration or the legacy state block.
    int GetSnapCaps(long lLoginID, void* pInBuf, void* pOutBuf, int nWaitTime);
    // Encode capabilities (type 2): "encode.getConfigCaps" where the device
    // lists it, else the older text configuration and the DSP state block,
    // each filling the current-version output record.
    int GetDevCaps_EncodeCfgCaps(long lLoginID, void* pInBuf, void* pOutBuf, int nWaitTime);
    int GetDevCaps_EncodeCfgCaps_F5(long lLoginID, void* pInBuf, void* pOutBuf, int nVideoStandard, int nWaitTime);
    int GetDevCaps_EncodeCfgCaps_V2(long lLoginID, void* pInBuf, void* pOutBuf, int nVideoStandard, int nWaitTime);

    // One RAID operation (0 add, 1 remove, 2 member disks, 3 SMART values,
    // 4 modify) on a RaidManager object made for the call: the request's
    // result, or an SDK error code.
    int RaidOperate(long lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);

    // The connection states of an alarm module and of an alarm box's video
    // inputs, and a radiometry camera's thermal Y image into the caller's
    // buffer: the request's result, or an SDK error code.
    // The device's Ethernet interfaces (at most 10) from its legacy network
    // configuration: its result, CLIENT_ERR_INVALID_HANDLE for a login that is not valid.
    int QueryEtherNetInfo(long lLoginID, tagNET_QXDEV_ETHERNET_INFO* pStuEtherNetInfo, int nWaitTime);
    int GetConnetionStatus(long lLoginID, const tagNET_IN_GETCONNECTION_STATUS* pInParam,
                           tagNET_OUT_GETCONNECTION_STATUS* pOutParam, int nWaitTime);
    int GetAlarmBoxVideoConnetionStatus(long lLoginID, const tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS* pInParam,
                                        tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS* pOutParam, int nWaitTime);
    int GetRadiometryYImage(long lLoginID, const tagNET_IN_RADIOMETRY_Y_IMAGE* pInParam,
                            tagNET_OUT_RADIOMETRY_Y_IMAGE* pOutParam, int nWaitTime);
    // A traffic-camera model's configuration: never supported here (CLIENT_ERR_NOT_SUPPORTED).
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
    ConfigExRegistry<TransFileRecord> m_transfers;
    ConfigExRegistry<st_QueryLogByBinary_Info> m_binaryLogQueries;
    ConfigExRegistry<CNetStorageAttachWriteInfo> m_netStorageWriteInfo;
    ConfigExRegistry<CRadiometryAttach> m_radiometry;
    ConfigExRegistry<CSCADAAlarmInfo> m_scadaAlarms;
    ConfigExRegistry<CTransmitInfoDirectly> m_directTransmissions;
    ConfigExRegistry<CAsyncTransmitInfo> m_transmitInfo;
    ConfigExRegistry<CAttachUavFly> m_uavFly;
    ConfigExRegistry<CAttachVideoStatSum> m_videoStatSummary;
    ConfigExRegistry<CAttachConfigChange> m_configChanges;
    ConfigExRegistry<st_QueryLog_Info> m_logSearches;

private:
    // Records `code` as the last error; 0.
    int failWith(int code);
    // "configManager.detach" of one configuration-change subscription.
    void DetachConfigChange(CAttachConfigChange& info);
    // Detaches and releases the subscriptions of the devices `pick` accepts
    // (the video-statistics summaries too when `videoStats`).
    template <class Pick>
    void endSubscriptions(Pick pick, bool videoStats);
    // The stops of an upload (with its new transfer type) and of a download
    // (-1: the local file is closed first).
    int stopTransfer(long handle, int nTransType, bool closeFile);
    long openTransfer(TransFileRecord* record, int kind, void* param, int waittime);
    long startBackupFile(long lLoginID, char* request, fTransFileCallBack cbTransFile, long dwUserData, int waittime);
    long endBackupFile(long lLoginID, long task, int waittime);

    CManager* m_pManager;
    NewConfigTable m_newConfig;
    unsigned int m_nImportAnswerWaitMs = 1000;
    // The login of each running backup-file task, which ends itself without one.
    std::map<long, long> m_backupLogins;
    std::mutex m_backupLock;
};
