#include "qxdvr/dvrdevice/dvrpacket_comm.h"

#include <algorithm>
#include <initializer_list>

#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"

namespace dvrproto {

namespace {

bool among(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

} // namespace

bool routeAccepts(Route route, int type)
{
    if (route == Route::AnyDevice) return true;
    if (route == Route::NameLookup) return type == 14;
    if (type < 6 || type > 64 || among(type, {13, 14, 52, 54, 61, 62, 63})) return false;
    if (route == Route::MultiRecordDownload) return !among(type, {51, 57});
    if (route == Route::CameraUpgrade) return !among(type, {44, 45});
    return true;
}

} // namespace dvrproto

int getframerate_comm(void*, int code)
{
    if (code >= 49 && code <= 51) return 1;
    if (code >= 52 && code <= 57) return code - 51;
    switch (code) {
    case 58: return 8;
    case 59: return 10;
    case 60: return 12;
    case 61: return 15;
    case 62: return 20;
    default: return 0;
    }
}

int sendSocketData_dvr2(void* link, void* packet, int length)
{
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000B), "invalid socket");
        return -1;
    }
    return static_cast<CTcpSocket*>(link)->WriteData(static_cast<char*>(packet), length);
}

int sendcammand_dvr2(CDvrDevice* device, void* packet, int length)
{
    CTcpSocket* link = device ? device->GetMainSocket() : nullptr;
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000B), "invalid socket");
        return -1;
    }
    return link->WriteData(static_cast<char*>(packet), length);
}

namespace {

bool routed(CDvrDevice* device, dvrproto::Route route = dvrproto::Route::General)
{
    return device && dvrproto::routeAccepts(route, device->GetDvrInfo().nDevType);
}

} // namespace

bool sendMonitor_comm(CDvrDevice* device, int channel, int stream, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int)
{
    return routed(device) && sendMonitor_dvr2(device, channel, stream, start, netType, connectId, ip, port, 0);
}

bool sendMonitor_comm_multirealplay(CDvrDevice* device, afk_channel_connect_handle_param* params, int count,
                                    bool start)
{
    return routed(device) && sendMonitor_dvr2_multirealplay(device, params, count, start);
}

bool sendPreview_comm(CDvrDevice* device, int splitType, int channel, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int)
{
    return routed(device) && sendPreview_dvr2(device, splitType, channel, start, netType, connectId, ip, port, 0);
}

bool sendCapture_comm(CDvrDevice* device, int channel, int unused, int flag)
{
    return routed(device) && sendCapture_dvr2(device, channel, unused, flag);
}

bool sendQueryRecord_comm(CDvrDevice* device, const afk_query_record_s& query, int mode)
{
    return routed(device) && sendQueryRecord_dvr2(device, query, mode);
}

bool sendQueryLog_comm(CDvrDevice* device, int value, int type, const char* data, int length)
{
    return routed(device) && sendQueryLog_dvr2(device, value, type, data, length);
}

bool sendDownload_comm(CDvrDevice* device, const NET_RECORDFILE_INFO& file, bool start, int isTime,
                       unsigned int connectId, bool download, unsigned char iframes, unsigned int transaction,
                       const char* address, int direction)
{
    if (!routed(device)) return false;
    sendDownload_dvr2(device, file, false, isTime, connectId, download, iframes, 0, transaction, nullptr, direction);
    return sendDownload_dvr2(device, file, start, isTime, connectId, download, iframes, 0, transaction, address,
                             direction);
}

bool sendDownload_control_comm(CDvrDevice* device, int channel, int offset, int length, unsigned int connectId)
{
    return routed(device) && sendDownload_control_dvr2(device, channel, offset, length, connectId);
}

bool sendDownLoad_pause_comm(CDvrDevice* device, int channel, bool pause, unsigned int connectId)
{
    return routed(device) && sendDownLoad_pause_dvr2(device, channel, pause, connectId);
}

bool sendPlaySpeed_control_comm(CDvrDevice* device, const afk_playspeed_control_param_s* param)
{
    return routed(device) && sendPlaySpeed_control_dvr2(device, param);
}

bool sendIntelligentPlayBack_control_comm(CDvrDevice* device, const afk_IntelligentSearchPlay_control_param_s* param)
{
    return routed(device) && sendIntelligentPlayBack_control_dvr2(device, param);
}

bool sendForceIframe_comm(CDvrDevice* device, int channel, int stream)
{
    return routed(device) && sendForceIframe_dvr2(device, channel, stream);
}

bool sendLimitFlux_comm(CDvrDevice* device, uint16_t rate)
{
    return routed(device) && sendLimitFlux_dvr2(device, rate);
}

bool sendUpgradeControl_comm(CDvrDevice* device, afk_upgrade_channel_param_s* param)
{
    return routed(device) && sendUpgradeControl_dvr2(device, param);
}

int sendUpgradeData_comm(CDvrDevice* device, int packetNumber, const char* data, int length,
                         afk_upgrade_channel_param_s* param)
{
    return routed(device) ? sendUpgradeData_dvr2(device, packetNumber, data, length, param) : -1;
}

bool sendSynopsisDownload_comm(CDvrDevice* device, const afk_Synopsis_file_info_s& file, bool start, int isTime,
                               unsigned int connectId, unsigned char iframes, int fileKind, int taskId,
                               int64_t startOffsetKB, int64_t endOffsetKB)
{
    if (!routed(device)) return false;
    sendSynopsisDownload_dvr2(device, file, false, isTime, connectId, iframes, 0, fileKind, taskId, startOffsetKB,
                              endOffsetKB);
    return sendSynopsisDownload_dvr2(device, file, start, isTime, connectId, iframes, 0, fileKind, taskId,
                                     startOffsetKB, endOffsetKB);
}

bool sendMultiRecordDownload_comm(CDvrDevice* device, bool start, unsigned int connectId, unsigned int transaction,
                                  const afk_multiplayback_info* info)
{
    return routed(device, dvrproto::Route::MultiRecordDownload) &&
           sendMultiRecordDownload_dvr2(device, start, connectId, transaction, info);
}

bool sendExportCfgFile_comm(CDvrDevice* device, bool start, int fileType)
{
    if (!routed(device)) return false;
    sendExportCfgFile_dvr2(device, false, fileType);
    return sendExportCfgFile_dvr2(device, start, fileType);
}

bool sendLoadBlackWhiteFile_comm(CDvrDevice* device, bool start, int listTarget, int listType)
{
    return routed(device) && LoadBlackWhiteFile_dvr2(device, start, listTarget, listType);
}

bool sendJsonPacket_comm(CDvrDevice* device, int channelKind, int sequence, char* json, int jsonLength,
                         unsigned char* binary, int binaryLength, int connectionId)
{
    return sendJsonPacket_dvr2(device, channelKind, sequence, json, jsonLength, binary, binaryLength,
                               connectionId) >= 0;
}

bool sendNewConfigPacket_comm(CDvrDevice* device, int requestId, char* text)
{
    return sendNewConfigPacket_dvr2(device, requestId, text) != 0;
}

bool sendRequestPacket_comm(CDvrDevice* device, int type, int transactionId, int subType, void* params)
{
    return sendRequestPacket_dvr2(device, type, transactionId, subType, params);
}

bool sendQueryIPByName_comm(CDvrDevice* device, const char* name, int length)
{
    return routed(device, dvrproto::Route::NameLookup) && sendQueryIPByName_DDNS(device, name, length);
}

bool sendAlarmQuery_comm(CDvrDevice* d, bool flag, int mode) { return routed(d) && sendAlarmQuery_dvr2(d, flag, mode); }
bool sendQueryAlarmInput_comm(CDvrDevice* d) { return routed(d) && sendQueryAlarmInput_dvr2(d); }
bool sendQueryAlarmOutput_comm(CDvrDevice* d) { return routed(d) && sendQueryAlarmOutput_dvr2(d); }
bool sendQueryAlarmTrrigerMode_comm(CDvrDevice* d) { return routed(d) && sendQueryAlarmTrrigerMode_dvr2(d); }

bool sendSettingAlarmTrrigerMode_comm(CDvrDevice* d, const afk_alarm_trriger_mode_s& modes)
{
    return routed(d) && sendSetingAlarmTrrigerMode_dvr2(d, modes);
}

bool sendSettingAlarm_comm(CDvrDevice* d, const afk_alarm_control_info_s& control)
{
    return routed(d) && sendSettingAlarm_dvr2(d, control);
}

bool sendSetingDecoderAlarm_comm(CDvrDevice* d, const afk_decoder_alarm_info_s& alarm)
{
    return routed(d) && sendSetingDecoderAlarm_dvr2(d, alarm);
}

bool sendQueryAlarmState_comm(CDvrDevice* d, int type, int a, int b)
{
    return routed(d) && sendQueryAlarmState_dvr2(d, type, a, b);
}

bool sendTalkRequest_comm(CDvrDevice* d, int channel, bool start, int encodeType, int mode)
{
    return routed(d) && sendTalkRequest_dvr2(d, channel, start, encodeType, mode);
}

bool sendSettingSerial_comm(CDvrDevice* d, const afk_trans_channel_param_s& param)
{
    return routed(d) && sendSettingSerial_dvr2(d, true, param);
}

bool sendQueryTransCom_comm(CDvrDevice* d, int port) { return routed(d) && sendQueryTransCom_dvr2(d, port); }
bool sendQueryDeviceTime_comm(CDvrDevice* d) { return routed(d) && sendQueryDeviceTime_dvr2(d); }

bool sendSetupDeviceTime_comm(CDvrDevice* d, int year, int month, int day, int hour, int minute, int second, int extra)
{
    return routed(d) && sendSetupDeviceTime_dvr2(d, year, month, day, hour, minute, second, extra);
}

bool sendQueryProtocol_comm(CDvrDevice* d, int a, int b) { return routed(d) && sendQueryProtocol_dvr2(d, a, b); }

bool sendQuerySystemInfo_comm(CDvrDevice* d, int type, int value, const char* data, int length)
{
    return routed(d) && sendQuerySystemInfo_dvr2(d, type, value, data, length);
}

bool sendQuerydevstate_comm(CDvrDevice* d, int a, int b) { return routed(d) && sendQuerydevstate_dvr2(d, a, b); }
bool sendQueryChannelName_comm(CDvrDevice* d) { return routed(d) && sendQueryChannelName_dvr2(d); }

bool sendTestFunc_comm(CDvrDevice* d, int type, int value, const char* data)
{
    return routed(d) && sendEmailTestFunc_dvr2(d, type, value, data);
}

bool sendUserOperate_comm(CDvrDevice* d, int operation, const char* data, int length, bool multi)
{
    return routed(d) && sendUserOperate_dvr2(d, operation, data, length, multi);
}

bool sendSetupRecordState_comm(CDvrDevice* d, const unsigned char* states, int length, int value)
{
    return routed(d) && sendSetupRecordState_dvr2(d, states, length, value);
}

bool sendSetupChannelOsdString_comm(CDvrDevice* d, int channel, int flag, const int* items, const char* text,
                                    int length)
{
    return routed(d) && sendSetupChannelOsdString_dvr2(d, channel, flag, items, text, length);
}

bool sendImportCfgFile_comm(CDvrDevice* d) { return routed(d) && sendImportCfgFile_dvr2(d); }

int sendImportCfgData_comm(CDvrDevice* d, int packetNumber, const char* data, int length,
                           afk_upgrade_channel_param_s* param)
{
    return routed(d) ? sendImportCfgData_dvr2(d, packetNumber, data, length, param) : -1;
}

bool sendTransIPCUpgradeFile_comm(CDvrDevice* d, afk_upgrade_channel_param_s* param)
{
    return routed(d, dvrproto::Route::CameraUpgrade) && sendIPCUpgrade_dvr2(d, param);
}

int sendIPCUpgradeData_comm(CDvrDevice* d, int packetNumber, const char* data, int length,
                            afk_upgrade_channel_param_s* param)
{
    return routed(d, dvrproto::Route::CameraUpgrade) ? sendIPCUpgradeData_dvr2(d, packetNumber, data, length, param)
                                                     : -1;
}

bool sendSnap_comm(CDvrDevice* d, const afk_snap_request& snapshot, bool form)
{
    return routed(d) && sendSnap_mobile(d, snapshot, form);
}

bool sendGpsAlarm_comm(CDvrDevice* d, const afk_gps_request& request)
{
    return routed(d, dvrproto::Route::AnyDevice) && sendGpsAlarm_mobile(d, request);
}

bool sendGpsTempHumdity_comm(CDvrDevice* d, const afk_gps_request& request)
{
    return routed(d, dvrproto::Route::AnyDevice) && sendGpsTempHumdity_mobile(d, request);
}

bool sendControl_comm(CDvrDevice* d, int channel, int type, int command, int p1, int p2, int p3, void* data, int v)
{
    return routed(d) && sendControl_dvr2(d, channel, type, command, p1, p2, p3, data, v);
}

bool sendQueryConfig_comm(CDvrDevice* d, int type, int parameter)
{
    return routed(d) && sendQueryConfig_dvr2(d, type, parameter);
}

bool sendSetupConfig_comm(CDvrDevice* d, int type, int parameter, const void* record, int length)
{
    return routed(d) && sendSetupConfig_dvr2(d, type, parameter, record, length);
}
