// The newer media and device configurations a device answers over its text
// protocol: talk encoding, record packets, download rate, video outputs, TV
// margins, the OEM OSD switch, the decoder's sources, vehicle settings, ATM
// overlays, preset points and a decoder channel's tour.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "ConfigExLogCodes.h"
#include "Platform/NumberRange.h"
#include "Platform/SdkLog.h"
#include "MediaTextReplies.h"
#include "TextQuery.h"
#include "TextValues.h"
#include "Utils/NameTables.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "manager/DecoderTypes.h"
#include "devicesdk/AudioConfigSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/PtzSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "configex/NewConfigStructures.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "manager/LoginDevice.h"
#include "CheckedText.h"

using namespace cfgexlog;
namespace tv = textvalue;
using textquery::Reply;

namespace {

// One query whose reply `read` takes: its error, the empty-reply refusal,
// `read`'s refusal, or the query's result.
template <class Read>
int query(CManager* manager, long login, int kind, void* request, int replySize, int waittime, Read read,
          bool logNoMemory = false)
{
    Reply reply;
    if (!reply.Allocate(replySize)) {
        if (logNoMemory) SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", replySize);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const int result = textquery::QueryNotEmpty(manager, LoginDevice(login), kind, request, reply, waittime);
    if (result < 0) return result;
    const int parsed = read(reply.text.get());
    return parsed < 0 ? parsed : result;
}

std::string valuesRequest(const char* parameter, const std::string& extra = std::string())
{
    return std::string("Method:GetParameterValues\r\nParameterName:") + parameter + "\r\n" + extra + "\r\n";
}

bool word(const char* text, const char* key, const char* expected)
{
    char value[64];
    return tv::Text(text, key, value, sizeof value) && strcasecmp(value, expected) == 0;
}

// Every value of `key` in order into entry i of `fill`, at most `limit`.
template <class Fill>
void each(const char* text, const char* key, int size, int limit, Fill fill)
{
    int i = 0;
    tv::Every(text, key, size, limit, [&](const char* value) {
        fill(i++, value);
        return true;
    });
}

// The decoder's sources: the overview's keys, then one source per channel.
template <class Info>
int encoderSources(CManager* manager, long login, int32_t& count, Info* entries, int capacity, uint8_t* flags,
                   int waittime)
{
    int channels = 0;
    const int result = query(manager, login, 6, nullptr, 512, waittime, [&](const char* text) {
        if (!tv::Number(text, "ChannelNum:", channels)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        tv::Number(text, "HDAbility:", flags[0]);
        char value[64];
        flags[1] = !tv::Text(text, "TVAdjust:", value, sizeof value) || strcasecmp(value, "True") == 0;
        if (tv::Text(text, "DecodeTour:", value, sizeof value)) tv::Number(text, "TourMaxChn:", flags[2]);
        flags[3] = word(text, "RemotePTZControl:", "True");
        return 0;
    });
    if (result < 0) return result;
    count = channels;
    auto* decoder = dynamic_cast<CDecoderDevice*>(manager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    int last = result;
    for (int i = 0; i < std::min(channels, capacity); ++i) {
        last = decoder->QueryDecEncoderInfo(login, i, reinterpret_cast<__DEV_ENCODER_INFO*>(&entries[i]), waittime);
        if (last < 0) return last;
    }
    return last;
}

} // namespace

int mediareply::ReadVehicle(const char* text, QXDEV_ABOUT_VEHICLE_CFG& cfg)
{
    int value = 0;
    auto positive = [&](const char* key, auto& field) {
        if (!tv::Number(text, key, value)) return false;
        field = value > 0 ? 1 : 0;
        return true;
    };
    char noDisk[64];
    const bool complete = positive("AutoBoot.Enable:", cfg.bAutoBootEnable) &&
                          tv::Number(text, "AutoBoot.Day:", cfg.dwAutoBootTime) &&
                          positive("AutoShutDown.Enable:", cfg.bAutoShutDownEnable) &&
                          tv::Number(text, "AutoShutDown.Day:", cfg.dwAutoShutDownTime) &&
                          tv::Number(text, "AutoShutDown.DelayTime:", cfg.dwShutDownDelayTime) &&
                          tv::Text(text, "Event.NoDisk:", noDisk, sizeof noDisk);
    if (!complete) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (strcasecmp(noDisk, "Ignore") == 0) cfg.bEventNoDisk = 1;
    else if (strcasecmp(noDisk, "Reboot") == 0) cfg.bEventNoDisk = 2;
    else return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    tv::Number(text, "Wifi.Enable:", cfg.bWifiEnable);
    positive("UpperSpeed.Enable:", cfg.bUpperSpeedEnable);
    tv::Number(text, "UpperSpeed.Value:", cfg.dwUpperSpeedValue);
    tv::Number(text, "LowerSpeed.Enable:", cfg.bLowerSpeedEnable);
    tv::Number(text, "LowerSpeed.Value:", cfg.dwLowerSpeedValue);
    tv::Number(text, "UpperSpeed.DelayTime:", cfg.dwUpperSpeedTime);
    tv::Number(text, "LowerSpeed.DelayTime:", cfg.dwLowerSpeedTime);
    tv::Number(text, "AlarmMask.Enable:", cfg.bSpeedAlarmMaskEnable);
    tv::Number(text, "UpperSpeedAlarmRecord.Enable:", cfg.bUpperSpeedAlarmRecordEnable);
    tv::Number(text, "LowerSpeedAlarmRecord.Enable:", cfg.bLowerSpeedAlarmRecordEnable);
    return 0;
}

int mediareply::ReadOverlayGeneral(const char* text, QXDEV_ATM_OVERLAY_GENERAL& cfg)
{
    const char* const sources[] = {"Net", "Com", "Com422"};
    tv::Every(text, "DataSource:", 64, 64, [&](const char* value) {
        const int index = tv::NameIndex(sources, value);
        if (index >= 0) cfg.dwDataSource |= 1u << index;
        return true;
    });
    int slot = 0;
    tv::Every(text, "Protocol:", 64, 64, [&](const char* value) {
        if (strlen(value) <= 32 && slot < 32) tv::Copy(value, cfg.szProtocol[slot++], 33);
        return true;
    });
    return 0;
}

int mediareply::ReadOverlayConfig(const char* text, QXDEV_ATM_OVERLAY_CONFIG_EX& cfg)
{
    const char* const sources[] = {"Net", "Com", "Com422"};
    const char* const locations[] = {"LeftTop", "LeftBottom", "RightTop", "RightBottom"};
    char value[64];
    if (!tv::Text(text, "DataSource:", value, sizeof value)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int source = tv::NameIndex(sources, value);
    if (source < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfg.dwDataSource = static_cast<uint32_t>(source + 1);
    if (!tv::Text(text, "Protocol:", value, sizeof value)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    tv::Copy(value, cfg.szProtocol, sizeof cfg.szProtocol);
    tv::Every(text, "Channel:", 64, 1024, [&](const char* channel) {
        const int n = CheckedText::IntOf(channel);
        if (n >= 0 && n <= 255) cfg.dwChannelMask[n / 32] |= 1u << (n % 32);
        return true;
    });
    // The count is one byte: 255 identifiers at most, so that it stays true.
    cfg.nOverlayIdNum = static_cast<uint8_t>(tv::Every(text, "ChnOverlayIDs:", 64, 255, [&](const char* id) {
        cfg.dwOverlayIds[cfg.nOverlayIdNum++] = CheckedText::CastWhole<uint32_t>(id);
        return true;
    }));
    tv::Every(text, "Mode:", 64, 64, [&](const char* mode) {
        if (strcasecmp(mode, "Preview") == 0) cfg.bMode |= 1;
        if (strcasecmp(mode, "Encode") == 0) cfg.bMode |= 2;
        return true;
    });
    if (!tv::Text(text, "Location:", value, sizeof value)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfg.bLocation = static_cast<uint8_t>(tv::NameIndex(locations, value) + 1);
    tv::Number(text, "LatchTime:", cfg.dwLatchTime);
    return 0;
}

int mediareply::ReadPoints(const char* text, _QXDEV_POINT_CFG& cfg)
{
    char value[64];
    const char* at = GetProtocolValue(text, "ChnPresetNum:", "\r\n", value, sizeof value);
    if (!at) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfg.nSupportNum = CheckedText::IntOf(value);
    const int presets = std::max(cfg.nSupportNum, 0);
    // Lines in order: a channel's line, then its presets' lines.
    for (int line = 0; line < 16; ++line) {
        char info[64];
        const char* found = GetProtocolValue(at, "ChnIntellInfo:", "\r\n", info, sizeof info);
        if (!found) break;
        at = found;
        char* fields[3] = {};
        char* save = nullptr;
        char* field = strtok_r(info, "&", &save);
        for (int f = 0; f < 3 && field; ++f, field = strtok_r(nullptr, "&", &save)) fields[f] = field;
        // Channels count from 1; any number may come.
        const int channel = fields[0] ? TextToInt(fields[0]) : 0;
        QX_POINT_CHANNEL* entry = channel >= 1 && channel <= 16 ? &cfg.stuPointCfg[channel - 1] : nullptr;
        if (entry && fields[1]) tv::Copy(fields[1], entry->szIP, sizeof entry->szIP);
        if (entry && fields[2]) entry->nValue = CheckedText::IntOf(fields[2]);
        for (int p = 0; p < presets; ++p) {
            char preset[64];
            const char* next = GetProtocolValue(at, "ChnPresetInfo:", "\r\n", preset, sizeof preset);
            if (!next) break;
            at = next;
            char* keep = nullptr;
            const char* enable = strtok_r(preset, "&", &keep);
            const char* point = strtok_r(nullptr, "&", &keep);
            if (!entry || p >= 144) continue;
            entry->stuPoint[p].bEnable = enable && CheckedText::IntOf(enable) > 0 ? 1 : 0;
            entry->stuPoint[p].bPoint = point ? CheckedText::CastWhole<uint8_t>(point) : 0;
        }
    }
    return 0;
}

int mediareply::ReadTour(const char* text, __DEV_DECODER_TOUR_CFG& cfg)
{
    const int limit = 64;
    cfg.nCfgNum = tv::Every(text, "IP:", 128, limit, [&](const char* ip) {
        tv::Copy(ip, cfg.stuCfg[cfg.nCfgNum++].szIP, 128);
        return true;
    });
    const int n = cfg.nCfgNum;
    auto number = [&](const char* key, int32_t QX_DECODER_TOUR_ITEM::*field) {
        each(text, key, 64, n, [&](int i, const char* v) { cfg.stuCfg[i].*field = CheckedText::IntOf(v); });
    };
    auto shortText = [&](const char* key, char (QX_DECODER_TOUR_ITEM::*field)[32]) {
        each(text, key, 128, n, [&](int i, const char* v) {
            if (strlen(v) < 32) tv::Copy(v, cfg.stuCfg[i].*field, 32);
        });
    };
    number("\r\nPort:", &QX_DECODER_TOUR_ITEM::nPort);
    number("DstChn:", &QX_DECODER_TOUR_ITEM::nDstChn);
    each(text, "DstPicType:", 64, n, [&](int i, const char* v) { cfg.stuCfg[i].nPicType = strcasecmp(v, "second") == 0; });
    shortText("UserName:", &QX_DECODER_TOUR_ITEM::szUserName);
    shortText("PassWord:", &QX_DECODER_TOUR_ITEM::szPassword);
    number("Interval:", &QX_DECODER_TOUR_ITEM::nInterval);
    each(text, "ManuFactory:", 64, n, [&](int i, const char* v) { cfg.stuCfg[i].nManuFactory = TranslateIPCType(v); });
    number("HttpPort:", &QX_DECODER_TOUR_ITEM::nHttpPort);
    each(text, "RtspPort:", 32, n, [&](int i, const char* v) { cfg.stuCfg[i].nRtspPort = CheckedText::IntOf(v); });
    const char* const services[] = {"TCP", "UDP", "MCAST"};
    each(text, "ServiceType:", 64, n, [&](int i, const char* v) {
        const int index = tv::NameIndex(services, v);
        cfg.stuCfg[i].byServiceType = static_cast<uint8_t>(index >= 0 ? index : strcasecmp(v, "AUTO") == 0 ? 255 : 0);
    });
    return 0;
}

int CDevConfigEx::GetDevNewConfig_TalkEncode(long lLoginID, QXDEV_TALK_ENCODE_CFG* pCfg, int waittime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    pCfg->dwSize = sizeof *pCfg;
    return query(m_pManager, lLoginID, 261, nullptr, 1024, waittime, [&](const char* text) {
        return tv::Number(text, "Compression:", pCfg->nCompression) && tv::Number(text, "Mode:", pCfg->nMode)
                   ? 0
                   : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    });
}

int CDevConfigEx::GetDevNewConfig_RecordPacketLen(long lLoginID, QXDEV_RECORD_PACKET_CFG* pCfg, int waittime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    pCfg->dwSize = sizeof *pCfg;
    return query(m_pManager, lLoginID, 263, nullptr, 1024, waittime, [&](const char* text) {
        return tv::Number(text, "nType:", pCfg->nType) && tv::Number(text, "nValue:", pCfg->nValue)
                   ? 0
                   : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    });
}

int CDevConfigEx::GetDevNewConfig_DownloadRate(long lLoginID, int* pRate, int waittime)
{
    if (!pRate) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *pRate = 0;
    const int result = query(m_pManager, lLoginID, 286, nullptr, 256, waittime, [&](const char* text) {
        return tv::Number(text, "DownloadRate:", *pRate) ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    });
    return result < 0 ? result : 1;
}

int CDevConfigEx::GetDevNewConfig_VideoOut(long lLoginID, __DEV_VIDEOOUT_INFO* pCfg, int waittime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    return query(m_pManager, lLoginID, 270, nullptr, 1024, waittime, [&](const char* text) {
        tv::Every(text, "SupportItem:", 64, 64, [&](const char* v) {
            if (strcasecmp(v, "PAL") == 0) pCfg->dwVideoStandardMask |= 1;
            if (strcasecmp(v, "NTSC") == 0) pCfg->dwVideoStandardMask |= 2;
            return true;
        });
        if (!tv::Number(text, "DefaultItem:", pCfg->nVideoStandard)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        tv::Every(text, "SupportResolution:", 64, 256, [&](const char* v) {
            pCfg->dwImageSizeMask |= 1u << (CheckedText::CastWhole<unsigned>(v) % 32);
            return true;
        });
        tv::Number(text, "DefaultResolution:", pCfg->nImageSize);
        return 0;
    });
}

int CDevConfigEx::GetDevNewConfig_TVAdjustCfg(long lLoginID, int nChannel, __DEV_TVADJUST_CFG* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    int output = nChannel;
    return query(m_pManager, lLoginID, 292, &output, 512, waittime, [&](const char* text) {
        return tv::Number(text, "Top:", pCfg->nTop) && tv::Number(text, "Bottom:", pCfg->nBotton) &&
                       tv::Number(text, "Right:", pCfg->nRight) && tv::Number(text, "Left:", pCfg->nLeft)
                   ? 0
                   : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    });
}

int CDevConfigEx::GetDevNewConfig_OSDEnable(long lLoginID, QXDEV_OSD_ENABLE_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    memset(pCfg, 0, sizeof *pCfg);
    std::string request = valuesRequest("Velkor.Device.Oem.VideoOverlay.General");
    const int result = query(m_pManager, lLoginID, 289, &request[0], 512, waittime, [&](const char* text) {
        char value[64];
        const char* at = GetProtocolValue(text, "Enable:", "\r\n", value, sizeof value);
        if (!at) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        pCfg->bEnable = CheckedText::IntOf(value) != 0 ? 1 : 0;
        return tv::Number(at, "Port:", pCfg->nPort) ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    });
    return result < 0 ? result : 0;
}

int CDevConfigEx::GetDevNewConfig_EncoderCfg(long lLoginID, __DEV_ENCODER_CFG* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    // The overview's four bytes lead the reserved tail.
    return encoderSources(m_pManager, lLoginID, pCfg->nChannelNum, pCfg->stuDevInfo, 32, pCfg->reserved, waittime);
}

int CDevConfigEx::GetDevNewConfig_EncoderCfgEX(long lLoginID, __DEV_ENCODER_CFG_EX* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    return encoderSources(m_pManager, lLoginID, pCfg->nChannelNum, pCfg->stuDevInfo, 128, &pCfg->byHDAbility,
                          waittime);
}

int CDevConfigEx::GetDevNewConfig_VehicleCfg(long lLoginID, QXDEV_ABOUT_VEHICLE_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    std::string request = valuesRequest("Velkor.Device.OnVehicle.General");
    return query(m_pManager, lLoginID, 295, &request[0], 1024, waittime,
                 [&](const char* text) { return mediareply::ReadVehicle(text, *pCfg); });
}

int CDevConfigEx::GetDevNewConfig_AtmOverlayGeneral(long lLoginID, QXDEV_ATM_OVERLAY_GENERAL* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    std::string request = valuesRequest("Velkor.Device.ATM.Overlap.General");
    return query(m_pManager, lLoginID, 297, &request[0], 1024, waittime,
                 [&](const char* text) { return mediareply::ReadOverlayGeneral(text, *pCfg); });
}

int CDevConfigEx::GetDevNewConfig_AtmOverlayConfig(long lLoginID, QXDEV_ATM_OVERLAY_CONFIG_EX* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const uint32_t size = pCfg->dwSize;
    memset(pCfg, 0, sizeof *pCfg);
    pCfg->dwSize = size;
    std::string request = valuesRequest("Velkor.Device.ATM.Overlap.Config");
    return query(m_pManager, lLoginID, 298, &request[0], 1024, waittime,
                 [&](const char* text) { return mediareply::ReadOverlayConfig(text, *pCfg); });
}

int CDevConfigEx::GetDevNewConfig_Point(long lLoginID, _QXDEV_POINT_CFG* pCfg, int waittime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    std::string request = "Method:GetParameterNames\r\nParameterName:Velkor.Device.Oem.Pelvo.Intelligent.General\r\n\r\n";
    return query(m_pManager, lLoginID, 287, &request[0], 2048, waittime,
                 [&](const char* text) { return mediareply::ReadPoints(text, *pCfg); });
}

int CDevConfigEx::GetDevNewConfig_DecoderTourConfig(long lLoginID, int nChannel, __DEV_DECODER_TOUR_CFG* pCfg,
                                                    int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    char channel[32];
    snprintf(channel, sizeof channel, "DisChn:%d\r\n", nChannel + 1);
    std::string request = valuesRequest("Velkor.Device.Decode.TourCfg", channel);
    return query(
        m_pManager, lLoginID, 306, &request[0], 32768, waittime,
        [&](const char* text) { return mediareply::ReadTour(text, *pCfg); }, true);
}
