// The devices' private binary protocol, common to every request: the 32-byte
// header (little-endian fields, extension length at offset 4), the request
// command codes, the device-type routing of the request builders and the
// send path onto a link.
#pragma once

#include <cstdint>

namespace dvrproto {

const int kHeaderLength = 32;

// Request command codes (header byte 0).
enum Command : unsigned char {
    kLogout = 0x0A,
    kChannelBitmap = 0x11,
    kPtz = 0x12,
    kAlarmOutputSet = 0x1A,
    kAlarmInputSet = 0x1B,
    kTalk = 0x1D,
    kTransSerial = 0x20,
    kAlarmPorts = 0x23,
    kDeviceTime = 0x24,
    kDeviceControl = 0x60,
    kBurnControl = 0x61,
    kTestFunction = 0x62,
    kAlarmSubscribe = 0x68,
    kForceIFrame = 0x80,
    kLimitFlux = 0x81,
    kDeviceState = 0x82,
    kConfigQuery210 = 0x83,
    kKeyboardControl = 0x98,
    kKeyboardControl2 = 0x99,
    kLogin = 0xA0,
    kHeartbeat = 0xA1,
    kLogQuery = 0xA2,
    kConfigQuery = 0xA3,
    kSystemInfo = 0xA4,
    kRecordQuery = 0xA5,
    kUserOperate = 0xA6,
    kChannelName = 0xA8,
    kTalkControl = 0xC0,
    kConfigSetup = 0xC1,
    kPlaybackByFile = 0xC2,
    kRecordState = 0xC5,
    kConfigSetup10 = 0xC6,
    kUpgrade = 0xC7,
    kPlaybackStop = 0xC9,
    kPlaybackSeek = 0xCA,
    kDownloadByFile = 0xCB,
    kPlaybackPause = 0xCC,
    kProtocolQuery = 0xCD,
    kPlaybackSpeed = 0xCE,
    kCameraUpgrade = 0xD1,
    kListExport = 0xD2,
    kJsonKind65 = 0xDA,
    kConfigFile = 0xF3,
    kTextRequest = 0xF4,
    kNewConfig = 0xF5,
    kJsonRpc = 0xF6,
};

inline void putLe32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline uint32_t getLe32(const unsigned char* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

inline void setExtensionLength(unsigned char* header, uint32_t length)
{
    putLe32(header + 4, length);
}

// A one-based channel number: low byte at offset 8, high byte at offset 2.
inline void setWideChannel(unsigned char* header, int oneBasedChannel)
{
    header[8] = static_cast<unsigned char>(oneBasedChannel & 0xFF);
    header[2] = static_cast<unsigned char>((oneBasedChannel >> 8) & 0xFF);
}

// Caller text that becomes a "key:value" line must not add lines of its own.
inline bool isOneLine(const char* text)
{
    for (; text && *text; ++text)
        if (*text == '\r' || *text == '\n') return false;
    return true;
}

// Which device type codes a routing function hands to its builder.
enum class Route {
    General,             // most requests
    MultiRecordDownload, // sendMultiRecordDownload_comm
    CameraUpgrade,       // sendTransIPCUpgradeFile_comm, sendIPCUpgradeData_comm
    NameLookup,          // sendQueryIPByName_comm: the name-server device only
    AnyDevice,           // GPS, text, JSON-RPC and new-configuration packets
};
bool routeAccepts(Route route, int deviceType);

} // namespace dvrproto

// Frames per second for a device's frame-rate code; 0 for unknown codes.
int getframerate_comm(void* device, int code);

class CDvrDevice;

// Hands a finished packet to the device's main link: its WriteData result
// unchanged; -1 for a device without a main link.
int sendcammand_dvr2(CDvrDevice* device, void* packet, int length);

// Hands a finished packet to a link; the link's WriteData result unchanged
// (0 queued, -1 failure, -2 not online, kSendQueueFull); -1 for no link.
int sendSocketData_dvr2(void* link, void* packet, int length);
// The send result of a link whose queue is full: the sender backs off.
const int kSendQueueFull = -3;

// Routing of the request builders by the device's type code: each calls its
// builder only for the device types that take it, else sends nothing and
// answers false (-1 for the raw-result data routers).
struct afk_query_record_s;
struct afk_channel_connect_handle_param;
struct afk_playspeed_control_param_s;
struct afk_IntelligentSearchPlay_control_param_s;
struct afk_upgrade_channel_param_s;
struct NET_RECORDFILE_INFO;
struct afk_Synopsis_file_info_s;
struct afk_multiplayback_info;
struct afk_alarm_trriger_mode_s;
struct afk_alarm_control_info_s;
struct afk_decoder_alarm_info_s;
struct afk_trans_channel_param_s;
struct afk_snap_request;
struct afk_gps_request;

bool sendMonitor_comm(CDvrDevice* device, int channel, int stream, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int transaction);
bool sendMonitor_comm_multirealplay(CDvrDevice* device, afk_channel_connect_handle_param* params, int count,
                                    bool start);
bool sendPreview_comm(CDvrDevice* device, int splitType, int channel, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int transaction);
bool sendCapture_comm(CDvrDevice* device, int channel, int unused, int flag);
bool sendQueryRecord_comm(CDvrDevice* device, const afk_query_record_s& query, int mode);
bool sendQueryLog_comm(CDvrDevice* device, int value, int type, const char* data, int length);
// Sends the stop form first, then the request itself.
bool sendDownload_comm(CDvrDevice* device, const NET_RECORDFILE_INFO& file, bool start, int isTime,
                       unsigned int connectId, bool download, unsigned char iframes, unsigned int transaction,
                       const char* address, int direction);
bool sendDownload_control_comm(CDvrDevice* device, int channel, int offset, int length, unsigned int connectId);
bool sendDownLoad_pause_comm(CDvrDevice* device, int channel, bool pause, unsigned int connectId);
bool sendPlaySpeed_control_comm(CDvrDevice* device, const afk_playspeed_control_param_s* param);
bool sendIntelligentPlayBack_control_comm(CDvrDevice* device, const afk_IntelligentSearchPlay_control_param_s* param);
bool sendForceIframe_comm(CDvrDevice* device, int channel, int stream);
bool sendLimitFlux_comm(CDvrDevice* device, uint16_t rate);
bool sendUpgradeControl_comm(CDvrDevice* device, afk_upgrade_channel_param_s* param);
int sendUpgradeData_comm(CDvrDevice* device, int packetNumber, const char* data, int length,
                         afk_upgrade_channel_param_s* param);
// Stop form first, then the request (offset length 0).
bool sendSynopsisDownload_comm(CDvrDevice* device, const afk_Synopsis_file_info_s& file, bool start, int isTime,
                               unsigned int connectId, unsigned char iframes, int fileKind, int taskId,
                               int64_t startOffsetKB, int64_t endOffsetKB);
bool sendMultiRecordDownload_comm(CDvrDevice* device, bool start, unsigned int connectId, unsigned int transaction,
                                  const afk_multiplayback_info* info);
// Stop form first, then the request.
bool sendExportCfgFile_comm(CDvrDevice* device, bool start, int fileType);
bool sendLoadBlackWhiteFile_comm(CDvrDevice* device, bool start, int listTarget, int listType);
bool sendJsonPacket_comm(CDvrDevice* device, int channelKind, int sequence, char* json, int jsonLength,
                         unsigned char* binary, int binaryLength, int connectionId);
bool sendNewConfigPacket_comm(CDvrDevice* device, int requestId, char* text);
// Text requests go to every device type.
bool sendRequestPacket_comm(CDvrDevice* device, int type, int transactionId, int subType, void* params);
bool sendQueryIPByName_comm(CDvrDevice* device, const char* name, int length);
bool sendAlarmQuery_comm(CDvrDevice* device, bool flag, int mode);
bool sendQueryAlarmInput_comm(CDvrDevice* device);
bool sendQueryAlarmOutput_comm(CDvrDevice* device);
bool sendQueryAlarmTrrigerMode_comm(CDvrDevice* device);
bool sendSettingAlarmTrrigerMode_comm(CDvrDevice* device, const afk_alarm_trriger_mode_s& modes);
bool sendSettingAlarm_comm(CDvrDevice* device, const afk_alarm_control_info_s& control);
bool sendSetingDecoderAlarm_comm(CDvrDevice* device, const afk_decoder_alarm_info_s& alarm);
bool sendQueryAlarmState_comm(CDvrDevice* device, int type, int a, int b);
bool sendTalkRequest_comm(CDvrDevice* device, int channel, bool start, int encodeType, int mode);
// Always the two-packet opening form.
bool sendSettingSerial_comm(CDvrDevice* device, const afk_trans_channel_param_s& param);
bool sendQueryTransCom_comm(CDvrDevice* device, int port);
bool sendQueryDeviceTime_comm(CDvrDevice* device);
bool sendSetupDeviceTime_comm(CDvrDevice* device, int year, int month, int day, int hour, int minute, int second,
                              int extra);
bool sendQueryProtocol_comm(CDvrDevice* device, int a, int b);
bool sendQuerySystemInfo_comm(CDvrDevice* device, int type, int value, const char* data, int length);
bool sendQuerydevstate_comm(CDvrDevice* device, int a, int b);
bool sendQueryChannelName_comm(CDvrDevice* device);
bool sendTestFunc_comm(CDvrDevice* device, int type, int value, const char* data);
bool sendUserOperate_comm(CDvrDevice* device, int operation, const char* data, int length, bool multi);
bool sendSetupRecordState_comm(CDvrDevice* device, const unsigned char* states, int length, int value);
bool sendSetupChannelOsdString_comm(CDvrDevice* device, int channel, int flag, const int* items, const char* text,
                                    int length);
bool sendImportCfgFile_comm(CDvrDevice* device);
int sendImportCfgData_comm(CDvrDevice* device, int packetNumber, const char* data, int length,
                           afk_upgrade_channel_param_s* param);
bool sendTransIPCUpgradeFile_comm(CDvrDevice* device, afk_upgrade_channel_param_s* param);
int sendIPCUpgradeData_comm(CDvrDevice* device, int packetNumber, const char* data, int length,
                            afk_upgrade_channel_param_s* param);
bool sendSnap_comm(CDvrDevice* device, const afk_snap_request& snapshot, bool form);
bool sendGpsAlarm_comm(CDvrDevice* device, const afk_gps_request& request);
bool sendGpsTempHumdity_comm(CDvrDevice* device, const afk_gps_request& request);
bool sendControl_comm(CDvrDevice* device, int channel, int type, int command, int p1, int p2, int p3, void* data,
                      int v);
bool sendQueryConfig_comm(CDvrDevice* device, int type, int parameter);
bool sendSetupConfig_comm(CDvrDevice* device, int type, int parameter, const void* record, int length);
