// Request builders of live video, preview, snapshots, record and log search,
// playback and download, and the firmware upgrade; each fills a zeroed
// packet and hands it to the device's main link (the binary form for
// protocol version 5 or less, an 0xF4 text for 6 and above where one
// exists). They answer true when the link accepted the last packet.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

class CDvrDevice;

typedef NET_RECORDFILE_INFO afk_record_file_info_s;
static_assert(sizeof(afk_record_file_info_s) == 196, "record-file record as the search channel hands it on");

struct afk_query_record_s {
    int32_t nChannel; // 0-based, -1 all
    int32_t nRecordType;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    char szCardNo[255];
    uint8_t bEndTimeAsExt;
    uint8_t byRecordFileProtocol;
    int32_t nQueryMode; // 1 marks a continued query
    uint8_t bTime;
    uint8_t bExtendedRecord;
};

struct afk_channel_connect_handle_param {
    void* pMediaChannel; // an open media channel, or null
    int nChannel;
    int nStreamType;
    uint32_t nConnectID;
    int nConnTag;
};

struct afk_playspeed_control_param_s {
    int nChannel;
    int nSpeedMode;
    int nSpeed;
    int bReverse;
    int nPosition;
    uint32_t nConnectID;
};

struct afk_IntelligentSearchPlay_control_param_s {
    int nChannel;
    unsigned char searchBlock[132];
    uint8_t byMode;
};

struct afk_Synopsis_file_info_s {
    int nChannel; // 0-based
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    uint32_t nDriveNo;
    uint32_t nCluster;
    uint8_t byHint;
    char szFileDir[260];
};

struct afk_multiplayback_info {
    char szSubChannels[256];
    int nType;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nFrameRate;
    int nBitRate;
    char szResolution[32];
};

// (channel, value a, value b, status, user): progress is (total, sent, 0);
// a device reply is (0, 0, status) or, for a progress byte, (its address, 1, 4).
typedef int (*afk_upgrade_callback)(void* channel, intptr_t valueA, intptr_t valueB, int status, void* user);

struct afk_upgrade_channel_param_s {
    afk_upgrade_callback cbUpgrade;
    void* pUser;
    char szFilePath[256];
    int nPacketValue;
    uint32_t nFileSize;
    int nUpgradeMode;  // 0 device firmware, 1 configuration import, 2 attached camera firmware
    uint8_t byUpgradeType;
    int nIpcMode; // attached cameras: 0 camera firmware, 1 black list, 2 white list
    int nIpcChannel;
    uint8_t byIpcMaker;
    int nListTarget;
    int nListAction; // 0 cover, 1 append
    int bMd5;
    char szMd5[33];
    int bFirstPacket; // cleared by the first data packet
    int bResume;
    uint32_t nResumeOffset;
};

// Packed device time (year from 2000 in bits 26-31, then month, day, hour,
// minute, second).
uint32_t packDeviceTime(const NET_TIME& time);
NET_TIME unpackDeviceTime(uint32_t packed);

bool sendMonitor_dvr2(CDvrDevice* device, int channel, int stream, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int transaction);
bool sendMonitor_dvr2_multirealplay(CDvrDevice* device, afk_channel_connect_handle_param* params, int count,
                                    bool start);
bool sendPreview_dvr2(CDvrDevice* device, int splitType, int channel, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int transaction);
bool sendCapture_dvr2(CDvrDevice* device, int channel, int unused, int flag);
bool sendQueryRecord_dvr2(CDvrDevice* device, const afk_query_record_s& query, int mode);
bool sendQueryLog_dvr2(CDvrDevice* device, int value, int type, const char* data, int length);
bool sendDownload_dvr2(CDvrDevice* device, const afk_record_file_info_s& file, bool start, int isTime,
                       unsigned int connectId, bool download, unsigned char iframes, int offsetLength,
                       unsigned int transaction, const char* address, int direction);
bool sendDownload_control_dvr2(CDvrDevice* device, int channel, int offset, int length, unsigned int connectId);
bool sendDownLoad_pause_dvr2(CDvrDevice* device, int channel, bool pause, unsigned int connectId);
bool sendPlaySpeed_control_dvr2(CDvrDevice* device, const afk_playspeed_control_param_s* param);
bool sendIntelligentPlayBack_control_dvr2(CDvrDevice* device, const afk_IntelligentSearchPlay_control_param_s* param);
bool sendForceIframe_dvr2(CDvrDevice* device, int channel, int stream);
bool sendLimitFlux_dvr2(CDvrDevice* device, uint16_t rate);
bool sendUpgradeControl_dvr2(CDvrDevice* device, afk_upgrade_channel_param_s* param);
// The main link's result (-3 when its queue is full); -1 for a block over 1,024 bytes.
int sendUpgradeData_dvr2(CDvrDevice* device, int packetNumber, const char* data, int length,
                         afk_upgrade_channel_param_s* param);

// Synopsis (file kind 1) or source-record (2) download, always as text.
bool sendSynopsisDownload_dvr2(CDvrDevice* device, const afk_Synopsis_file_info_s& file, bool start, int isTime,
                               unsigned int connectId, unsigned char iframes, int offsetLength, int fileKind,
                               int taskId, int64_t startOffsetKB, int64_t endOffsetKB);
bool sendMultiRecordDownload_dvr2(CDvrDevice* device, bool start, unsigned int connectId, unsigned int transaction,
                                  const afk_multiplayback_info* info);
bool sendExportCfgFile_dvr2(CDvrDevice* device, bool start, int fileType);
bool LoadBlackWhiteFile_dvr2(CDvrDevice* device, bool start, int listTarget, int listType);

// A JSON-RPC message (the text, its NUL, then the binary data) in chunks of
// at most 32,736 bytes; a negative connection id means none. The main link's
// result for the last chunk, -1 when nothing was sent.
int sendJsonPacket_dvr2(CDvrDevice* device, int channelKind, int sequence, char* json, int jsonLength,
                        unsigned char* binary, int binaryLength, int connectionId);
// 1 when the last chunk was accepted, 0 refused or empty, -1 no buffer.
int sendNewConfigPacket_dvr2(CDvrDevice* device, int requestId, char* text);
// How often a chunk is offered again to a full send queue, 10 ms apart.
void SetDvrJsonQueueRetries(int retries);

// The address of a name on a name-server device (at most 64 characters).
bool sendQueryIPByName_DDNS(CDvrDevice* device, const char* name, int length);

// Alarm, talk, serial port, system and user requests, configuration import,
// attached-camera upgrades and the requests of mobile devices.
struct afk_alarm_trriger_mode_s {
    uint8_t count;
    uint8_t modes[32];
};
struct afk_alarm_control_info_s {
    int nKind;
    int nIndex;
    int nValue;
};
struct afk_decoder_alarm_info_s {
    int nDecoder;
    int nPort;
    int nState;
};
struct afk_alarm_info_s {
    uint8_t bInput;
    int nCount;
    unsigned char* pStates;
    uint8_t bFlag;
    int nResult;
};
// The serial type packs port type (bits 0-7), selector (8-15) and port number (16-31).
struct afk_trans_channel_param_s {
    int (*fnCallback)(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
    void* pUser;
    int nTransType;
    unsigned char lineSettings[4];
};
struct afk_snap_request {
    int Channel;
    int Quality;
    int ImageSize;
    int mode;
    int InterSnap;
    int CmdSerial;
    unsigned char reserved[16];
};
static_assert(sizeof(afk_snap_request) == 40, "the caller's snapshot request");
struct afk_gps_request {
    int bStart;
    int InterTime;
    int KeepTime;
};

bool sendHeartBeat_dvr2(CDvrDevice* device);
bool sendAlarmQuery_dvr2(CDvrDevice* device, bool flag, int mode);
bool sendQueryAlarmInput_dvr2(CDvrDevice* device);
bool sendQueryAlarmOutput_dvr2(CDvrDevice* device);
bool sendQueryWirelessAlarmOutput_dvr2(CDvrDevice* device);
bool sendQueryAlarmTrrigerMode_dvr2(CDvrDevice* device);
bool sendSetingAlarmTrrigerMode_dvr2(CDvrDevice* device, const afk_alarm_trriger_mode_s& modes);
bool sendSettingAlarm_dvr2(CDvrDevice* device, const afk_alarm_control_info_s& control);
bool sendSetingDecoderAlarm_dvr2(CDvrDevice* device, const afk_decoder_alarm_info_s& alarm);
bool sendQueryAlarmState_dvr2(CDvrDevice* device, int type, int a, int b);
// The record and its array are the caller's (delete[] the array, delete the record).
void parseSearchAlarmResult_dvr2(CDvrDevice* device, const unsigned char* packet, int length,
                                 afk_alarm_info_s** record);
bool sendTalkRequest_dvr2(CDvrDevice* device, int channel, bool start, int encodeType, int mode);
bool sendTalkData_dvr2(CDvrDevice* device, int value, const char* data, int length, int value2);
bool sendTalkDataV6_dvr2(CDvrDevice* device, void* link, int value, const char* data, int length, int value2);
bool sendSettingSerial_dvr2(CDvrDevice* device, bool open, const afk_trans_channel_param_s& param);
bool sendTransSerialData_dvr2(CDvrDevice* device, int port, const char* data, int length);
bool sendQueryTransCom_dvr2(CDvrDevice* device, int port);
bool sendQueryDeviceTime_dvr2(CDvrDevice* device);
bool sendSetupDeviceTime_dvr2(CDvrDevice* device, int year, int month, int day, int hour, int minute, int second,
                              int extra);
bool sendQueryProtocol_dvr2(CDvrDevice* device, int a, int b);
bool sendQuerySystemInfo_dvr2(CDvrDevice* device, int type, int value, const char* data, int length);
bool sendQuerydevstate_dvr2(CDvrDevice* device, int a, int b);
bool sendQueryChannelName_dvr2(CDvrDevice* device);
bool sendEmailTestFunc_dvr2(CDvrDevice* device, int type, int value, const char* data);
bool sendUserOperate_dvr2(CDvrDevice* device, int operation, const char* data, int length, bool multi);
bool sendSetupRecordState_dvr2(CDvrDevice* device, const unsigned char* states, int length, int value);
bool sendSetupChannelOsdString_dvr2(CDvrDevice* device, int channel, int flag, const int* items, const char* text,
                                    int length);
bool sendImportCfgFile_dvr2(CDvrDevice* device);
int sendImportCfgData_dvr2(CDvrDevice* device, int packetNumber, const char* data, int length,
                           afk_upgrade_channel_param_s* param);
bool sendIPCUpgrade_dvr2(CDvrDevice* device, afk_upgrade_channel_param_s* param);
int sendIPCUpgradeData_dvr2(CDvrDevice* device, int packetNumber, const char* data, int length,
                            afk_upgrade_channel_param_s* param);
bool sendSnap_mobile(CDvrDevice* device, const afk_snap_request& snapshot, bool form);
bool sendGpsAlarm_mobile(CDvrDevice* device, const afk_gps_request& request);
bool sendGpsTempHumdity_mobile(CDvrDevice* device, const afk_gps_request& request);

// Device control: 1 PTZ, 2 extended PTZ, 3 and 4 device control sub-commands.
bool sendControl_dvr2(CDvrDevice* device, int channel, int type, int command, int p1, int p2, int p3, void* data,
                      int v);
bool SendControlForBurning(CDvrDevice* device, int command, const char* text);
// The key burner texts are hidden under; it must match the devices'.
void SetDvrBurnerKey(unsigned char key);
bool sendQueryConfig_dvr2(CDvrDevice* device, int type, int parameter);
bool sendSetupConfig_dvr2(CDvrDevice* device, int type, int parameter, const void* record, int length);

// Record-file records out of a record search reply's extension; the caller
// frees the array with delete[]. Null and 0 when no whole record is there.
void parseSearchRecordResult_dvr2(int channel, const unsigned char* extension, int length,
                                  afk_record_file_info_s** records, int* count, bool picture, int replyType,
                                  bool extended);
