// Alarm, talk, serial port, system, user and record-state requests, channel
// titles, configuration import, attached-camera upgrades and mobile requests.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Utils/NameTables.h"
#include "Utils/PasswordUtils.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

using dvrproto::putLe32;

namespace {

// A header-only request with its sub-command bytes.
bool sendHeader(CDvrDevice* device, unsigned char command, std::initializer_list<std::pair<int, int>> bytes = {})
{
    if (!device) return false;
    unsigned char packet[32] = {command};
    for (const auto& byte : bytes) packet[byte.first] = static_cast<unsigned char>(byte.second);
    return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
}

bool sendWithExtension(CDvrDevice* device, std::vector<unsigned char>& packet, size_t extension)
{
    putLe32(packet.data() + 4, static_cast<uint32_t>(extension));
    return sendcammand_dvr2(device, packet.data(), static_cast<int>(32 + extension)) >= 0;
}

bool writeDirect(CDvrDevice* device, unsigned char* packet, int length)
{
    CTcpSocket* link = device ? device->GetMainSocket() : nullptr;
    return link && link->WriteData(reinterpret_cast<char*>(packet), length) >= 0;
}

const int kAlarmCodes[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,
                           18,  19,  20,  22,  23,  25,  26,  27,  28,  29,  30,  32,  33,  34,  35,  36,  37,
                           38,  39,  40,  41,  42,  43,  156, 161, 162, 164, 165, 166, 167, 168, 169, 170, 171,
                           172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 189, 190, 194, 200, 202};
static_assert(sizeof kAlarmCodes / sizeof kAlarmCodes[0] == 68, "the alarm codes a subscription names");

bool sendSubscription(CDvrDevice* device, unsigned char* packet)
{
    for (unsigned char sub : {2, 5}) {
        packet[8] = sub;
        if (sendcammand_dvr2(device, packet, 32) < 0) return false;
    }
    return true;
}

bool subscribeAlarms(CDvrDevice* device)
{
    uint32_t masks[128] = {};
    device->device_get_info(14, masks);
    const int channels = device->GetDvrInfo().nChannelCount;
    bool firstAllZero = true;
    for (int i = 0; i < 32; ++i) firstAllZero = firstAllZero && masks[i] == 0;
    for (int code : kAlarmCodes) {
        unsigned char packet[32] = {dvrproto::kAlarmSubscribe};
        packet[12] = static_cast<unsigned char>(code);
        const bool grouped = channels > 16 && (code <= 4 || code == 23);
        if (!grouped) {
            putLe32(packet + 28, masks[0]);
            if (!sendSubscription(device, packet)) return false;
            continue;
        }
        const int groups = (channels + 31) / 32;
        for (int g = 0; g < groups && g < 128; ++g) {
            if (!firstAllZero && masks[g] == 0) continue;
            packet[13] = static_cast<unsigned char>(g);
            putLe32(packet + 28, firstAllZero ? 0xFFFFFFFFu : masks[g]);
            if (!sendSubscription(device, packet)) return false;
        }
    }
    const int type = device->GetDvrInfo().nDevType;
    if (type == 51 || type == 26) return sendHeader(device, dvrproto::kAlarmSubscribe, {{8, 2}, {12, 13}});
    return true;
}

} // namespace

bool sendHeartBeat_dvr2(CDvrDevice* device) { return sendHeader(device, dvrproto::kHeartbeat); }

bool sendAlarmQuery_dvr2(CDvrDevice* device, bool flag, int mode)
{
    if (!device) return false;
    if (mode == 0) return sendHeader(device, dvrproto::kHeartbeat, {{8, flag ? 14 : 1}});
    if (mode == 1) return subscribeAlarms(device);
    return false;
}

bool sendQueryAlarmInput_dvr2(CDvrDevice* device) { return sendHeader(device, dvrproto::kAlarmPorts, {{8, 0}}); }
bool sendQueryAlarmOutput_dvr2(CDvrDevice* device) { return sendHeader(device, dvrproto::kAlarmPorts, {{8, 1}}); }
bool sendQueryWirelessAlarmOutput_dvr2(CDvrDevice* device)
{
    return sendHeader(device, dvrproto::kAlarmPorts, {{8, 4}});
}
bool sendQueryAlarmTrrigerMode_dvr2(CDvrDevice* device)
{
    return sendHeader(device, dvrproto::kAlarmPorts, {{8, 5}});
}

bool sendSetingAlarmTrrigerMode_dvr2(CDvrDevice* device, const afk_alarm_trriger_mode_s& modes)
{
    if (!device) return false;
    unsigned char packet[32] = {dvrproto::kAlarmPorts};
    packet[8] = 6;
    for (int i = 0; i < modes.count && i < 20; ++i) packet[12 + i] = modes.modes[i] == 0 ? 2 : modes.modes[i] == 1 ? 0 : 1;
    return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
}

bool sendSettingAlarm_dvr2(CDvrDevice* device, const afk_alarm_control_info_s& control)
{
    if (!device || control.nIndex < 0 || control.nIndex >= 20) return false;
    unsigned char packet[32] = {};
    if (control.nKind == 5) {
        packet[0] = dvrproto::kAlarmInputSet;
        packet[8] = 0x65;
    } else if (control.nKind == 2) {
        packet[0] = dvrproto::kAlarmInputSet;
    } else if (control.nKind == 1) {
        packet[0] = dvrproto::kAlarmPorts;
        packet[8] = 2;
    }
    memset(packet + 12, 2, 20);
    packet[12 + control.nIndex] = static_cast<unsigned char>(control.nValue & 1);
    return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
}

bool sendSetingDecoderAlarm_dvr2(CDvrDevice* device, const afk_decoder_alarm_info_s& alarm)
{
    if (!device || alarm.nPort < 0 || alarm.nPort >= 20) return false;
    unsigned char packet[32] = {dvrproto::kAlarmInputSet};
    packet[8] = static_cast<unsigned char>(alarm.nDecoder + 1);
    memset(packet + 12, 2, 20);
    packet[12 + alarm.nPort] = static_cast<unsigned char>(alarm.nState);
    return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
}

bool sendQueryAlarmState_dvr2(CDvrDevice* device, int type, int a, int b)
{
    if (!device || type < 0 || type > 13) return false;
    std::vector<unsigned char> packet(1024, 0);
    packet[0] = dvrproto::kHeartbeat;
    size_t extension = 0;
    auto text = [&](const char* format, int value) {
        extension = static_cast<size_t>(snprintf(reinterpret_cast<char*>(&packet[32]), 900, format, value));
    };
    switch (type) {
    case 0: case 2: packet[8] = 0; break;
    case 1:
        packet[0] = dvrproto::kAlarmSubscribe;
        packet[8] = 1;
        packet[12] = static_cast<unsigned char>(a);
        packet[13] = static_cast<unsigned char>(b);
        break;
    case 3: packet[8] = 11; break;
    case 4:
        packet[8] = 12;
        packet[33] = 0xFF;
        extension = 4;
        break;
    case 5:
        packet[0] = dvrproto::kUserOperate;
        packet[8] = 11;
        break;
    case 6:
        packet[8] = 4;
        packet[12] = static_cast<unsigned char>(a);
        break;
    case 7:
        packet[8] = 13;
        if (a != -1) text("iEthIndex:%d\r\n", a);
        break;
    case 8: packet[8] = 15; break;
    case 9: packet[8] = 17; break;
    case 10: packet[8] = 16; break;
    case 11:
        packet[8] = 18;
        if (a != -1) text("DisChn:%d\r\n", a);
        break;
    case 12:
        packet[0] = dvrproto::kAlarmSubscribe;
        packet[8] = 4;
        packet[12] = static_cast<unsigned char>(a);
        packet[20] = static_cast<unsigned char>(b);
        packet[21] = static_cast<unsigned char>(b >> 8);
        break;
    case 13:
        packet[0] = dvrproto::kAlarmSubscribe;
        packet[8] = 1;
        packet[12] = static_cast<unsigned char>(a);
        packet[13] = static_cast<unsigned char>(b / 32);
        putLe32(&packet[28], 1u << (b % 32));
        break;
    }
    return sendWithExtension(device, packet, extension);
}

void parseSearchAlarmResult_dvr2(CDvrDevice*, const unsigned char* packet, int length, afk_alarm_info_s** record)
{
    if (!record) return;
    *record = nullptr;
    if (!packet || length < 32) return;
    auto* info = new (std::nothrow) afk_alarm_info_s{};
    if (!info) return;
    info->bInput = packet[8] == 0;
    info->bFlag = packet[10] != 0;
    info->nResult = packet[9];
    if (info->nResult == 0) {
        info->pStates = new (std::nothrow) unsigned char[20]();
        if (info->pStates) {
            int count = 0;
            while (count < 20 && packet[12 + count] != 2) {
                info->pStates[count] = packet[12 + count];
                ++count;
            }
            info->nCount = count;
        }
    }
    *record = info;
}

bool sendTalkRequest_dvr2(CDvrDevice* device, int channel, bool start, int encodeType, int mode)
{
    if (!device) return false;
    int talkValue = 0;
    device->device_get_info(64, &talkValue);
    if (!sendHeader(device, dvrproto::kTalk,
                    {{8, start ? 2 : 3}, {12, channel}, {13, encodeType}, {14, talkValue}, {15, mode == 1 ? 1 : 0}}))
        return false;
    if (talkValue == 1) return true;
    return sendHeader(device, dvrproto::kTalkControl, {{8, channel}, {12, start ? 1 : 0}});
}

namespace {

bool talkPacket(std::vector<unsigned char>& packet, int value, const char* data, int length, int value2)
{
    if (!data || length <= 0) return false;
    packet.assign(32 + static_cast<size_t>(length), 0);
    packet[0] = dvrproto::kTalk;
    packet[8] = 2;
    packet[12] = static_cast<unsigned char>(value);
    packet[13] = static_cast<unsigned char>(value2);
    putLe32(packet.data() + 4, static_cast<uint32_t>(length));
    memcpy(packet.data() + 32, data, static_cast<size_t>(length));
    return true;
}

} // namespace

bool sendTalkData_dvr2(CDvrDevice* device, int value, const char* data, int length, int value2)
{
    std::vector<unsigned char> packet;
    if (!device || !talkPacket(packet, value, data, length, value2)) return false;
    return sendcammand_dvr2(device, packet.data(), static_cast<int>(packet.size())) >= 0;
}

bool sendTalkDataV6_dvr2(CDvrDevice*, void* link, int value, const char* data, int length, int value2)
{
    std::vector<unsigned char> packet;
    if (!talkPacket(packet, value, data, length, value2)) return false;
    return sendSocketData_dvr2(link, packet.data(), static_cast<int>(packet.size())) >= 0;
}

bool sendSettingSerial_dvr2(CDvrDevice* device, bool open, const afk_trans_channel_param_s& param)
{
    if (!device) return false;
    unsigned char packet[32] = {dvrproto::kTransSerial};
    packet[8] = static_cast<unsigned char>(param.nTransType + 1);
    memcpy(packet + 10, param.lineSettings, 4);
    packet[15] = static_cast<unsigned char>(param.nTransType >> 16);
    packet[9] = open ? 1 : 3;
    packet[14] = open ? 1 : 0;
    if (sendcammand_dvr2(device, packet, sizeof packet) < 0) return false;
    if (!open) return true;
    packet[9] = 3;
    return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
}

bool sendTransSerialData_dvr2(CDvrDevice* device, int port, const char* data, int length)
{
    if (!device || !data || length <= 0) return false;
    std::vector<unsigned char> packet(32 + static_cast<size_t>(length), 0);
    packet[0] = dvrproto::kTransSerial;
    packet[8] = (port & 0xFFFF) != 0 ? 1 : 0;
    packet[9] = 2;
    packet[15] = static_cast<unsigned char>(port >> 16);
    memcpy(packet.data() + 32, data, static_cast<size_t>(length));
    return sendWithExtension(device, packet, static_cast<size_t>(length));
}

bool sendQueryTransCom_dvr2(CDvrDevice* device, int port)
{
    return sendHeader(device, dvrproto::kTransSerial, {{8, port + 1}, {9, 5}, {15, port >> 16}});
}

bool sendQueryDeviceTime_dvr2(CDvrDevice* device) { return sendHeader(device, dvrproto::kDeviceTime); }

bool sendSetupDeviceTime_dvr2(CDvrDevice* device, int year, int month, int day, int hour, int minute, int second,
                              int extra)
{
    return sendHeader(device, dvrproto::kDeviceTime,
                      {{8, 1}, {16, year % 100}, {17, month}, {18, day}, {19, hour}, {20, minute}, {21, second},
                       {22, extra & 0xFF}, {23, (extra >> 8) & 0xFF}});
}

bool sendQueryProtocol_dvr2(CDvrDevice* device, int a, int b)
{
    return sendHeader(device, dvrproto::kProtocolQuery, {{8, a}, {9, b}});
}

bool sendQuerySystemInfo_dvr2(CDvrDevice* device, int type, int value, const char* data, int length)
{
    if (!device || length < 0 || (length > 0 && !data)) return false;
    std::vector<unsigned char> packet(32 + static_cast<size_t>(length), 0);
    packet[0] = dvrproto::kSystemInfo;
    packet[8] = static_cast<unsigned char>(type);
    if (type == 4) packet[12] = 0xFF;
    if (type == 31) packet[20] = 1;
    if (type == 34) {
        packet[12] = static_cast<unsigned char>(value);
        packet[20] = static_cast<unsigned char>(value >> 8);
    }
    if (type == 36 || type == 47) packet[12] = static_cast<unsigned char>(value);
    if (length > 0) memcpy(packet.data() + 32, data, static_cast<size_t>(length));
    return sendWithExtension(device, packet, static_cast<size_t>(length));
}

bool sendQuerydevstate_dvr2(CDvrDevice* device, int a, int b)
{
    return sendHeader(device, dvrproto::kDeviceState, {{8, b}, {9, a}});
}

bool sendQueryChannelName_dvr2(CDvrDevice* device)
{
    const bool first = sendHeader(device, dvrproto::kChannelName, {{8, 0}});
    const bool second = sendHeader(device, dvrproto::kChannelName, {{8, 1}});
    return first && second;
}

bool sendEmailTestFunc_dvr2(CDvrDevice* device, int type, int, const char* data)
{
    if (!device) return false;
    size_t extension = 0;
    if (type == 4 && data) extension = strnlen(data, 4096);
    if (type == 3 && data) extension = 376;
    std::vector<unsigned char> packet(32 + extension, 0);
    packet[0] = dvrproto::kTestFunction;
    packet[8] = static_cast<unsigned char>(type);
    if (extension) memcpy(packet.data() + 32, data, extension);
    return sendWithExtension(device, packet, extension);
}

bool sendUserOperate_dvr2(CDvrDevice* device, int operation, const char* data, int length, bool multi)
{
    if (!device) return false;
    if (length < 0) return true;
    if (length > 0 && !data) return false;
    const uint32_t sequence = GetPacketSequence();
    const size_t chunkLimit = 32768;
    size_t position = 0;
    int index = 0;
    do {
        const size_t n = std::min(chunkLimit, static_cast<size_t>(length) - position);
        std::vector<unsigned char> packet(32800, 0);
        packet[0] = dvrproto::kUserOperate;
        packet[8] = static_cast<unsigned char>(operation);
        if (multi) {
            packet[9] |= 1;
            packet[15] = static_cast<unsigned char>(index);
            putLe32(packet.data() + 16, static_cast<uint32_t>(length));
            putLe32(packet.data() + 20, sequence);
        }
        if (n) memcpy(packet.data() + 32, data + position, n);
        if (!sendWithExtension(device, packet, n)) return false;
        position += n;
        ++index;
    } while (position < static_cast<size_t>(length));
    return true;
}

bool sendSetupRecordState_dvr2(CDvrDevice* device, const unsigned char* states, int length, int value)
{
    if (!device || !states || length < 0) return false;
    if (length <= 16) {
        unsigned char packet[32] = {dvrproto::kRecordState};
        memcpy(packet + 8, states, static_cast<size_t>(length));
        packet[29] = static_cast<unsigned char>(value);
        return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
    }
    std::vector<unsigned char> packet(32 + static_cast<size_t>(length), 0);
    packet[0] = dvrproto::kRecordState;
    packet[28] = 3;
    packet[29] = static_cast<unsigned char>(value);
    memcpy(packet.data() + 32, states, static_cast<size_t>(length));
    return sendWithExtension(device, packet, static_cast<size_t>(length));
}

bool sendSetupChannelOsdString_dvr2(CDvrDevice* device, int channel, int flag, const int* items, const char* text,
                                    int length)
{
    if (!device || !items || !text || length != 120) return false;
    for (int i = 0; i < 6; ++i) {
        std::vector<unsigned char> packet(52, 0);
        packet[0] = dvrproto::kBurnControl;
        packet[8] = 1;
        packet[12] = static_cast<unsigned char>(i);
        packet[16] = static_cast<unsigned char>(channel);
        const char* slot = text + 20 * i;
        const bool filled = slot[0] != '\0';
        if (filled) {
            packet[20] = flag != 0 ? 1 : 0;
            packet[24] = static_cast<unsigned char>(items[i]);
            memcpy(packet.data() + 32, slot, 20);
        }
        if (!sendWithExtension(device, packet, filled ? 20 : 0)) return false;
    }
    return true;
}

bool sendImportCfgFile_dvr2(CDvrDevice* device)
{
    return sendHeader(device, dvrproto::kConfigFile, {{8, 3}, {10, 1}});
}

int sendImportCfgData_dvr2(CDvrDevice* device, int packetNumber, const char* data, int length,
                           afk_upgrade_channel_param_s* param)
{
    if (!device || !param || length > 1024) return -1;
    if (length < 0) {
        unsigned char packet[32] = {dvrproto::kConfigFile};
        packet[8] = 3;
        packet[10] = 3;
        packet[11] = 1;
        return sendcammand_dvr2(device, packet, sizeof packet);
    }
    if (length > 0 && !data) return -1;
    std::vector<unsigned char> packet(1108, 0);
    packet[0] = dvrproto::kConfigFile;
    putLe32(packet.data() + 4, 1076);
    packet[8] = 3;
    packet[10] = 2;
    packet[11] = 1;
    unsigned char* record = packet.data() + 32;
    putLe32(record, param->nFileSize);
    record[4] = 1;
    const char* slash = strrchr(param->szFilePath, '/');
    const char* name = slash ? slash + 1 : param->szFilePath;
    memcpy(record + 8, name, strnlen(name, 31));
    putLe32(record + 40, param->nFileSize);
    putLe32(record + 44, static_cast<uint32_t>(packetNumber));
    putLe32(record + 48, static_cast<uint32_t>(length));
    if (length > 0) memcpy(record + 52, data, static_cast<size_t>(length));
    return sendcammand_dvr2(device, packet.data(), static_cast<int>(packet.size()));
}

bool sendIPCUpgrade_dvr2(CDvrDevice* device, afk_upgrade_channel_param_s* param)
{
    if (!device || !param) return false;
    std::vector<unsigned char> packet(512, 0);
    packet[0] = dvrproto::kCameraUpgrade;
    putLe32(packet.data() + 12, static_cast<uint32_t>(param->nListTarget));
    char* text = reinterpret_cast<char*>(packet.data() + 32);
    int length;
    if (param->nIpcMode == 1 || param->nIpcMode == 2) {
        packet[9] = 1;
        const char* action = param->nListAction == 1 ? "Append" : param->nListAction == 0 ? "Cover" : "";
        length = snprintf(text, 480, "Type:%s\r\nAction:%s\r\nFileLength:%d\r\n\r\n",
                          param->nIpcMode == 2 ? "WhiteList" : "BlackList", action,
                          static_cast<int>(param->nFileSize));
    } else {
        char maker[64] = {};
        TranslateIPCTypeTostr(param->byIpcMaker, maker);
        length = snprintf(text, 480, "Channel:%d\r\nManufacturer:%.63s\r\nFileLength:%d\r\n", param->nIpcChannel, maker,
                          static_cast<int>(param->nFileSize));
    }
    if (length < 0 || length >= 480) return false;
    return sendWithExtension(device, packet, static_cast<size_t>(length));
}

int sendIPCUpgradeData_dvr2(CDvrDevice* device, int packetNumber, const char* data, int length,
                            afk_upgrade_channel_param_s* param)
{
    if (!device || !param || length > 1024) return -1;
    const unsigned char listByte = (param->nIpcMode == 1 || param->nIpcMode == 2) ? 1 : 0;
    std::vector<unsigned char> packet(32 + static_cast<size_t>(length > 0 ? length : 0), 0);
    packet[0] = dvrproto::kCameraUpgrade;
    packet[9] = listByte;
    putLe32(packet.data() + 12, static_cast<uint32_t>(param->nListTarget));
    if (length < 0) {
        packet[8] = 2;
        return sendcammand_dvr2(device, packet.data(), 32);
    }
    if (length > 0 && !data) return -1;
    packet[8] = 1;
    putLe32(packet.data() + 4, static_cast<uint32_t>(length));
    putLe32(packet.data() + 16, static_cast<uint32_t>(packetNumber));
    if (length > 0) memcpy(packet.data() + 32, data, static_cast<size_t>(length));
    return sendcammand_dvr2(device, packet.data(), static_cast<int>(packet.size()));
}

bool sendSnap_mobile(CDvrDevice* device, const afk_snap_request& snapshot, bool form)
{
    unsigned char packet[72] = {dvrproto::kChannelBitmap};
    packet[28] = 0x0A;
    putLe32(packet + 4, 40);
    if (form) {
        putLe32(packet + 32, static_cast<uint32_t>(snapshot.Channel));
        putLe32(packet + 44, static_cast<uint32_t>(snapshot.mode));
        putLe32(packet + 52, static_cast<uint32_t>(snapshot.CmdSerial));
        packet[56] = snapshot.mode != -1 ? 1 : 0;
    } else {
        if (snapshot.Channel >= 0 && snapshot.Channel < 16 && snapshot.mode != -1) packet[8 + snapshot.Channel] = 1;
        memcpy(packet + 32, &snapshot, sizeof snapshot);
    }
    return writeDirect(device, packet, sizeof packet);
}

bool sendGpsAlarm_mobile(CDvrDevice* device, const afk_gps_request& request)
{
    unsigned char packet[32] = {dvrproto::kAlarmSubscribe};
    packet[8] = request.bStart ? 2 : 3;
    packet[12] = 0x9B;
    putLe32(packet + 24, static_cast<uint32_t>(request.InterTime));
    putLe32(packet + 28, static_cast<uint32_t>(request.KeepTime));
    return writeDirect(device, packet, sizeof packet);
}

bool sendGpsTempHumdity_mobile(CDvrDevice* device, const afk_gps_request& request)
{
    unsigned char packet[32] = {dvrproto::kAlarmSubscribe};
    packet[8] = request.bStart ? 2 : 3;
    packet[12] = 0xA3;
    packet[26] = static_cast<unsigned char>(request.InterTime);
    packet[27] = static_cast<unsigned char>(request.InterTime >> 8);
    return writeDirect(device, packet, sizeof packet);
}
