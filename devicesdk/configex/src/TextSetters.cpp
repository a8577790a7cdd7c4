// Configurations written as the device's text requests: fixed request types
// whose text the packet builder writes from a small record, and texts the
// setters build themselves. A text that would outgrow the room of its
// request type is refused before anything is sent.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "TextBuilder.h"
#include "TextQuery.h"
#include "TextValues.h"
#include "TourCapability.h"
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
#include "configex/NewConfigTextStructures.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;

namespace {

// The OEM segment of the OSD switch's parameter name, as the device's read names it.
const char kOsdOemSegment[] = "Pelvo";

CDecoderDevice* decoderOf(CManager* manager)
{
    return manager ? dynamic_cast<CDecoderDevice*>(manager->Module(ModuleSlot::DecoderDevice)) : nullptr;
}

int setup(CManager* manager, long login, int type, void* data, int waittime)
{
    CDecoderDevice* decoder = decoderOf(manager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return static_cast<int>(decoder->SysSetupInfo(login, type, data, waittime));
}

// The rooms of the request types whose text the setter builds, the
// "TransactionID:" line included.
size_t roomOf(int type)
{
    switch (type) {
    case 283: return 16384;
    case 288:
    case 290: return 2048;
    case 296: return 1024;
    case 299: return 4064;
    case 317: return 4096;
    case 324: return 102368;
    case 326: return 992;
    default: return 0;
    }
}

int sendText(CManager* manager, long login, int type, const textbuild::Text& text, int waittime)
{
    if (!text.Fits(roomOf(type))) {
        SDK_LOG(0, kLogBadParam, "request text too long for type %d: %d bytes", type, static_cast<int>(text.Str().size()));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    std::string body = text.Str();
    const int result = setup(manager, login, type, &body[0], waittime);
    std::fill(body.begin(), body.end(), 0);
    return result;
}

using cfgexwords::terminate;

template <size_t W, size_t N>
const char* listOf(const char (&list)[N][W])
{
    return &list[0][0];
}

template <class Filter>
int ipFilter(CManager* manager, long login, const Filter* cfg, uint32_t cap, int waittime)
{
    if (!cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_address_filter_s filter{cfg->dwEnable,
                                cfg->dwType,
                                static_cast<int>(std::min(cfg->dwTrustIPNum, cap)),
                                listOf(cfg->szTrustIP),
                                static_cast<int>(std::min(cfg->dwBannedIPNum, cap)),
                                listOf(cfg->szBannedIP)};
    return setup(manager, login, 258, &filter, waittime);
}

int mobileList(CManager* manager, long login, int type, int enable, uint32_t count, const char* entries, int waittime)
{
    afk_mobile_list_s list{};
    list.bEnable = enable;
    list.nCount = static_cast<int>(std::min<uint32_t>(count, 100));
    list.pEntries = entries;
    return setup(manager, login, type, &list, waittime);
}

} // namespace

int CDevConfigEx::SetDevNewConfig_IPFilter(long lLoginID, QXDEV_IPIFILTER_CFG* pCfg, int waittime)
{
    return ipFilter(m_pManager, lLoginID, pCfg, 200, waittime);
}

int CDevConfigEx::SetDevNewConfig_IPFilter_EX(long lLoginID, QXDEV_IPIFILTER_CFG_EX* pCfg, int waittime)
{
    return ipFilter(m_pManager, lLoginID, pCfg, 512, waittime);
}

int CDevConfigEx::SetDevNewConfig_TalkEncode(long lLoginID, QXDEV_TALK_ENCODE_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_talkback_cfg_s talk{pCfg->nCompression == 0 ? 1 : pCfg->nCompression, pCfg->nMode};
    return setup(m_pManager, lLoginID, 262, &talk, waittime);
}

int CDevConfigEx::SetDevNewConfig_RecordPacketLen(long lLoginID, QXDEV_RECORD_PACKET_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_record_len_s length{pCfg->nType, pCfg->nValue};
    return setup(m_pManager, lLoginID, 264, &length, waittime);
}

int CDevConfigEx::SetDevNewConfig_MMS(long lLoginID, QXDEV_MMS_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_mobile_list_s list{};
    list.bEnable = pCfg->bEnable;
    list.nType = pCfg->byType;
    Change_Assic_UTF8(pCfg->SZTitle, static_cast<int>(strnlen(pCfg->SZTitle, 32)), list.szTitle, sizeof list.szTitle);
    list.szTitle[sizeof list.szTitle - 1] = 0;
    list.nCount = static_cast<int>(std::min<uint32_t>(pCfg->dwReceiverNum, 100));
    list.pEntries = &pCfg->SZReceiver[0][0];
    return setup(m_pManager, lLoginID, 272, &list, waittime);
}

int CDevConfigEx::SetDevNewConfig_SMSACTIVE(long lLoginID, QXDEV_SMSACTIVATION_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return mobileList(m_pManager, lLoginID, 274, pCfg->bEnable, pCfg->dwSendorNum,
                                               &pCfg->SZSendorNumber[0][0], waittime);
}

int CDevConfigEx::SetDevNewConfig_DIALIN(long lLoginID, QXDEV_DIALINACTIVATION_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return mobileList(m_pManager, lLoginID, 276, pCfg->bEnable, pCfg->dwCallerNum,
                                                  &pCfg->SZCallerNumber[0][0], waittime);
}

int CDevConfigEx::SetDevNewConfig_DownloadRate(long lLoginID, int* pRate, int waittime)
{
    if (!pRate) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int rate = *pRate;
    return setup(m_pManager, lLoginID, 285, &rate, waittime);
}

int CDevConfigEx::SetDevNewConfig_VideoOut(long lLoginID, __DEV_VIDEOOUT_INFO* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_video_out_default_s out{pCfg->nVideoStandard, pCfg->nImageSize};
    return setup(m_pManager, lLoginID, 17, &out, waittime);
}

int CDevConfigEx::SetDevNewConfig_TVAdjustCfg(long lLoginID, int nChannel, __DEV_TVADJUST_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_tv_adjust_s adjust{nChannel, pCfg->nTop, pCfg->nBotton, pCfg->nRight, pCfg->nLeft};
    return setup(m_pManager, lLoginID, 293, &adjust, waittime);
}

int CDevConfigEx::SetDevNewConfig_Sniffer(long lLoginID, QX_ATM_SNIFFER_CFG_EX* pCfg, int nGroup, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int kPiece = 512;
    char piece[kPiece];
    textbuild::Text t;
    t.Raw("Method:SetParameterValues\r\n");
    auto keep = [&](int length) {
        if (length >= 0 && length < kPiece) t.Raw(piece);
    };
    keep(SetDevNewConfig_SnifferGroup(pCfg, nGroup + 1, piece, kPiece));
    for (int f = 0; f < QX_SNIFFER_FRAMES; ++f) {
        QX_SNIFFER_FRAME_EX& frame = pCfg->stuFrame[f];
        keep(SetDevNewConfig_SnifferFrame(&frame.snifferFrameId, nGroup + 1, f + 1, piece, kPiece));
        for (int c = 0; c < QX_SNIFFER_CONTENTS; ++c)
            keep(SetDevNewConfig_SnifferContent(&frame.snifferContent[c], nGroup + 1, f + 1, c + 1, piece, kPiece));
    }
    t.Raw("\r\n");
    return sendText(m_pManager, lLoginID, 283, t, waittime);
}

int CDevConfigEx::SetDevNewConfig_Point(long lLoginID, _QXDEV_POINT_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = std::min(device->channelcount ? std::max(device->channelcount(device), 0) : 0, 16);
    const int presets = std::min(std::max(pCfg->nSupportNum, 0), 144);
    textbuild::Text t;
    t.Raw("Method:SetParameterNames\r\nParameterName:Velkor.Device.Oem.Pelvo.Intelligent.General\r\n");
    for (int c = 0; c < channels; ++c) {
        QX_POINT_CHANNEL& channel = pCfg->stuPointCfg[c];
        terminate(channel.szIP);
        t.Add("ChnIntellInfo:%d&&%s&&%d\r\n", c + 1, channel.szIP, channel.nValue);
        for (int p = 0; p < presets; ++p)
            t.Add("ChnPresetInfo:%d&&%d\r\n", channel.stuPoint[p].bEnable, channel.stuPoint[p].bPoint);
    }
    t.Raw("\r\n");
    return sendText(m_pManager, lLoginID, 288, t, waittime);
}

int CDevConfigEx::SetDevNewConfig_OSDEnable(long lLoginID, QXDEV_OSD_ENABLE_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    textbuild::Text t;
    t.Add("Method:SetParameterValues\r\nParameterName:Velkor.Device.Oem.%s.Video.OSD\r\n", kOsdOemSegment);
    t.Add("Enable:%d\r\nPort:%d\r\n\r\n", pCfg->bEnable ? 1 : 0, pCfg->nPort);
    return sendText(m_pManager, lLoginID, 290, t, waittime);
}

int CDevConfigEx::SetDevNewConfig_VehicleCfg(long lLoginID, QXDEV_ABOUT_VEHICLE_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const char* noDisk = pCfg->bEventNoDisk == 1 ? "Ignore" : pCfg->bEventNoDisk == 2 ? "Reboot" : "";
    textbuild::Text t;
    t.Raw("Method:SetParameterValues\r\nParameterName:Velkor.Device.OnVehicle.General\r\n");
    t.Add("AutoBoot.Enable:%d\r\nAutoBoot.Day:%d\r\n", pCfg->bAutoBootEnable ? 1 : 0,
          static_cast<int>(pCfg->dwAutoBootTime));
    t.Add("AutoShutDown.Enable:%d\r\nAutoShutDown.Day:%d\r\nAutoShutDown.DelayTime:%d\r\n",
          pCfg->bAutoShutDownEnable ? 1 : 0, static_cast<int>(pCfg->dwAutoShutDownTime),
          static_cast<int>(pCfg->dwShutDownDelayTime));
    t.Add("Event.NoDisk:%s\r\n", noDisk);
    t.Add("UpperSpeed.Enable:%d\r\nUpperSpeed.Value:%d\r\nUpperSpeed.DelayTime:%d\r\n",
          pCfg->bUpperSpeedEnable ? 1 : 0, static_cast<int>(pCfg->dwUpperSpeedValue),
          static_cast<int>(pCfg->dwUpperSpeedTime));
    t.Add("LowerSpeed.Enable:%d\r\nLowerSpeed.Value:%d\r\nLowerSpeed.DelayTime:%d\r\n",
          pCfg->bLowerSpeedEnable ? 1 : 0, static_cast<int>(pCfg->dwLowerSpeedValue),
          static_cast<int>(pCfg->dwLowerSpeedTime));
    t.Add("AlarmMask.Enable:%d\r\nUpperSpeedAlarmRecord.Enable:%d\r\nLowerSpeedAlarmRecord.Enable:%d\r\n\r\n",
          pCfg->bSpeedAlarmMaskEnable, pCfg->bUpperSpeedAlarmRecordEnable, pCfg->bLowerSpeedAlarmRecordEnable);
    return sendText(m_pManager, lLoginID, 296, t, waittime);
}

int CDevConfigEx::SetDevNewConfig_AtmOverlayConfig(long lLoginID, QXDEV_ATM_OVERLAY_CONFIG_EX* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    static const char* const kSources[] = {"Net", "Com", "Com422"};
    static const char* const kLocations[] = {"LeftTop", "LeftBottom", "RightTop", "RightBottom"};
    if (pCfg->dwDataSource < 1 || pCfg->dwDataSource > 3) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (pCfg->bLocation < 1 || pCfg->bLocation > 4) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    textbuild::Text t;
    t.Raw("Method:SetParameterValues\r\nParameterName:Velkor.Device.ATM.Overlap.Config\r\n");
    t.Add("DataSource:%s\r\n", kSources[pCfg->dwDataSource - 1]);
    t.Add("Protocol:%.*s\r\n", static_cast<int>(sizeof pCfg->szProtocol),
          std::string(pCfg->szProtocol, strnlen(pCfg->szProtocol, sizeof pCfg->szProtocol)).c_str());
    for (int c = 0; c < 256; ++c)
        if ((pCfg->dwChannelMask[c / 32] >> (c % 32)) & 1u) t.Add("Channel:%d\r\n", c);
    for (int i = 0; i < pCfg->nOverlayIdNum; ++i) t.Add("ChnOverlayIDs:%d\r\n", static_cast<int>(pCfg->dwOverlayIds[i]));
    if (pCfg->bMode & 1) t.Raw("Mode:Preview\r\n");
    if (pCfg->bMode & 2) t.Raw("Mode:Encode\r\n");
    t.Add("Location:%s\r\nLatchTime:%d\r\n", kLocations[pCfg->bLocation - 1], static_cast<int>(pCfg->dwLatchTime));
    return sendText(m_pManager, lLoginID, 299, t, waittime);
}

int CDevConfigEx::SetDevNewConfig_DecoderTourConfig(long lLoginID, int nChannel, __DEV_DECODER_TOUR_CFG* pCfg,
                                                   int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    int maximum = 0;
    device->get_info(device, 52, &maximum);
    if (maximum <= 0) {
        textquery::Reply reply;
        if (CDecoderDevice* decoder = decoderOf(m_pManager); decoder && reply.Allocate(512)) {
            int received = 0;
            decoder->SysQueryInfo(lLoginID, 6, nullptr, reply.text.get(), reply.size, &received, waittime);
            const int named = tourcap::MaxEntries(reply.text.get());
            if (named >= 0) {
                maximum = named;
                device->set_info(device, 52, &maximum);
            }
        }
    }
    static const char* const kServices[] = {"TCP", "UDP", "MCAST"};
    const int entries = std::min({std::max(pCfg->nCfgNum, 0), maximum, 64});
    textbuild::Text t;
    t.Add("Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.TourCfg\r\nDisChn:%d\r\n", nChannel + 1);
    for (int i = 0; i < entries; ++i) {
        QX_DECODER_TOUR_ITEM& e = pCfg->stuCfg[i];
        if (e.nPicType != 0 && e.nPicType != 1) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        terminate(e.szIP);
        terminate(e.szUserName);
        terminate(e.szPassword);
        char manufacturer[64] = {};
        TranslateIPCTypeTostr(static_cast<unsigned char>(e.nManuFactory), manufacturer);
        const auto service = static_cast<int8_t>(e.byServiceType);
        t.Add("IP:%s\r\nPort:%d\r\nDstChn:%d\r\nDstPicType:%s\r\n", e.szIP, e.nPort, e.nDstChn,
              e.nPicType == 0 ? "main" : "second");
        t.Add("UserName:%s\r\nPassWord:%s\r\nInterval:%d\r\n", e.szUserName, e.szPassword, e.nInterval);
        t.Add("ManuFactory:%s\r\nHttpPort:%d\r\nRtspPort:%d\r\nServiceType:%s\r\n", manufacturer, e.nHttpPort,
              e.nRtspPort, service == -1 ? "AUTO" : service >= 0 && service <= 2 ? kServices[service] : "");
    }
    t.Raw("\r\n");
    // The builder's buffer for this type is the text plus the request line's room.
    if (!t.Ok() || t.Str().size() >= 32768) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string body = t.Str();
    const int result = setup(m_pManager, lLoginID, 307, &body[0], waittime);
    std::fill(body.begin(), body.end(), 0);
    return result;
}

int CDevConfigEx::SetDevNewConfig_SIPConfig(long lLoginID, int nChannel, _QXDEV_SIP_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (waittime <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    terminate(pCfg->szAccoutName);
    terminate(pCfg->szSIPServer);
    terminate(pCfg->szOutBoundProxy);
    terminate(pCfg->szAuthPassword);
    terminate(pCfg->szSTUNServer);
    terminate(pCfg->szNotifyID);
    textbuild::Text t;
    t.Add("Method:SetParameterValues\r\nParameterName:Velkor.Device.StreamMedia.SIP.Cfg\r\n");
    t.Add("Chan:%d\r\nUnregisterOnReboot:%d\r\nAccoutName:%s\r\nSIPServer:%s\r\nProxy:%s\r\nEnable:%d\r\n",
          nChannel + 1, pCfg->bUnregOnBoot, pCfg->szAccoutName, pCfg->szSIPServer, pCfg->szOutBoundProxy,
          pCfg->bEnable);
    t.Add("UserID:%d\r\nAuthID:%d\r\nAuthPassword:%s\r\nNotifyID:%s\r\nSTUNServer:%s\r\n",
          static_cast<int>(pCfg->dwUserID), static_cast<int>(pCfg->dwAuthID), pCfg->szAuthPassword, pCfg->szNotifyID,
          pCfg->szSTUNServer);
    t.Add("RegExpiration:%d\r\nLocalSIPPort:%d\r\nLocalRTPPort:%d\r\n\r\n", static_cast<int>(pCfg->dwRegExp),
          static_cast<int>(pCfg->dwLocalSIPPort), static_cast<int>(pCfg->dwLocalRTPPort));
    // A write that did not reach the device reports it, time-out included.
    const int result = sendText(m_pManager, lLoginID, 317, t, waittime);
    return result < 0 ? result : 0;
}

namespace {

int wifiList(CManager* manager, long login, unsigned int enable, int count, QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* items,
             int waittime)
{
    const int kText = 102400;
    std::unique_ptr<char[]> text(new (std::nothrow) char[kText]);
    if (!text) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int built = CDevConfigEx::SetOneWifiApCfg(text.get(), kText, count, enable, items);
    int result = built;
    if (built >= 0) {
        textbuild::Text t;
        t.Raw(text.get());
        result = sendText(manager, login, 324, t, waittime);
    }
    memset(text.get(), 0, kText); // the keys of the networks
    return result;
}

} // namespace

int CDevConfigEx::SetDevNewConfig_WifiApConfig(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG* pCfg, int waittime)
{
    if (!pCfg || waittime <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    pCfg->nCount = std::min(std::max(pCfg->nCount, 0), QX_VEHICLE_WIFI_APS);
    return wifiList(m_pManager, lLoginID, pCfg->bEnable, pCfg->nCount, pCfg->stuWifiAp, waittime);
}

int CDevConfigEx::SetDevNewConfig_WifiApConfig_EX(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG_EX* pCfg, int waittime)
{
    if (!pCfg || waittime <= 0 || !pCfg->pWifiAp) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return wifiList(m_pManager, lLoginID, pCfg->bEnable, std::max(pCfg->nCount, 0), pCfg->pWifiAp, waittime);
}

int CDevConfigEx::SetDevNewConfig_RtspUrlCfg(long lLoginID, int nChannel, __QXDEV_DECODER_URL_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDecoderDevice* decoder = decoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    afk_rtsp_url_cfg_s url{};
    url.nDisChn = nChannel;
    textvalue::Copy(pCfg->szMainStreamUrl, url.szMainStreamUrl, sizeof url.szMainStreamUrl);
    textvalue::Copy(pCfg->szExtraStreamUrl, url.szExtraStreamUrl, sizeof url.szExtraStreamUrl);
    char reply[512] = {};
    int received = 0;
    return static_cast<int>(decoder->SysQueryInfo(lLoginID, 22, &url, reply, sizeof reply, &received, waittime));
}

namespace {

// Each source's switch goes out on its own; `stopAtFirst` for the 32-entry form.
template <class Entry>
int switchEncoders(CManager* manager, long login, int count, const Entry* entries, bool stopAtFirst)
{
    CDecoderDevice* decoder = decoderOf(manager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    bool last = false;
    for (int i = 0; i < count; ++i) {
        __DEV_ENCODER_INFO info;
        static_assert(sizeof info == sizeof(Entry), "one source");
        memcpy(&info, &entries[i], sizeof info);
        last = decoder->SwitchDecTVEncoderAsync(login, i, &info, nullptr) != 0;
        if (!last && stopAtFirst) return -1;
    }
    if (stopAtFirst) return 1;
    return last ? 1 : -1;
}

} // namespace

int CDevConfigEx::SetDevNewConfig_EncoderCfg(long lLoginID, __DEV_ENCODER_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return switchEncoders(m_pManager, lLoginID, std::min(std::max(pCfg->nChannelNum, 0), 32), pCfg->stuDevInfo, true);
}

int CDevConfigEx::SetDevNewConfig_EncoderCfgEx(long lLoginID, __DEV_ENCODER_CFG_EX* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return switchEncoders(m_pManager, lLoginID, std::min(std::max(pCfg->nChannelNum, 0), 128), pCfg->stuDevInfo,
                          false);
}
