// Download requests beyond a single record file: synopsis and source records,
// several records at once, the exported configuration and the black and
// white lists.
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

namespace {

bool sendTextPacket(CDvrDevice* device, const std::string& text, size_t bufferSize)
{
    std::string packet(bufferSize, '\0');
    packet[0] = static_cast<char>(dvrproto::kTextRequest);
    const size_t length = text.size() < bufferSize - 32 ? text.size() : bufferSize - 32;
    memcpy(&packet[32], text.data(), length);
    dvrproto::setExtensionLength(reinterpret_cast<unsigned char*>(&packet[0]), static_cast<uint32_t>(length));
    return sendcammand_dvr2(device, &packet[0], static_cast<int>(32 + length)) >= 0;
}

std::string line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string line(const char* format, ...)
{
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    const int n = vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (n < 0) return std::string();
    return std::string(buffer, static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

std::string timeText(const NET_TIME& t)
{
    return line("%u&%u&%u&%u&%u&%u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
}

const std::string kTabs11(11, '\t');

} // namespace

bool sendSynopsisDownload_dvr2(CDvrDevice* device, const afk_Synopsis_file_info_s& file, bool start, int isTime,
                               unsigned int connectId, unsigned char iframes, int offsetLength, int fileKind,
                               int taskId, int64_t startOffsetKB, int64_t endOffsetKB)
{
    if (!device) return false;
    const int channel = file.nChannel + 1;
    const int connection = static_cast<int>(connectId & 0xFFFFFF);
    if (!start)
        return sendTextPacket(device,
                              line("TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network."
                                   "PlayBack.Stop\r\nchannel:%d\r\nConnectionID:%d\r\n\r\n",
                                   channel, connection),
                              1056);
    std::string text;
    if (fileKind == 1 || fileKind == 2) {
        const bool synopsis = fileKind == 1;
        if (!synopsis && !dvrproto::isOneLine(file.szFileDir)) return false;
        const std::string tab = synopsis ? kTabs11 : std::string();
        text = "TransactionID:0\r\n" + tab + "Method:GetParameterNames\r\n" + tab +
               "ParameterName:Velkor.Device.Network.PlayBack.General\r\n" + (synopsis ? tab : std::string(3, '\t')) +
               line("channel:%d\r\n", channel) + line("ConnectionID:%d\r\n", connection) + tab + "StartTime:" +
               timeText(file.stStartTime) + "\r\n" + tab + "EndTime:" + timeText(file.stEndTime) + "\r\n" + tab +
               line("DriveNo:%u\r\n", file.nDriveNo) + tab + line("ClusterNo:%u\r\n", file.nCluster) + tab +
               line("Hint:%d\r\n", file.byHint) + (synopsis ? "Type:SynopsisRecord\r\n" : "Type:SourceRecord\r\n") +
               tab + line("IFrames:%d\r\n", iframes) + tab + line("IsTime:%d\r\n", isTime) + tab +
               line("OffLength:%d\r\n", offsetLength) + tab + line("TaskID:%d\r\n", taskId);
        if (!synopsis) text += line("FileDir:%s\r\n", file.szFileDir);
        text += "\r\n";
        if (isTime == 2) {
            text.resize(text.size() - 2);
            text += line("StartFileOffset:%" PRId64 "\r\nEndFileOffset:%" PRId64 "\r\n\r\n", startOffsetKB * 1024,
                         endOffsetKB * 1024);
        }
    }
    return sendTextPacket(device, text, 1056);
}

bool sendMultiRecordDownload_dvr2(CDvrDevice* device, bool start, unsigned int connectId, unsigned int transaction,
                                  const afk_multiplayback_info* info)
{
    if (!device) return false;
    const int connection = static_cast<int>(connectId & 0xFFFFFF);
    if (!start)
        return sendTextPacket(device,
                              line("TransactionID:%d\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network."
                                   "PlayBack.Stop\r\nchannel:%d\r\nConnectionID:%d\r\n",
                                   static_cast<int>(transaction), 0, connection),
                              1056);
    if (!info || !dvrproto::isOneLine(info->szSubChannels) || !dvrproto::isOneLine(info->szResolution)) return false;
    const std::string text =
        line("TransactionID:%d\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.Compress\r\n",
             static_cast<int>(transaction)) +
        line("SubChannels:%.255s\r\nConnectionID:%d\r\nType:%d\r\n", info->szSubChannels, connection, info->nType) +
        "StartTime:" + timeText(info->stStartTime) + "\r\nEndTime:" + timeText(info->stEndTime) + "\r\n" +
        line("Resolution:%.31s\r\nBitRate:%d\r\nFPS:%d\r\n", info->szResolution, info->nBitRate, info->nFrameRate);
    return sendTextPacket(device, text, 1056);
}

bool sendExportCfgFile_dvr2(CDvrDevice* device, bool start, int fileType)
{
    if (!device || device->GetProtocolVersion() > 5) return false;
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kConfigFile;
    packet[8] = start ? 2 : 4;
    packet[9] = static_cast<unsigned char>(fileType);
    return sendcammand_dvr2(device, packet, 32) >= 0;
}

bool LoadBlackWhiteFile_dvr2(CDvrDevice* device, bool start, int listTarget, int listType)
{
    if (!device) return false;
    unsigned char packet[512] = {};
    packet[0] = dvrproto::kListExport;
    packet[8] = start ? 0 : 1;
    packet[9] = 1;
    dvrproto::putLe32(packet + 12, static_cast<uint32_t>(listTarget));
    int extension = 0;
    if (start) {
        const char* type = listType == 1 ? "WhiteList" : listType == 0 ? "BlackList" : "";
        extension = snprintf(reinterpret_cast<char*>(packet + 32), sizeof packet - 32, "Type:%s\r\n\r\n", type);
    }
    dvrproto::setExtensionLength(packet, static_cast<uint32_t>(extension));
    return sendcammand_dvr2(device, packet, 32 + extension) >= 0;
}
