#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "devicesdk/LiveViewSdk.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

using dvrproto::putLe32;

namespace {

const int kTextHead = 32;

bool sendPacket(CDvrDevice* device, unsigned char* packet, unsigned int extensionLength)
{
    dvrproto::setExtensionLength(packet, extensionLength);
    return sendcammand_dvr2(device, packet, static_cast<int>(kTextHead + extensionLength)) >= 0;
}

// An 0xF4 text request in a zeroed buffer of `size` bytes.
bool sendText(CDvrDevice* device, size_t size, const char* text)
{
    std::vector<unsigned char> packet(size, 0);
    packet[0] = dvrproto::kTextRequest;
    const size_t room = size - kTextHead;
    const size_t length = strnlen(text, room);
    memcpy(packet.data() + kTextHead, text, length);
    return sendPacket(device, packet.data(), static_cast<unsigned int>(length));
}

bool textForm(CDvrDevice* device)
{
    int version = 0;
    device->device_get_info(1, &version);
    return version > 5;
}

void putLe16(unsigned char* at, unsigned int value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void putDate(unsigned char* at, const NET_TIME& time)
{
    putLe16(at, time.dwYear);
    at[2] = static_cast<unsigned char>(time.dwMonth);
    at[3] = static_cast<unsigned char>(time.dwDay);
    at[4] = static_cast<unsigned char>(time.dwHour);
    at[5] = static_cast<unsigned char>(time.dwMinute);
    at[6] = static_cast<unsigned char>(time.dwSecond);
}

void setOneBasedChannel(unsigned char* packet, int channel)
{
    dvrproto::setWideChannel(packet, channel + 1);
}

// Channel bytes and stream types of the open live views (n at most 16).
void fillRealPlayBitmap(CDvrDevice* device, unsigned char* packet, int n)
{
    for (int i = 0; i < n; ++i) {
        CDvrChannel* channel = device->device_get_channel(1, static_cast<unsigned int>(i), 0);
        if (!channel) continue;
        packet[8 + i] = 1;
        packet[32 + i] = static_cast<unsigned char>(static_cast<CDvrMediaChannel*>(channel)->GetStreamType());
        channel->channel_decRef();
    }
}

CDvrPreviewChannel* openPreview(CDvrDevice* device, int n)
{
    return static_cast<CDvrPreviewChannel*>(device->device_get_channel(5, static_cast<unsigned int>(n), 0));
}

// The live view and preview start and stop of newer protocols.
bool sendStreamText(CDvrDevice* device, const char* parameterName, int channel, int stream, bool start, int netType,
                    unsigned int connectId, const char* ip, int port, unsigned int transaction)
{
    char text[512];
    int length = snprintf(text, sizeof text,
                          "TransactionID:%u\r\nMethod:GetParameterNames\r\nParameterName:%s\r\nchannel:%d\r\n"
                          "state:%d\r\nConnectionID:%d\r\nstream:%d\r\n",
                          transaction, parameterName, channel, start ? 1 : 0, static_cast<int>(connectId & 0xFFFFFF),
                          stream);
    if (netType == 1 && length > 0 && length < static_cast<int>(sizeof text))
        length += snprintf(text + length, sizeof text - length, "IP:%s\r\nPort:%d\r\n", ip ? ip : "", port);
    if (length > 0 && length < static_cast<int>(sizeof text)) snprintf(text + length, sizeof text - length, "\r\n");
    return sendText(device, 544, text);
}

bool sendMonitorExtended(CDvrDevice* device, int channel, int stream, bool start, int netType, const char* ip,
                         int port)
{
    unsigned char packet[128] = {};
    packet[0] = dvrproto::kChannelBitmap;
    packet[3] = 1;
    packet[26] = 8;
    char* text = reinterpret_cast<char*>(packet + 32);
    const size_t room = sizeof packet - 32;
    int length;
    if (netType == 1)
        length = snprintf(text, room, "ChannelName:%d\r\nStream:%d\r\nOperate:%d\r\nProtocol:udp\r\nip:%s\r\nport:%d\r\n\r\n",
                          channel, stream, start ? 1 : 0, ip ? ip : "", port);
    else if (netType == 2)
        length = snprintf(text, room, "ChannelName:%d\r\nStream:%d\r\nOperate:%d\r\nProtocol:multicast\r\n\r\n", channel,
                          stream, start ? 1 : 0);
    else
        length = snprintf(text, room, "ChannelName:%d\r\nStream:%d\r\nOperate:%d\r\nProtocol:tcp\r\n\r\n", channel,
                          stream, start ? 1 : 0);
    if (length < 0 || static_cast<size_t>(length) >= room) return false;
    return sendPacket(device, packet, static_cast<unsigned int>(length));
}

} // namespace

uint32_t packDeviceTime(const NET_TIME& t)
{
    return ((t.dwYear - 2000) & 0x3F) << 26 | (t.dwMonth & 0xF) << 22 | (t.dwDay & 0x1F) << 17 |
           (t.dwHour & 0x1F) << 12 | (t.dwMinute & 0x3F) << 6 | (t.dwSecond & 0x3F);
}

NET_TIME unpackDeviceTime(uint32_t packed)
{
    return NET_TIME{(packed >> 26) + 2000, (packed >> 22) & 0xF, (packed >> 17) & 0x1F,
                    (packed >> 12) & 0x1F,  (packed >> 6) & 0x3F,  packed & 0x3F};
}

bool sendMonitor_dvr2(CDvrDevice* device, int channel, int stream, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int transaction)
{
    if (!device || !dvrproto::isOneLine(ip)) return false;
    if (textForm(device))
        return sendStreamText(device, "Velkor.Device.Network.Monitor.General", channel, stream, start, netType,
                              connectId, ip, port, transaction);
    const int n = device->GetDvrInfo().nChannelCount;
    int ability = 0;
    device->device_get_info(37, &ability);
    if (n > 16 || (ability >= 2 && channel > 15))
        return sendMonitorExtended(device, channel, stream, start, netType, ip, port);
    if (channel < 0 || channel >= 16) return false;

    unsigned char packet[96] = {};
    packet[0] = dvrproto::kChannelBitmap;
    packet[3] = 1;
    fillRealPlayBitmap(device, packet, n);
    packet[8 + channel] = start ? 1 : 0;
    if (stream != 0) packet[32 + channel] = static_cast<unsigned char>(stream);
    if (CDvrPreviewChannel* preview = openPreview(device, n)) {
        packet[24] = 0xFF;
        packet[25] = 0x00;
        preview->channel_decRef();
    }
    int version = 0;
    device->device_get_info(1, &version);
    const bool udpLayout = netType == 1 || (netType == 2 && version <= 4);
    if (!udpLayout) {
        if (netType == 2) packet[26] = 2;
        return sendPacket(device, packet, 16);
    }
    packet[26] = static_cast<unsigned char>(netType);
    memset(packet + 32, 0, 40);
    if (netType == 1) {
        in_addr address{};
        if (ip) inet_pton(AF_INET, ip, &address);
        memcpy(packet + 32, &address, 4);
        putLe16(packet + 36, static_cast<unsigned int>(port));
    }
    packet[38] = static_cast<unsigned char>(channel);
    packet[39] = start ? 1 : 0;
    packet[40] = static_cast<unsigned char>(stream);
    return sendPacket(device, packet, 40);
}

bool sendMonitor_dvr2_multirealplay(CDvrDevice* device, afk_channel_connect_handle_param* params, int count,
                                    bool start)
{
    if (!device || !device->GetMainSocket()) return false;
    const int n = device->GetDvrInfo().nChannelCount < 16 ? device->GetDvrInfo().nChannelCount : 16;
    unsigned char packet[48] = {};
    packet[0] = dvrproto::kChannelBitmap;
    packet[3] = 1;
    fillRealPlayBitmap(device, packet, n);
    for (int i = 0; params && i < count; ++i) {
        const int channel = params[i].nChannel;
        if (channel < 0 || channel >= n) continue;
        packet[8 + channel] = start ? 1 : 0;
        packet[32 + channel] = static_cast<unsigned char>(params[i].nStreamType);
    }
    return sendPacket(device, packet, 16);
}

bool sendPreview_dvr2(CDvrDevice* device, int splitType, int channel, bool start, int netType, unsigned int connectId,
                      const char* ip, int port, unsigned int transaction)
{
    if (!device || !dvrproto::isOneLine(ip)) return false;
    if (textForm(device))
        return sendStreamText(device, "Velkor.Device.Network.Preview.General", channel, splitType, start, netType,
                              connectId, ip, port, transaction);
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kChannelBitmap;
    memset(packet + 8, 2, 16);
    if (start) {
        packet[24] = static_cast<unsigned char>(splitType);
        if (splitType != 0) packet[25] = static_cast<unsigned char>(channel / splitType);
    }
    return sendPacket(device, packet, 0);
}

bool sendCapture_dvr2(CDvrDevice* device, int channel, int, int flag)
{
    if (!device) return false;
    const int n = device->GetDvrInfo().nChannelCount < 16 ? device->GetDvrInfo().nChannelCount : 16;
    if (channel < 0 || channel >= 16) return false;
    unsigned char packet[48] = {};
    packet[0] = dvrproto::kChannelBitmap;
    packet[3] = 1;
    fillRealPlayBitmap(device, packet, n);
    packet[8 + channel] = static_cast<unsigned char>(flag);
    packet[32 + channel] = 4;
    if (CDvrPreviewChannel* preview = openPreview(device, n)) {
        int previewChannel = 0, type = 0;
        preview->GetPreviewType(&previewChannel, &type);
        packet[24] = static_cast<unsigned char>(previewChannel);
        packet[25] = static_cast<unsigned char>(type);
        preview->channel_decRef();
    }
    return sendPacket(device, packet, 16);
}

bool sendQueryRecord_dvr2(CDvrDevice* device, const afk_query_record_s& query, int mode)
{
    if (!device) return false;
    unsigned char packet[544] = {};
    packet[0] = dvrproto::kRecordQuery;
    const int c = query.nChannel + 1;
    if (device->GetDvrInfo().nChannelCount > 255) {
        packet[2] = query.nChannel == -1 ? 0xFF : static_cast<unsigned char>(c >> 8);
        packet[8] = query.nChannel == -1 ? 0xFF : static_cast<unsigned char>(c & 0xFF);
    } else {
        packet[2] = query.nChannel == -1 ? 0xFF : 0;
        packet[8] = (query.nChannel == -1 || query.nChannel == 255) ? 0xFF : static_cast<unsigned char>(c);
    }
    putDate(packet + 9, query.stStartTime);
    packet[16] = static_cast<unsigned char>(query.nRecordType);
    packet[17] = query.byRecordFileProtocol;
    packet[18] = query.bTime;
    int queryNext = 0;
    device->device_get_info(24, &queryNext);
    packet[19] = queryNext > 0 ? 1 : 0;

    unsigned int extension = 0;
    const int type = query.nRecordType;
    const size_t cardLength = strnlen(query.szCardNo, sizeof query.szCardNo);
    if (type == 4 || type == 5 || type == 10) {
        extension = static_cast<unsigned int>(cardLength < 254 ? cardLength : 254);
        memcpy(packet + 32, query.szCardNo, extension);
    } else if (type == 9) {
        if (mode == 0) {
            packet[16] = 6;
            packet[25] = 0x10;
        } else if (mode == 1) {
            packet[16] = 0;
        }
    } else if (type == 8) {
        if (mode == 0) return false;
        packet[16] = 15;
        putLe32(packet + 32, packDeviceTime(query.stEndTime));
        const size_t card = cardLength < 20 ? cardLength : 20;
        memcpy(packet + 36, query.szCardNo, card);
        packet[56] = static_cast<unsigned char>(card);
        extension = 28;
    }
    if (type != 9) packet[26] = query.bExtendedRecord ? 1 : 0;
    if (query.bEndTimeAsExt && type != 4 && type != 8) {
        memset(packet + 32, 0, sizeof packet - 32);
        putDate(packet + 32, query.stEndTime);
        extension = 7;
        packet[16] = 6;
    }
    if (query.nQueryMode == 1) packet[20] = 1;
    return sendPacket(device, packet, extension);
}

bool sendQueryLog_dvr2(CDvrDevice* device, int value, int type, const char* data, int length)
{
    if (!device) return false;
    unsigned char packet[1056] = {};
    packet[0] = dvrproto::kLogQuery;
    unsigned int extension = 0;
    if ((type == 0 || type == 1) && value != -1) {
        packet[16] = static_cast<unsigned char>(value);
        if (value == 0) packet[9] = 1;
        if (type == 1) packet[17] = 1;
    } else if (type == 2 && data && length >= 0 && length < 256) {
        packet[9] = 2;
        packet[16] = static_cast<unsigned char>(value);
        memcpy(packet + 32, data, static_cast<size_t>(length));
        extension = static_cast<unsigned int>(length);
    } else if (type == 3 && data && length >= 0 && length <= static_cast<int>(sizeof packet) - 32) {
        packet[9] = 3;
        memcpy(packet + 32, data, static_cast<size_t>(length));
        extension = static_cast<unsigned int>(length);
    }
    return sendPacket(device, packet, extension);
}

bool sendDownload_dvr2(CDvrDevice* device, const afk_record_file_info_s& file, bool start, int isTime,
                       unsigned int connectId, bool download, unsigned char iframes, int offsetLength,
                       unsigned int transaction, const char* address, int direction)
{
    if (!device || !dvrproto::isOneLine(address)) return false;
    const bool picture = file.nRecordFileType == CLIENT_FOUND_RECORD_PICTURE;
    const int pictureIndex = file.bImportantRecID * 256 + file.bHint;
    const int channel = static_cast<int>(file.ch);
    if (textForm(device)) {
        char text[512];
        const int connection = static_cast<int>(connectId & 0xFFFFFF);
        if (!start) {
            snprintf(text, sizeof text,
                     "TransactionID:%d\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack."
                     "Stop\r\nchannel:%d\r\nConnectionID:%d\r\n\r\n",
                     static_cast<int>(transaction), channel + 1, connection);
            return sendText(device, 544, text);
        }
        char pictureLine[32] = "";
        if (picture) snprintf(pictureLine, sizeof pictureLine, "PicIndex:%d\r\n", pictureIndex);
        const NET_TIME& s = file.starttime;
        const NET_TIME& e = file.endtime;
        if (download)
            snprintf(text, sizeof text,
                     "TransactionID:%d\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack."
                     "download\r\nchannel:%d\r\nConnectionID:%d\r\nStartTime:%d&%d&%d&%d&%d&%d\r\nEndTime:%d&%d&%d&%d&"
                     "%d&%d\r\nDriveNo:%d\r\nClusterNo:%d\r\nHint:%d\r\nType:%d\r\nIsTime:%d\r\nOffLength:%d\r\n%s\r\n"
                     "Ukey:%s\r\n",
                     static_cast<int>(transaction), channel + 1, connection, s.dwYear, s.dwMonth, s.dwDay, s.dwHour,
                     s.dwMinute, s.dwSecond, e.dwYear, e.dwMonth, e.dwDay, e.dwHour, e.dwMinute, e.dwSecond,
                     file.driveno, file.startcluster, file.bHint, file.nRecordFileType, isTime, offsetLength,
                     pictureLine, "");
        else
            snprintf(text, sizeof text,
                     "TransactionID:%d\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack."
                     "General\r\nchannel:%d\r\nConnectionID:%d\r\nStartTime:%d&%d&%d&%d&%d&%d\r\nEndTime:%d&%d&%d&%d&"
                     "%d&%d\r\nDriveNo:%d\r\nClusterNo:%d\r\nHint:%d\r\nType:%d\r\nIFrames:%d\r\nIsTime:%d\r\n"
                     "OffLength:%d\r\nDirection:%d\r\n%s\r\nUkey:%s\r\n",
                     static_cast<int>(transaction), channel + 1, connection, s.dwYear, s.dwMonth, s.dwDay, s.dwHour,
                     s.dwMinute, s.dwSecond, e.dwYear, e.dwMonth, e.dwDay, e.dwHour, e.dwMinute, e.dwSecond,
                     file.driveno, file.startcluster, file.bHint, file.nRecordFileType, iframes, isTime,
                     offsetLength, direction, pictureLine, "");
        return sendText(device, 544, text);
    }

    unsigned char packet[288] = {};
    char* text = reinterpret_cast<char*>(packet + 32);
    const size_t room = sizeof packet - 32 - 1;
    size_t extension = 0;
    if (address && *address) {
        const int n = snprintf(text, room, "IP:%s\r\n", address);
        if (n < 0 || static_cast<size_t>(n) >= room) return false;
        extension = static_cast<size_t>(n);
    }
    setOneBasedChannel(packet, channel);
    if (!start) {
        packet[0] = dvrproto::kPlaybackStop;
        return sendPacket(device, packet, static_cast<unsigned int>(extension));
    }
    packet[0] = download ? dvrproto::kDownloadByFile : dvrproto::kPlaybackByFile;
    putDate(packet + 9, file.starttime);
    packet[16] = static_cast<unsigned char>(file.driveno & 0xFF);
    putLe32(packet + 17, file.startcluster);
    packet[21] = picture ? 1 : 0;
    packet[22] = file.bHint;
    packet[24] = iframes;
    packet[26] = static_cast<unsigned char>((file.driveno >> 8) & 0xFF);
    if (isTime == CLIENT_PLAYBACK_TIME_MODE_TIME) {
        packet[27] = 1;
        const NET_TIME& e = file.endtime;
        const NET_TIME wrapped{2000 + e.dwYear % 100, e.dwMonth % 100, e.dwDay % 100,
                               e.dwHour % 100,       e.dwMinute % 100, e.dwSecond % 100};
        putLe32(packet + 28, packDeviceTime(wrapped));
    }
    if (picture) {
        const int n = snprintf(text + extension, room - extension, "PicIndex:%d\r\n", pictureIndex);
        if (n < 0 || static_cast<size_t>(n) >= room - extension) return false;
        extension += static_cast<size_t>(n);
    }
    return sendPacket(device, packet, static_cast<unsigned int>(extension));
}

bool sendDownload_control_dvr2(CDvrDevice* device, int channel, int offset, int length, unsigned int connectId)
{
    if (!device) return false;
    if (textForm(device)) {
        char text[400];
        snprintf(text, sizeof text,
                 "TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.Offset\r\n"
                 "channel:%d\r\nConnectionID:%d\r\nOffsetType:%d\r\nLength:%d\r\n\r\n",
                 channel + 1, static_cast<int>(connectId & 0xFFFFFF), length == -1 ? 1 : 0,
                 length == -1 ? offset : length);
        return sendText(device, 544, text);
    }
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kPlaybackSeek;
    setOneBasedChannel(packet, channel);
    putLe32(packet + 9, static_cast<uint32_t>(offset));
    putLe32(packet + 16, static_cast<uint32_t>(length));
    return sendPacket(device, packet, 0);
}

bool sendDownLoad_pause_dvr2(CDvrDevice* device, int channel, bool pause, unsigned int connectId)
{
    if (!device) return false;
    if (textForm(device)) {
        char text[400];
        snprintf(text, sizeof text,
                 "TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.Pause\r\n"
                 "channel:%d\r\nConnectionID:%d\r\nPause:%d\r\n\r\n",
                 channel + 1, static_cast<int>(connectId & 0xFFFFFF), pause ? 0 : 1);
        return sendText(device, 544, text);
    }
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kPlaybackPause;
    packet[1] = pause ? 0 : 1;
    setOneBasedChannel(packet, channel);
    return sendPacket(device, packet, 0);
}

bool sendPlaySpeed_control_dvr2(CDvrDevice* device, const afk_playspeed_control_param_s* param)
{
    if (!device || !param) return false;
    if (textForm(device)) {
        char text[400];
        snprintf(text, sizeof text,
                 "TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.CtlSpeed"
                 "\r\nchannel:%d\r\nConnectionID:%d\r\nspeed:%d\r\nspeedMode:%d\r\nposition:%d\r\n\r\n",
                 param->nChannel + 1, static_cast<int>(param->nConnectID & 0xFFFFFF),
                 param->bReverse ? -param->nSpeed : param->nSpeed, param->nSpeedMode, param->nPosition);
        return sendText(device, 544, text);
    }
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kPlaybackSpeed;
    setOneBasedChannel(packet, param->nChannel);
    packet[11] = static_cast<unsigned char>(param->nPosition);
    packet[12] = static_cast<unsigned char>(param->bReverse);
    packet[13] = static_cast<unsigned char>(param->nSpeedMode);
    packet[14] = static_cast<unsigned char>(param->nSpeed);
    return sendPacket(device, packet, 0);
}

bool sendIntelligentPlayBack_control_dvr2(CDvrDevice* device, const afk_IntelligentSearchPlay_control_param_s* param)
{
    if (!device || !param) return false;
    unsigned char packet[32 + 132] = {};
    packet[0] = dvrproto::kPlaybackSpeed;
    packet[2] = static_cast<unsigned char>((param->nChannel + 1) >> 8);
    packet[15] = param->byMode;
    memcpy(packet + 32, param->searchBlock, sizeof param->searchBlock);
    return sendPacket(device, packet, 132);
}

bool sendForceIframe_dvr2(CDvrDevice* device, int channel, int stream)
{
    if (!device) return false;
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kForceIFrame;
    packet[2] = static_cast<unsigned char>(channel >> 8);
    packet[stream == 0 ? 8 : 9] = static_cast<unsigned char>(channel & 0xFF);
    packet[12] = static_cast<unsigned char>(stream);
    return sendPacket(device, packet, 0);
}

bool sendLimitFlux_dvr2(CDvrDevice* device, uint16_t rate)
{
    if (!device) return false;
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kLimitFlux;
    putLe16(packet + 8, rate);
    return sendPacket(device, packet, 0);
}

bool sendUpgradeControl_dvr2(CDvrDevice* device, afk_upgrade_channel_param_s* param)
{
    if (!device || !param) return false;
    unsigned char packet[32 + 64] = {};
    packet[0] = dvrproto::kUpgrade;
    packet[8] = param->byUpgradeType;
    memcpy(packet + 10, "start", 5);
    packet[24] = 1;
    putLe32(packet + 28, param->nFileSize);
    unsigned int extension = 0;
    if (param->bMd5) {
        const int n = snprintf(reinterpret_cast<char*>(packet + 32), sizeof packet - 32, "MD5:%.32s\r\n", param->szMd5);
        extension = n > 0 ? static_cast<unsigned int>(n) : 0;
    }
    return sendPacket(device, packet, extension);
}

int sendUpgradeData_dvr2(CDvrDevice* device, int packetNumber, const char* data, int length,
                         afk_upgrade_channel_param_s* param)
{
    if (!device || !param || length > 1024) return -1;
    unsigned char packet[32 + 1024] = {};
    packet[0] = dvrproto::kUpgrade;
    packet[8] = param->byUpgradeType;
    if (length < 0) {
        packet[9] = static_cast<unsigned char>(packetNumber);
        memcpy(packet + 10, "End", 4);
        packet[24] = 2;
        return sendcammand_dvr2(device, packet, 32);
    }
    if (length > 0 && !data) return -1;
    putLe32(packet + 4, static_cast<uint32_t>(length));
    putLe32(packet + 10, static_cast<uint32_t>(packetNumber));
    packet[24] = param->bFirstPacket ? 4 : 3;
    param->bFirstPacket = 0;
    if (length > 0) memcpy(packet + 32, data, static_cast<size_t>(length));
    return sendcammand_dvr2(device, packet, 32 + length);
}

bool sendQueryIPByName_DDNS(CDvrDevice* device, const char* name, int length)
{
    if (!device || !device->GetMainSocket() || !name || length < 0) return false;
    unsigned char packet[96] = {};
    packet[0] = dvrproto::kLimitFlux;
    const int kept = length < 64 ? length : 64;
    dvrproto::putLe32(packet + 4, static_cast<uint32_t>(kept));
    putLe16(packet + 8, 50);
    memcpy(packet + 32, name, strnlen(name, static_cast<size_t>(kept)));
    return device->GetMainSocket()->WriteData(reinterpret_cast<char*>(packet), sizeof packet) >= 0;
}

void parseSearchRecordResult_dvr2(int, const unsigned char* ext, int length, afk_record_file_info_s** records,
                                  int* count, bool picture, int replyType, bool extended)
{
    if (records) *records = nullptr;
    if (count) *count = 0;
    if (!ext || length <= 0 || !records || !count) return;
    const bool card = replyType == 15;
    const int size = card ? 80 : extended ? 56 : 24;
    const int n = length / size;
    if (n == 0) return;
    auto* out = new (std::nothrow) afk_record_file_info_s[static_cast<size_t>(n)]();
    if (!out) return;
    for (int i = 0; i < n; ++i) {
        const unsigned char* r = ext + i * size;
        afk_record_file_info_s& file = out[i];
        const unsigned char typeByte = card ? r[76] : r[0];
        file.starttime = unpackDeviceTime(dvrproto::getLe32(r + 4));
        file.endtime = unpackDeviceTime(dvrproto::getLe32(r + 8));
        file.size = dvrproto::getLe32(r + 12);
        file.nRecordFileType =
            (typeByte & 0x30) == 0 ? CLIENT_FOUND_RECORD_PICTURE : static_cast<uint8_t>((typeByte >> 6) & 0x3);
        if (card) {
            const uint32_t channelPlusOne = dvrproto::getLe32(r + 48);
            file.ch = channelPlusOne ? channelPlusOne - 1 : (typeByte & 0xF);
            file.driveno = static_cast<uint32_t>(r[1]) | static_cast<uint32_t>(r[47]) << 8;
            file.bHint = r[2];
            file.startcluster = dvrproto::getLe32(r + 20);
            memcpy(file.filename, r + 24, 20);
            file.bImportantRecID = r[45];
            file.bRecType = r[46];
            file.framenum = dvrproto::getLe32(r + 52);
            continue;
        }
        file.ch = typeByte & 0xF;
        file.startcluster = dvrproto::getLe32(r + 16);
        file.driveno = r[20];
        if (!picture) {
            file.bHint = r[21];
            file.bImportantRecID = r[22];
            file.bRecType = r[23];
        }
        if (extended) file.framenum = dvrproto::getLe32(r + 24);
    }
    *records = out;
    *count = n;
}
