// The legacy configuration module: reads and writes a logged-in device's fixed
// binary configuration blocks over the private protocol and answers the older
// device queries (channel names, system information, device clock). It keeps
// no state per device; every call is one transaction on a channel of the
// device connection, waited for on the caller's thread.
#pragma once

#include <functional>
#include <list>
#include <vector>
#include <memory>
#include <string>
#include <mutex>

#include "Platform/osIndependent.h"
#include "manager/ManagerModule.h"

class CManager;
class IREQ;
class afk_device_s;
struct NET_TIME;
struct NET_TIME_EX;
struct QXDEV_TALKFORMAT_LIST;
struct tagNET_DEV_CHN_COUNT_INFO;
struct tagNET_MULTIPLAYBACK_SPLIT_CAP;
struct QX_COMM_STATE;
struct tagQXDEV_NETINTERFACE_INFO;
struct tagNET_CLUSTER_STATE_INFO;
struct tagNET_QUERY_HEAT_MAP;
struct tagNET_SCADA_POINT_LIST_INFO;
struct tagNET_SCADA_INFO;
struct tagNET_SCADA_CAPS;
struct tagNET_SCADA_INFO_BY_ID;
struct tagNET_SCADA_DEVICE_LIST;
struct tagNET_IN_PYRN_LIST_INFO;
struct tagNET_OUT_PYRN_LIST_INFO;
struct tagNET_IN_PYRN_CAPS;
struct tagCFG_PYRN_CAPS;
struct tagNET_IN_REC_MNG_CTRL_ZLW418;
struct tagNET_OUT_REC_MNG_CTRL_ZLW418;
struct tagNET_IN_GET_OPERATOR_NAME;
struct tagNET_OUT_GET_OPERATOR_NAME;
struct tagNET_IN_GET_SELTCHECK_INFO;
struct __NET_SELFCHECK_INFO;
struct tagNET_IN_HADT_STATUS;
struct tagNET_OUT_HADT_STATUS;
struct tagNET_IN_LINK_RECORD_CTRL;
struct tagNET_OUT_LINK_RECORD_CTRL;
struct tagNET_IN_GET_AUTHORITY_INFO_LIST;
struct tagNET_OUT_GET_AUTHORITY_INFO_LIST;
struct tagNET_IN_GET_RINGFILELIST;
struct tagNET_OUT_GET_RINGFILELIST;
struct tagNET_IN_SET_TEMP_SOURCE;
struct tagNET_OUT_SET_TEMP_SOURCE;
struct tagNET_IN_SET_TEMP_SPLIT;
struct tagNET_OUT_SET_TEMP_SPLIT;
struct tagNET_IN_GET_TEMP_SPLIT;
struct tagNET_OUT_GET_TEMP_SPLIT;
struct tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN;
struct tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN;
struct tagNET_IN_GET_MPT_STATUS;
struct tagNET_OUT_GET_MPT_STATUS;
struct tagNET_IN_WRITE_POLICE_ID;
struct tagNET_OUT_WRITE_POLICE_ID;
struct tagNET_IN_MARK_MPT_RECORD_FILE;
struct tagNET_OUT_MARK_MPT_RECORD_FILE;
struct tagNET_IN_REST_WEB_PWD;
struct tagNET_OUT_REST_WEB_PWD;
struct _USER_MANAGE_INFO;
struct tagafk_dev_attribute_s;
struct NET_DEV_WORKSTATE;
struct _USER_MANAGE_INFO_EX;
struct _USER_MANAGE_INFO_NEW;
struct USER_MANAGE_INFO_NEW_BAK;
struct _USER_GROUP_INFO_EX2;
struct USER_GROUP_INFO_EX2_BAK;
struct tagWORKSHEET;
struct QXDEV_RECORD_CFG;
struct QXDEV_TRANSFER_STRATEGY_CFG;
struct QXDEV_DOWNLOAD_STRATEGY_CFG;
struct QX_STORAGE_STATION_CFG;
struct QXDEV_BACKUP_VIDEO_FORMAT;
struct QXDEV_SYSTEM_ATTR_CFG;
struct QX_SYSTEM_ATTR_REPORT;
struct QXDEV_CHANNEL_CFG;
struct __QXDEV_CAMERA_CFG;
struct QXDEV_PREVIEW_CFG;
struct __QXDEV_VIDEOCOVER_CFG;
struct __QXDEV_WATERMAKE_CFG;
struct QX_DVR_VIDEOOSD_CFG;
struct _QX_CHANNEL_OSDSTRING;
struct QXDEV_SNAP_CFG_EX;
struct QXDEV_MAIL_CFG;
struct NET_CFG_EX;
struct CONFIG_ETHERNET;
struct QXDEV_DNS_CFG;
struct QXDEV_NTP_CFG;
struct QXDEV_MULTI_DDNS_CFG;
struct QXDEV_URL_CFG;
struct ALARMCENTER_UP_CFG;
struct QXDEV_SYSLOG_REMOTE_SERVER;
struct QXDEV_REGISTER_SERVER;
struct QXDEV_FTP_PROTO_CFG;
struct QXDEV_SNIFFER_CFG;
struct tagEVENT_HANDLER;
struct QXDEV_ALARM_SCHEDULE;
struct QX_ALARMIN_CFG;
struct QX_MOTION_DETECT_CFG;
struct QX_VIDEO_LOST_CFG;
struct QX_BLIND_CFG;
struct QX_DISK_ALARM_CFG;
struct QX_NETBROKEN_ALARM_CFG;
struct QX_AUDIO_DETECT_CFG;
struct QXDEV_COMM_CFG;
struct QXDEV_COMM_CFG_EX;
struct PTZ_OPT_ATTR;
struct QX_INFRARED_CFG;
struct QXDEV_DST_CFG;
struct QXDEV_AUTOMT_CFG;
struct QXDEV_VIDEO_MATRIX_CFG;
struct QXDEV_WLAN_INFO;
struct QXDEV_WLAN_DEVICE;
struct QXDEV_WLAN_DEVICE_LIST;
struct QXDEV_CDMAGPRS_CFG;
struct tagafx_dev_hardware_ver;
struct QXDEV_TOTAL_NET_STATE;
struct QXDEV_VEHICLE_3GMODULE;
struct tagNET_ROAD_LIST_INFO;
struct tagNET_QUERY_WORK_STATE;
struct tagNET_GET_WIRELESS_DEVICE_STATE;
struct tagNET_GET_REDUNDANCE_POWER_INFO;
struct tagNET_POS_ALL_INFO;

// Clears a read command's output buffer (command 36 keeps the caller's bytes).
void InitConfigOutBuffer(unsigned int command, void* buffer, unsigned int length);

class CDevConfig : public IManagerModule {
public:
    explicit CDevConfig(CManager* manager);
    ~CDevConfig() override;
    CDevConfig(const CDevConfig&) = delete;
    CDevConfig& operator=(const CDevConfig&) = delete;

    int Init() override { return 0; }
    CManager* Manager() const { return m_pManager; }
    // Whether the device is one of this module's manager.
    bool Serves(afk_device_s* device) const;
    // Both end the log streams still open (of all devices, of one device).
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // Reads the block of one configuration type; `channel` is the extra value
    // that travels with the request. A wait time of 0 only sends the request.
    // Types 13 and 14 come back behind a 4-byte sub-index, so a block read
    // here can be written back unchanged.
    int QueryConfig(afk_device_s* device, int type, int channel, char* buffer, int bufferLength, int* returned,
                    int waitTime);
    // Hands one block to the device; the device's acknowledgement is not awaited.
    int SetupConfig(afk_device_s* device, int type, int channel, const char* block, int length);

    // Channel names into fixed slots of 32 bytes (256 when `nameLength` is
    // asked for and the device answers in its long form), NUL-terminated.
    int QueryChannelName(afk_device_s* device, char* buffer, int bufferLength, int* channelCount, int waitTime,
                         int* nameLength = nullptr);
    int QuerySystemInfo(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned, int waitTime,
                        int extra = 0);
    int QueryDeviceTime(afk_device_s* device, NET_TIME* time, int waitTime);
    int QueryDeviceTimeEx(afk_device_s* device, NET_TIME_EX* time, int waitTime);
    // A wait time of 0 or less waits the device's nGetDevInfoTime.
    int SetupDeviceTime(afk_device_s* device, const NET_TIME* time, int waitTime);
    int SetupDeviceTimeEx(afk_device_s* device, const NET_TIME_EX* time, int waitTime);

    // Configuration by command code (below 37; 81 for reading).
    int GetDevConfig(afk_device_s* device, unsigned int command, int channel, void* buffer, unsigned int bufferLength,
                     unsigned int* returned, int waitTime);
    int SetDevConfig(afk_device_s* device, unsigned int command, int channel, const void* buffer,
                     unsigned int bufferLength, int waitTime);

    // Capability answers by ability type: 0 or 1 on success (callers test
    // for a negative result).
    int GetDevFunctionInfo(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                           int waitTime);
    // The mask of the sub-functions a device lists for function `function`.
    void GetFunctionMsk(int function, const char* list, unsigned int* mask, afk_device_s* device, int waitTime);

    // Device state by type (types and records in config/DevStateTypes.h).
    // `remoteChannel` addresses a remote channel for the types that use one.
    int QueryDevState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned, int waitTime,
                      int remoteChannel = 0);
    // Alarm states of one group of 32 inputs or channels (types 62-65, 67)
    // over the legacy state road.
    int QuerryAlarmState(afk_device_s* device, int type, int group, char* buffer, int bufferLength, int* returned,
                         int waitTime);
    // The device's talk formats; the default list when it answers nothing
    // usable. Stores the format mask on the device for the talk module.
    int GetDevTalkFormatList(afk_device_s* device, QXDEV_TALKFORMAT_LIST* list, int waitTime);
    // Video input and output counts: the logic-device manager, else the
    // product definition, else the login data and the TV count.
    int GetChannelCountInfo(afk_device_s* device, tagNET_DEV_CHN_COUNT_INFO& counts, int waitTime);
    // The device's picture-in-picture channels, at most `capacity`: the
    // manager's capability query's result, or its error.
    int GetDevConfig_PicInPicChn(afk_device_s* device, unsigned int* channels, int capacity, int* count,
                                 int waitTime);
    int GetMultiPlaybackSplitCap(afk_device_s* device, tagNET_MULTIPLAYBACK_SPLIT_CAP* caps, int* returned,
                                 int waitTime);
    // "magicBox.getHardwareVersion": the 128-byte version block, copied whole.
    int QueryHardwareVer(afk_device_s* device, tagafx_dev_hardware_ver* version, int waitTime);
    // The network users connected to the device (system information 30).
    int QueryNetUserState(afk_device_s* device, QXDEV_TOTAL_NET_STATE* state, int waitTime);
    // A vehicle recorder's summary into the caller's QXDEV_VEHICLE_INFO of
    // any version (its size, and its first disk's and module's, set).
    int GetVehicleInfo(afk_device_s* device, char* buffer, int bufferLength, int waitTime);
    // The 3G modules into the caller's 10 records: the number filled, or an
    // error; adds the first record's size to *returned for each.
    int GetDevConfig_3GStatInfo(afk_device_s* device, QXDEV_VEHICLE_3GMODULE* modules, int* returned, int waitTime);
    // Typed JSON-RPC state reads into the caller's versioned structure.
    int GetRoadList(afk_device_s* device, tagNET_ROAD_LIST_INFO* list, int waitTime);
    int GetLocalWorkState(afk_device_s* device, tagNET_QUERY_WORK_STATE* state, int waitTime);
    int GetWirelessDeviceState(afk_device_s* device, tagNET_GET_WIRELESS_DEVICE_STATE* state, int waitTime);
    int GetRedundancePowerInfo(afk_device_s* device, tagNET_GET_REDUNDANCE_POWER_INFO* power, int waitTime);
    // Every POS terminal with its event links, at most the caller's capacity and 256.
    int GetAllPos(afk_device_s* device, tagNET_POS_ALL_INFO* info, int waitTime);

    // The device log, block by block to `callback` (last flag 1 on the last
    // block); returns once the request is out.
    using fLogCallback = void (*)(afk_device_s* device, unsigned char* data, unsigned int length, unsigned int value,
                                  unsigned int last, void* user);
    int QueryLogCallback(afk_device_s* device, fLogCallback callback, void* user);
    // The whole device log into `buffer`; `option` 1 asks for the newer protocol.
    int QueryLog(afk_device_s* device, char* buffer, int bufferLength, int* returned, int* option, int waitTime,
                 int logType = 0);
    bool SearchLogProtocol(afk_device_s* device, int waitTime);
    // Record states, one byte per channel; kind 0 main, 1 extra streams.
    int QueryRecordState(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime, int kind);
    int SetupRecordState(afk_device_s* device, const char* states, int length, int kind);
    // Serial-port protocol lists: kind 0, 1 (behind the device's 4-byte count) or 2.
    int QueryComProtocol(afk_device_s* device, int kind, char* buffer, int bufferLength, int* returned, int waitTime,
                         int extra = 0);
    // Test functions 1-4 (3 and 4 need `argument`); the whole reply packet.
    int QueryTestFunInfo(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                         void* argument, int waitTime);

    // Users, groups and rights (config/UserManageInfo.h), over the device's
    // user channel. QueryUserInfoNew serves the shorter layout when the size
    // field is below the size of _USER_MANAGE_INFO_NEW.
    int QueryUserInfo(afk_device_s* device, _USER_MANAGE_INFO* info, int waitTime);
    int QueryUserInfoEx(afk_device_s* device, _USER_MANAGE_INFO_EX* info, int waitTime);
    int QueryUserInfoNew(afk_device_s* device, _USER_MANAGE_INFO_NEW* info, int waitTime);
    // Types 0-2 add, delete, modify a group; 3-5 the same for a user; 6
    // changes a password; OperateUserInfoEx also takes 7-9 for extended
    // groups. `generation` 0 the 16-character records, 1 the current ones.
    int OperateUserInfo(afk_device_s* device, int type, void* operation, void* previous, int waitTime);
    int OperateUserInfoEx(afk_device_s* device, int type, void* operation, void* previous, int waitTime,
                          int generation);
    // The parsed groups into the main group list and the caller's extended groups.
    int SetGroupListInfo(_USER_MANAGE_INFO_NEW* info, _USER_GROUP_INFO_EX2* groups);
    int SetGroupListInfo(USER_MANAGE_INFO_NEW_BAK* info, USER_GROUP_INFO_EX2_BAK* groups);

    // Alarm inputs, outputs and trigger modes by I/O type (config/IOControlTypes.h).
    // A read without an array only asks: it returns the device's trigger-mode
    // flag (types 1, 2). Writes do not wait for the device's acknowledgement.
    int QueryIOControlState(afk_device_s* device, int type, void* states, int size, int* count, int waitTime);
    int IOControl(afk_device_s* device, int type, const void* states, int size, int waitTime);
    // The attribute record, read from the device once and then kept on it.
    int QueryAttribute(afk_device_s* device, tagafk_dev_attribute_s& attribute, int waitTime);
    int GetDEVWorkState(afk_device_s* device, NET_DEV_WORKSTATE* state, int waitTime);

    // The system attributes from the device's several answers; only the
    // general block's settings are written (read, changed, written back).
    int GetDevConfig_DevCfg(afk_device_s* device, QXDEV_SYSTEM_ATTR_CFG& config, int waitTime);
    int SetDevConfig_DevCfg(afk_device_s* device, const QXDEV_SYSTEM_ATTR_CFG* config, int waitTime);
    // One channel's configuration (0..15), the first `count` channels' (at
    // most 16), or written for one channel or all (-1): CLIENT_ERR_CHANNEL_CONFIG_FAILED when a
    // step failed.
    int GetDevConfig_ChnCfg(afk_device_s* device, QXDEV_CHANNEL_CFG& config, int channel, int waitTime);
    int GetDevConfig_AllChnCfg(afk_device_s* device, QXDEV_CHANNEL_CFG* configs, int count, int waitTime);
    int SetDevConfig_ChnCfg(afk_device_s* device, const QXDEV_CHANNEL_CFG* configs, int channel, int waitTime);
    // Writes the channel names, one slot of `slotSize` bytes (32 for 0) a
    // channel: a "&&"-joined text where the device takes long names, else
    // 16 slots of 32 bytes. The write is not awaited.
    int SetupChannelName(afk_device_s* device, const char* names, int namesSize, int refresh, int slotSize);
    // Camera options of one channel, the first `count`, or written for one or all (-1).
    int GetDevConfig_ChnCmrCfg(afk_device_s* device, __QXDEV_CAMERA_CFG& config, int channel, int waitTime);
    int GetDevConfig_AllChnCmrCfg(afk_device_s* device, __QXDEV_CAMERA_CFG* configs, int count, int waitTime);
    int SetDevConfig_ChnCmrCfg(afk_device_s* device, const __QXDEV_CAMERA_CFG* configs, int channel, int waitTime);
    int GetDevConfig_PreviewCfg(afk_device_s* device, QXDEV_PREVIEW_CFG& config, int waitTime);
    int SetDevConfig_PreviewCfg(afk_device_s* device, const QXDEV_PREVIEW_CFG* config);
    // Platform access by protocol 4, 10, 11 or 51 (its buffer: 504, 152,
    // 724 or 256 bytes); the third argument is not used.
    int GetDevConfig_InterVedioCfg(afk_device_s* device, char* buffer, int unused, int protocol, int waitTime);
    int SetDevConfig_InterVedioCfg(afk_device_s* device, const char* buffer, int unused, int protocol, int waitTime);
    // Privacy covers of one channel or the first `count`; the write sends one channel's.
    int GetDevConfig_ChnCoverCfg(afk_device_s* device, __QXDEV_VIDEOCOVER_CFG& config, int channel, int waitTime);
    int GetDevConfig_AllChnCoverCfg(afk_device_s* device, __QXDEV_VIDEOCOVER_CFG* configs, int count, int waitTime);
    int SetDevConfig_ChnCoverCfg(afk_device_s* device, const __QXDEV_VIDEOCOVER_CFG* config, int channel,
                                 int waitTime);
    // Watermarks, for devices that report them (system information 17).
    int GetDevConfig_WaterMakeCfg(afk_device_s* device, __QXDEV_WATERMAKE_CFG* config, int channel, int waitTime);
    int GetDevConfig_AllWaterMakeCfg(afk_device_s* device, __QXDEV_WATERMAKE_CFG* configs, int count, int waitTime);
    int SetDevConfig_WaterMakeCfg(afk_device_s* device, const __QXDEV_WATERMAKE_CFG* config, int channel);
    int SetDevConfig_AllWaterMakeCfg(afk_device_s* device, const __QXDEV_WATERMAKE_CFG* configs, int count);
    // Custom titles of one channel, the first `count`, or written for one or all (-1).
    int GetDevConfig_VideoOSDCfg(afk_device_s* device, QX_DVR_VIDEOOSD_CFG& config, int channel, int waitTime);
    int GetDevConfig_AllVideoOSDCfg(afk_device_s* device, QX_DVR_VIDEOOSD_CFG* configs, int count, int waitTime);
    int SetDevConfig_VideoOSDCfg(afk_device_s* device, const QX_DVR_VIDEOOSD_CFG* configs, int channel,
                                 int waitTime);
    // A channel's six OSD lines (channel 0..31, `size` 148), one packet a line; not awaited.
    int SetupChannelOsdString(afk_device_s* device, int channel, const _QX_CHANNEL_OSDSTRING* osd, int size);
    // Snapshot settings of `count` channels (at least the device's, four
    // fewer on devices of type 28).
    int GetDevConfig_SnapCfg(afk_device_s* device, QXDEV_SNAP_CFG_EX* configs, int count, int waitTime);
    int SetDevConfig_SnapCfg(afk_device_s* device, const QXDEV_SNAP_CFG_EX* configs, int count, int waitTime);
    // The mail settings over the device's mail text; the write changes the
    // settings in the device's current text and refuses one that would not fit.
    int GetDevConfig_MailCfg(afk_device_s* device, QXDEV_MAIL_CFG* config, int waitTime);
    int SetDevConfig_MailCfg(afk_device_s* device, const QXDEV_MAIL_CFG* config, int waitTime);
    // The basic network settings over the 88-byte block, the interface lists,
    // the PPPoE and DDNS texts and the older mail text. `count` is the
    // interface count to start from; the writer's `countMode` 1 writes one
    // interface. The writer answers CLIENT_ERR_CONFIG_PART_NOT_WRITTEN when any part failed.
    int GetDevConfig_NetCfg(afk_device_s* device, NET_CFG_EX* config, int count, int waitTime);
    int SetDevConfig_NetCfg(afk_device_s* device, const NET_CFG_EX* config, int countMode, int waitTime);
    // The name, ports and interfaces only; nothing is cached on the device.
    int QueryEtherNetInfo(afk_device_s* device, NET_CFG_EX* config, int count, int waitTime);
    // Ten interface records and their count (in: the count to keep without a list).
    int GetDevConfig_EthernetCfg(afk_device_s* device, CONFIG_ETHERNET* records, int* count, int waitTime);
    int SetDevConfig_EthernetCfg(afk_device_s* device, const CONFIG_ETHERNET* records, int count, int waitTime);
    // -1 for devices without the DHCP function.
    int GetDevConfig_EtherDHCPCfg(afk_device_s* device, CONFIG_ETHERNET* records, int waitTime);
    int SetDevConfig_EtherDHCPCfg(afk_device_s* device, const CONFIG_ETHERNET* records, int count, int waitTime);
    int GetDevConfig_DNSCfg(afk_device_s* device, QXDEV_DNS_CFG* config, int waitTime);
    int SetDevConfig_DNSCfg(afk_device_s* device, const QXDEV_DNS_CFG* config, int waitTime);
    // NTP in the form the device's function list names (CLIENT_ERR_NOT_OFFERED without one).
    int GetDevConfig_NTPCfg(afk_device_s* device, QXDEV_NTP_CFG* config, int waitTime);
    int SetDevConfig_NTPCfg(afk_device_s* device, const QXDEV_NTP_CFG* config, int waitTime);
    // The DDNS servers; the writer sends the optional item fields only to
    // devices whose text had them.
    int GetDevConfig_MultiDdnsCfg(afk_device_s* device, QXDEV_MULTI_DDNS_CFG* config, int waitTime);
    int SetDevConfig_MultiDdnsCfg(afk_device_s* device, const QXDEV_MULTI_DDNS_CFG* config, int waitTime);
    int GetDevConfig_UrlCfg(afk_device_s* device, QXDEV_URL_CFG* config, int waitTime);
    int SetDevConfig_UrlCfg(afk_device_s* device, const QXDEV_URL_CFG* config, int waitTime);
    // The alarm host of the basic block and the report schedule (best effort).
    int GetDevConfig_AlarmCenterCfg(afk_device_s* device, ALARMCENTER_UP_CFG* config, int waitTime);
    int SetDevConfig_AlarmCenterCfg(afk_device_s* device, const ALARMCENTER_UP_CFG* config, int waitTime);
    int GetDevConfig_SyslogCfg(afk_device_s* device, QXDEV_SYSLOG_REMOTE_SERVER* config, int waitTime);
    int SetDevConfig_SyslogCfg(afk_device_s* device, const QXDEV_SYSLOG_REMOTE_SERVER* config, int waitTime);
    // Registration servers, for devices with the auto-register function; the
    // writer sends as many servers as the device keeps.
    int GetDevConfig_AutoRegisterCfg(afk_device_s* device, QXDEV_REGISTER_SERVER* config, int waitTime);
    int SetDevConfig_AutoRegisterCfg(afk_device_s* device, const QXDEV_REGISTER_SERVER* config, int waitTime);
    // The upload settings; the writer keeps the device's other bytes and pauses after.
    int GetDevConfig_FtpCfg(afk_device_s* device, QXDEV_FTP_PROTO_CFG* config, int waitTime);
    int SetDevConfig_FtpCfg(afk_device_s* device, const QXDEV_FTP_PROTO_CFG* config, int waitTime);
    // The sniffer settings, for devices with either sniffer function.
    int GetDevConfig_SnifferCfg(afk_device_s* device, QXDEV_SNIFFER_CFG* config, int waitTime);
    int SetDevConfig_SnifferCfg(afk_device_s* device, const QXDEV_SNIFFER_CFG* config, int waitTime);
    // Wireless LAN, the networks the device sees and the one to join, for
    // devices that report wireless support.
    int GetDevConfig_WLANCfg(afk_device_s* device, QXDEV_WLAN_INFO* config, int waitTime);
    int SetDevConfig_WLANCfg(afk_device_s* device, const QXDEV_WLAN_INFO* config, int waitTime);
    int GetDevConfig_WLANDevCfg(afk_device_s* device, QXDEV_WLAN_DEVICE_LIST* list, int waitTime);
    int SetDevConfig_WLANDevCfg(afk_device_s* device, const QXDEV_WLAN_DEVICE* network, int waitTime);
    // Mobile data settings of interface `index`, for devices with mobile interfaces.
    int GetDevConfig_GPRSCDMACfg(afk_device_s* device, QXDEV_CDMAGPRS_CFG* config, int index, int waitTime);
    int SetDevConfig_GPRSCDMACfg(afk_device_s* device, const QXDEV_CDMAGPRS_CFG* config, int index, int waitTime);
    // Alarm actions: the mask of every action for the newer blocks' types
    // (250-259, 264-270; other types leave it), the handler's enables ORed
    // into the flags, and the enables set from the flags.
    static void GetAlmActionMsk(int type, unsigned int* mask);
    static void GetAlmActionFlag(const tagEVENT_HANDLER& handler, unsigned int* flags);
    static void SetAlmActionFlag(tagEVENT_HANDLER* handler, unsigned int flags);
    // The alarm schedule over the older protocol's two blocks (version below
    // 3) or the newer per-kind blocks, as far as the user's rights reach.
    // The older write tries every step and answers CLIENT_ERR_ALARM_SCHEDULE_PART_FAILED when one failed.
    int GetDevConfig_AlmCfg(afk_device_s* device, QXDEV_ALARM_SCHEDULE& schedule, int waitTime);
    int SetDevConfig_AlmCfg(afk_device_s* device, const QXDEV_ALARM_SCHEDULE* schedule, int waitTime);
    int GetDevConfig_AlmCfgNew(afk_device_s* device, QXDEV_ALARM_SCHEDULE& schedule, int waitTime);
    int SetDevConfig_AlmCfgNew(afk_device_s* device, const QXDEV_ALARM_SCHEDULE& schedule, int waitTime);
    // The alarm kinds of the newer protocol, sixteen entries each where the
    // kind has entries; writes rebuild the entries from zero.
    int GetDevConfig_AlmCfgLocalAlarm(afk_device_s* device, QX_ALARMIN_CFG* inputs, int waitTime);
    int SetDevConfig_AlmCfgLocalAlarm(afk_device_s* device, const QX_ALARMIN_CFG* inputs, int waitTime);
    int GetDevConfig_AlmCfgNetAlarm(afk_device_s* device, QX_ALARMIN_CFG* inputs, int waitTime);
    int SetDevConfig_AlmCfgNetAlarm(afk_device_s* device, const QX_ALARMIN_CFG* inputs, int waitTime);
    int GetDevConfig_AlmCfgMotion(afk_device_s* device, QX_MOTION_DETECT_CFG* motions, int waitTime);
    int SetDevConfig_AlmCfgMotion(afk_device_s* device, const QX_MOTION_DETECT_CFG* motions, int waitTime);
    int GetDevConfig_AlmCfgLoss(afk_device_s* device, QX_VIDEO_LOST_CFG* losses, int waitTime);
    int SetDevConfig_AlmCfgLoss(afk_device_s* device, const QX_VIDEO_LOST_CFG* losses, int waitTime);
    int GetDevConfig_AlmCfgBlind(afk_device_s* device, QX_BLIND_CFG* blinds, int waitTime);
    int SetDevConfig_AlmCfgBlind(afk_device_s* device, const QX_BLIND_CFG* blinds, int waitTime);
    int GetDevConfig_AlmCfgDisk(afk_device_s* device, QX_DISK_ALARM_CFG* disks, int waitTime);
    int SetDevConfig_AlmCfgDisk(afk_device_s* device, const QX_DISK_ALARM_CFG* disks, int waitTime);
    int GetDevConfig_AlmCfgNetBroken(afk_device_s* device, QX_NETBROKEN_ALARM_CFG* broken, int waitTime);
    int SetDevConfig_AlmCfgNetBroken(afk_device_s* device, const QX_NETBROKEN_ALARM_CFG* broken, int waitTime);
    // Audio detection, for devices whose function list names it.
    int GetDevConfig_AudioDetectCfg(afk_device_s* device, QX_AUDIO_DETECT_CFG* audio, int waitTime);
    int SetDevConfig_AudioDetectCfg(afk_device_s* device, const QX_AUDIO_DETECT_CFG* audio, int waitTime);
    // The decoder ports and one RS-232 port (the extended form: up to 16
    // RS-232 ports), as far as the user's rights reach. The write answers
    // CLIENT_ERR_SERIAL_CONFIG_PART_FAILED when one part failed.
    int GetDevConfig_ComCfg(afk_device_s* device, QXDEV_COMM_CFG& config, int waitTime);
    int SetDevConfig_ComCfg(afk_device_s* device, const QXDEV_COMM_CFG* config, int waitTime);
    int GetDevConfig_ComCfg_EX(afk_device_s* device, QXDEV_COMM_CFG_EX& config, int waitTime);
    int SetDevConfig_ComCfg_EX(afk_device_s* device, const QXDEV_COMM_CFG_EX* config, int waitTime);
    // One PTZ protocol's attributes: 0, or CLIENT_ERR_BAD_REPLY when none came.
    int GetDevConfig_PtzCfg(afk_device_s* device, PTZ_OPT_ATTR* attributes, int protocol, int waitTime);
    // The wireless alarm inputs with their name lists and schedules.
    int GetDevConfig_InfraredCfg(afk_device_s* device, QX_INFRARED_CFG* config, int waitTime);
    int SetDevConfig_InfraredCfg(afk_device_s* device, const QX_INFRARED_CFG* config, int waitTime);
    // Daylight saving, device time, automatic maintenance and the video matrix.
    int GetDevConfig_DSTCfg(afk_device_s* device, QXDEV_DST_CFG* config, int waitTime);
    int SetDevConfig_DSTCfg(afk_device_s* device, const QXDEV_DST_CFG* config, int waitTime);
    int GetDevConfig_Devtime(afk_device_s* device, NET_TIME& time, int waitTime);
    int SetDevConfig_Devtime(afk_device_s* device, const NET_TIME* time, int waitTime);
    int GetDevConfig_AutoMtCfg(afk_device_s* device, QXDEV_AUTOMT_CFG& config, int waitTime);
    int SetDevConfig_AutoMtCfg(afk_device_s* device, const QXDEV_AUTOMT_CFG* config, int waitTime);
    int GetDevConfig_VdMtrxCfg(afk_device_s* device, QXDEV_VIDEO_MATRIX_CFG* config, int waitTime);
    int SetDevConfig_VdMtrxCfg(afk_device_s* device, const QXDEV_VIDEO_MATRIX_CFG* config, int waitTime);
    // Weekly schedules by kind (_config_wsheet_typt_t): per-channel kinds
    // read `count` sheets (at most 32) from sheet 1 on, single kinds one,
    // the decoder-alarm kind the one at `index`. Writes pause after each
    // sheet and answer 0 or -1.
    int GetDevConfig_WorkSheet(afk_device_s* device, int type, tagWORKSHEET* sheets, int waitTime, int count,
                               int index);
    int SetDevConfig_WorkSheet(afk_device_s* device, int type, const tagWORKSHEET* sheets, int unused, int count,
                               int index);
    // Record configuration: the older block (protocol version below 3) or
    // the options block with the record work sheets. Channel -1 writes all.
    int GetDevConfig_RecCfg(afk_device_s* device, QXDEV_RECORD_CFG& config, int channel, int waitTime);
    int GetDevConfig_AllRecCfg(afk_device_s* device, QXDEV_RECORD_CFG* configs, int count, int waitTime);
    int SetDevConfig_RecCfg(afk_device_s* device, const QXDEV_RECORD_CFG* configs, int channel, int waitTime);
    int GetDevConfig_RecCfgNew(afk_device_s* device, QXDEV_RECORD_CFG& config, int channel, int waitTime);
    int GetDevConfig_AllRecCfgNew(afk_device_s* device, QXDEV_RECORD_CFG* configs, int count, int waitTime);
    int SetDevConfig_RecCfgNew(afk_device_s* device, const QXDEV_RECORD_CFG* configs, int channel, int waitTime);
    int GetDevConfig_TransStrategyCfg(afk_device_s* device, QXDEV_TRANSFER_STRATEGY_CFG* config, int waitTime);
    int SetDevConfig_TransStrategyCfg(afk_device_s* device, const QXDEV_TRANSFER_STRATEGY_CFG* config);
    int GetDevConfig_DownloadStrategyCfg(afk_device_s* device, QXDEV_DOWNLOAD_STRATEGY_CFG* config, int waitTime);
    int SetDevConfig_DownloadStrategyCfg(afk_device_s* device, const QXDEV_DOWNLOAD_STRATEGY_CFG* config);
    // Storage stations, for devices whose function block lists storage positions.
    int GetDevConfig_StorageStateCfg(afk_device_s* device, QX_STORAGE_STATION_CFG* config, int channel, int waitTime);
    int GetDevConfig_AllStorageStateCfg(afk_device_s* device, QX_STORAGE_STATION_CFG* configs, int count,
                                        int waitTime);
    int SetDevConfig_StorageStateCfg(afk_device_s* device, const QX_STORAGE_STATION_CFG* configs, int channel,
                                     int waitTime);
    int GetDevConfig_BackupVideoFormat(afk_device_s* device, QXDEV_BACKUP_VIDEO_FORMAT* format, int waitTime);
    int SetDevConfig_BackupVideoFormat(afk_device_s* device, const QXDEV_BACKUP_VIDEO_FORMAT* format, int waitTime);

    // One platform block by command and sub-command. A reply larger than
    // the buffer is not copied: CLIENT_ERR_NO_RESULT with the room needed in `returned`.
    int GetPlatFormInfo(afk_device_s* device, unsigned int command, int subCommand, int unused, void* buffer,
                        unsigned int bufferSize, unsigned int* returned, int waitTime);
    // Hands the block to the device; its acknowledgement is not awaited.
    int SetPlatFormInfo(afk_device_s* device, unsigned int command, int subCommand, int unused, const void* buffer,
                        unsigned int bufferSize, int waitTime);
    // Whether a transparent serial port is open, and its line settings.
    int QueryTransComParams(afk_device_s* device, int portType, QX_COMM_STATE* state, int waitTime);

    // Single JSON-RPC operations (structures in rpc/LegacyOperationTypes.h):
    // one request on a service object, the caller's output filled as far as
    // both size fields reach. The self-check query and the two split-mode
    // requests answer CLIENT_ERR_NOT_SUPPORTED after their checks until the families above
    // this module register the reader and the mode names they need.
    int GetPYRNInfo(afk_device_s* device, const tagNET_IN_PYRN_LIST_INFO* in, tagNET_OUT_PYRN_LIST_INFO* out,
                    int waitTime);
    int GetPYRNCaps(afk_device_s* device, const tagNET_IN_PYRN_CAPS* in, tagCFG_PYRN_CAPS* out, int waitTime);
    // Action 0 "startChannelEx", 1 "stopChannel" on a "recordManager" instance.
    int RecMngCtrlZlw418(afk_device_s* device, const tagNET_IN_REC_MNG_CTRL_ZLW418* in,
                         tagNET_OUT_REC_MNG_CTRL_ZLW418* out, int waitTime);
    int GetOperatorName(afk_device_s* device, const tagNET_IN_GET_OPERATOR_NAME* in, tagNET_OUT_GET_OPERATOR_NAME* out,
                        int waitTime);
    int GetSelfCheckInfo(afk_device_s* device, const tagNET_IN_GET_SELTCHECK_INFO* in, __NET_SELFCHECK_INFO* out,
                         int waitTime);
    // A wait of 0 or less waits the SDK's nGetDevInfoTime.
    int GetHADTStatus(afk_device_s* device, const tagNET_IN_HADT_STATUS* in, tagNET_OUT_HADT_STATUS* out,
                      int waitTime);
    int StartLinkRecord(afk_device_s* device, const tagNET_IN_LINK_RECORD_CTRL* in, tagNET_OUT_LINK_RECORD_CTRL* out,
                        int waitTime);
    int GetAuthClassifyList(afk_device_s* device, const tagNET_IN_GET_AUTHORITY_INFO_LIST* in,
                            tagNET_OUT_GET_AUTHORITY_INFO_LIST* out, int waitTime);
    int GetRingFileList(afk_device_s* device, tagNET_IN_GET_RINGFILELIST* in, tagNET_OUT_GET_RINGFILELIST* out,
                        int waitTime);
    int SetTempSource(afk_device_s* device, const tagNET_IN_SET_TEMP_SOURCE* in, tagNET_OUT_SET_TEMP_SOURCE* out,
                      int waitTime);
    int SetTempSplit(afk_device_s* device, const tagNET_IN_SET_TEMP_SPLIT* in, tagNET_OUT_SET_TEMP_SPLIT* out,
                     int waitTime);
    int GetTempSplit(afk_device_s* device, const tagNET_IN_GET_TEMP_SPLIT* in, tagNET_OUT_GET_TEMP_SPLIT* out,
                     int waitTime);
    int SetSpaceLightPlan(afk_device_s* device, const tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN* in,
                          tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN* out, int waitTime);
    int GetMPTStatus(afk_device_s* device, const tagNET_IN_GET_MPT_STATUS* in, tagNET_OUT_GET_MPT_STATUS* out,
                     int waitTime);
    int WritePoliceID(afk_device_s* device, const tagNET_IN_WRITE_POLICE_ID* in, tagNET_OUT_WRITE_POLICE_ID* out,
                      int waitTime);
    int MarkMPTRecordFile(afk_device_s* device, const tagNET_IN_MARK_MPT_RECORD_FILE* in,
                          tagNET_OUT_MARK_MPT_RECORD_FILE* out, int waitTime);
    // The login's password proves authority; it and the new password travel
    // only enciphered, and no copy outlives the call. The output is not touched.
    int ResetWebPwd(afk_device_s* device, const tagNET_IN_REST_WEB_PWD* in, tagNET_OUT_REST_WEB_PWD* out,
                    int waitTime);

    // The device's network interfaces into the caller's 64 records (stepped
    // by the first record's size); `returned` (may be null) gets that size
    // times the interfaces read. A wait of 0 or less waits the device's time.
    int QueryDevState_NetInterface(afk_device_s* device, tagQXDEV_NETINTERFACE_INFO* records, int* returned,
                                   int waitTime);
    // Event data of type 59: a 12-byte record (its size, the item wanted, the
    // state read); the transmit's result.
    int GetEventData(afk_device_s* device, int eventType, char* inBuffer, unsigned int inSize, unsigned int waitTime);
    // The reply's "params"."data"."State" into the record; false when the
    // reply is not a successful one with data.
    bool ParseEventData(int eventType, char* inBuffer, unsigned int unused, const char* replyText);

    // A cluster's state on a "cluster" object made for the call.
    int ClusterGetState(afk_device_s* device, tagNET_CLUSTER_STATE_INFO* state, int waitTime);
    // A heat-map picture on a "HeatMap" object: its bytes land in the
    // caller's buffer with their count.
    int GetHeatMap(afk_device_s* device, tagNET_QUERY_HEAT_MAP* query, int waitTime);
    // SCADA point lists, information, capabilities, points by id and the
    // device list (structures in rpc/ScadaTypes.h where they hold arrays).
    int GetSCADADevPointList(afk_device_s* device, tagNET_SCADA_POINT_LIST_INFO* info, int waitTime);
    int GetSCADADevInfo(afk_device_s* device, tagNET_SCADA_INFO* info, int waitTime);
    int GetSCADADevCaps(afk_device_s* device, tagNET_SCADA_CAPS* caps, int waitTime);
    int GetSCADADevInfoByID(afk_device_s* device, tagNET_SCADA_INFO_BY_ID* info, int waitTime);
    int GetSCADADeviceList(afk_device_s* device, tagNET_SCADA_DEVICE_LIST* list, int waitTime);

    struct LogStream;

private:
    // One PYRN request: the input copied to the current size, sent on the
    // device's JSON-RPC channel, the reply copied back as far as both sizes reach.
    template <class Request, class In, class Out>
    int pyrnRequest(afk_device_s* device, const In* in, Out* out, int waitTime);
    // 0 when the 32-bit mask at `offset` of the function block is set, else CLIENT_ERR_NOT_OFFERED.
    int functionOffered(afk_device_s* device, int offset, int waitTime);
    int readMailText(afk_device_s* device, std::string& text, int waitTime);
    // Whether the function block lists the multi-network, default-interface
    // and DHCP functions (all false, and the failure, when it was not read).
    int networkFunctions(afk_device_s* device, bool& multiNet, bool& defaultQuery, bool& dhcp, int waitTime);
    // The attribute query's result; `listed` when it says the device lists its interfaces.
    int interfaceListAttribute(afk_device_s* device, bool& listed, int waitTime);
    int readNetBasics(afk_device_s* device, NET_CFG_EX* config, int count, unsigned char* block,
                      CONFIG_ETHERNET* records, int waitTime);
    // 0 once written (and paused after), 1 when the length or the write failed.
    int writeNetText(afk_device_s* device, int type, const char* text, int length);
    // The NTP form (1 binary, 2 text) of the device's function list, or an error.
    int ntpForm(afk_device_s* device, int waitTime);
    bool autoRegisterOffered(afk_device_s* device, int waitTime);
    int readFtpBlock(afk_device_s* device, unsigned char* block, int waitTime);
    int snifferOffered(afk_device_s* device, int waitTime);
    int netRow(afk_device_s* device, void* buffer, unsigned int length, unsigned int* returned, bool write,
               int waitTime);
    int mobileRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                  bool write, int waitTime);
    int coverBlocksSupported(afk_device_s* device, int waitTime);
    int watermarksOffered(afk_device_s* device, int waitTime);
    int readWatermarks(afk_device_s* device, int first, int count, __QXDEV_WATERMAKE_CFG* configs, int waitTime);
    // The title block's record count, or an error.
    int readTitles(afk_device_s* device, int records, std::vector<unsigned char>& block, int waitTime);
    int snapshotChannels(afk_device_s* device);
    int watermarkChannels(afk_device_s* device);
    // Checks the count, makes both work buffers and reads the options block.
    int snapshotBlocks(afk_device_s* device, int count, int rows, std::vector<unsigned char>& options,
                       std::vector<unsigned char>& encode, int waitTime);
    int snapshotRow(afk_device_s* device, void* buffer, unsigned int length, unsigned int* returned, bool write,
                    int waitTime);
    int getCoverRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                    int waitTime);
    int setCoverRow(afk_device_s* device, int channel, const void* buffer, unsigned int length, int waitTime);
    int getWatermarkRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                        int waitTime);
    int setWatermarkRow(afk_device_s* device, int channel, const void* buffer, unsigned int length);
    int getTitlesRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                     int waitTime);
    int setTitlesRow(afk_device_s* device, int channel, const void* buffer, unsigned int length, int waitTime);
    // The camera block's record count, or an error.
    int readCameraBlock(afk_device_s* device, std::vector<unsigned char>& block, int waitTime);
    int readPlatformBlock(afk_device_s* device, int protocol, std::vector<unsigned char>& block, int waitTime);
    int getCameraRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                     int waitTime);
    int setCameraRow(afk_device_s* device, int channel, const void* buffer, unsigned int length, int waitTime);
    int platformRow(afk_device_s* device, int protocol, void* buffer, unsigned int length, unsigned int* returned,
                    bool write, int waitTime);
    bool separateExtraModes(afk_device_s* device, int waitTime);
    // The block's length or the transaction's error; the buffer is cleared first.
    int readChannelBlock(afk_device_s* device, int type, int extra, std::vector<char>& work, int waitTime);
    // 0 once written (and paused after), 1 when the write failed.
    int writeChannelBlock(afk_device_s* device, int type, const std::vector<char>& work, int length);
    int getChannelRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                      int waitTime);
    int setChannelRow(afk_device_s* device, int channel, const void* buffer, unsigned int length, int waitTime);
    int readEncodeCaps(afk_device_s* device, QX_SYSTEM_ATTR_REPORT& report, int waitTime);
    int readOldRecords(afk_device_s* device, unsigned char* block, int waitTime);
    int readStations(afk_device_s* device, std::vector<char>& block, int channels, int waitTime);
    // The rows of the read and write dispatchers past their common checks.
    int getRecordRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                     int waitTime);
    int setRecordRow(afk_device_s* device, int channel, const void* buffer, unsigned int length, int waitTime);
    int getStationRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                      int waitTime);
    int setStationRow(afk_device_s* device, int channel, const void* buffer, unsigned int length, int waitTime);
    bool TriggerModesOffered(afk_device_s* device, int waitTime);
    // Device states 59, 69 and those on objects made for the query.
    int queryEventDataState(afk_device_s* device, char* buffer, int length, int* returned, int waitTime);
    int queryNetInterfaceState(afk_device_s* device, char* buffer, int length, int* returned, int waitTime);
    int checkScadaCombined(const void* structure, const char* method, afk_device_s* device, int waitTime);
    int queryObjectState(afk_device_s* device, int type, char* buffer, int length, int waitTime);
    // The legacy state road: a state request on a search channel, the reply
    // converted by type. `argument` goes out where the type takes one from
    // the call; `channelField` addresses a group or a remote channel.
    int runStateRoad(afk_device_s* device, int type, int argument, int channelField, char* buffer, int bufferLength,
                     int* returned, int waitTime, int& result);
    int queryLegacyState(afk_device_s* device, int type, int argument, int channelField, char* buffer,
                         int bufferLength, int* returned, int waitTime);
    int queryAlarmGroups(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned, int waitTime);
    // A state's JSON-RPC request, on an instance of `objectName` when one is
    // named: kStateNotOffered when the device does not list its method.
    static const int kStateNotOffered = 1;
    int stateOverJson(afk_device_s* device, IREQ& request, const char* objectName, int waitTime);
    int queryRecordingState(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime);
    // Type 86: every channel's stream states.
    int queryStreamRecordStates(afk_device_s* device, char* buffer, int length, int* returned, int waitTime);
    // Type 83: a channel's stream URLs, read by the status family.
    int queryStreamUrls(afk_device_s* device, char* buffer, int length, int* returned, int waitTime);
    // One 32-bit overall state (recording or encoding) read by `read`.
    int queryWholeState(afk_device_s* device, char* buffer, int length, int* returned, int waitTime,
                        int (*read)(const std::function<int(IREQ&, const char*)>& send, int& state));
    // The storage family's state requests go out through stateOverJson.
    std::function<int(IREQ&, const char*)> stateSender(afk_device_s* device, int waitTime);
    int queryMobileNetwork(afk_device_s* device, char* buffer, int bufferLength, int* returned, int saved,
                           int waitTime);
    int queryRemoteLink(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime);
    int queryPtzLocation(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime,
                         int remoteChannel);
    // The disk, storage and burner types; the device information and
    // capability types; the text-protocol and test-function types.
    int queryStorageState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned, int waitTime);
    int queryDiskState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned, int waitTime);
    int queryInfoState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned, int waitTime);
    int queryVideoStandards(afk_device_s* device, int type, char* buffer, int waitTime);
    int queryTextState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned, int waitTime);
    // The state types another function answers whole (CLIENT_ERR_NOT_SUPPORTED for a type it does not know).
    int queryDelegatedState(afk_device_s* device, int type, char* buffer, int length, int* returned, int waitTime,
                            int remoteChannel);
    // Type 80: the device's cached counts, else the alarm module's, cached once they came.
    int queryAlarmChannelCount(afk_device_s* device, char* buffer, int length, int* returned, int waitTime);
    int queryPresetList(afk_device_s* device, char* buffer, int length, int remoteChannel);
    // Types 81 and 94: the remote channel's PTZ view range and zoom value.
    int queryPtzViewRange(afk_device_s* device, char* buffer, int* returned, int waitTime, int remoteChannel);
    int queryPtzZoomValue(afk_device_s* device, char* buffer, int waitTime, int remoteChannel);
    int setupTime(afk_device_s* device, const NET_TIME& time, int millisecondWord, int waitTime);

    // Log streams end inside their own reply callback, where their channel
    // cannot be closed (the channel holds its lock around the callback): the
    // finished ones are closed and freed at the next log query, when their
    // device goes, or when the module stops.
    void reapLogStreams(afk_device_s* device, bool finishedOnly);
    int functionBlock(afk_device_s* device, char* buffer, int* returned, int waitTime);
    int resolutionBlock(afk_device_s* device, char* buffer, int* returned, int waitTime);
    int intelliTrackerAnswer(afk_device_s* device, char* buffer, int* returned, int waitTime);
    int streamMediaAnswer(afk_device_s* device, char* buffer, int* returned, int waitTime);
    // The motion region size of system information 14 (12 x 16 without one).
    int regionSize(afk_device_s* device, int maxRows, int& rows, int& columns, int waitTime);
    // The serial-port count of the system attributes (at most 16), and the attributes' result.
    int serialPorts(afk_device_s* device, int& ports, int waitTime);
    // The wireless-alarm capability numbers; `negativeOnly` refuses only a failed query.
    int infraredCapability(afk_device_s* device, int (&numbers)[4], bool negativeOnly, int waitTime);
    void readInputEnables(afk_device_s* device, QX_ALARMIN_CFG* inputs, int waitTime);
    template <class T, class Fill>
    int readAlarmKind(afk_device_s* device, int type, int entrySize, T* records, int sheetType, int sheets, Fill fill,
                      int waitTime);
    template <class T, class Make>
    int writeAlarmKind(afk_device_s* device, int type, int entrySize, const T* records, int sheetType, int sheets,
                       Make make);

    CManager* m_pManager;
    std::mutex m_csLogStreams;
    std::list<std::unique_ptr<LogStream>> m_lstLogStreams;
    std::mutex m_csAttribute; // the device object copies its attribute record without a lock of its own
    COSEvent m_event; // kept for the module's lifetime; no operation waits on it
};
