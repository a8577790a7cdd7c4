// The newer network configurations a device answers over its text protocol:
// address filters, message lists, the ATM sniffer, the SIP account, the
// vehicle's access points and a decoder channel's stream addresses.
#include <cstdio>
#include <cstring>
#include <string>

#include "ConfigExLogCodes.h"
#include "NetworkTextReplies.h"
#include "TextQuery.h"
#include "TextValues.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/NewConfigTextStructures.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "manager/LoginDevice.h"
#include "CheckedText.h"

using namespace cfgexlog;
namespace tv = textvalue;
using textquery::Reply;

namespace {

// Both address-filter forms: the query, then its reply's keys.
template <class Filter>
int readFilter(CManager* manager, long login, Filter* cfg, int replySize, int waittime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(cfg, 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    Reply reply;
    if (!reply.Allocate(replySize)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = textquery::QueryNotEmpty(manager, LoginDevice(login), 257, nullptr, reply, waittime);
    if (result < 0) return result;
    const int read = netreply::ReadFilter(reply.text.get(), *cfg);
    return read < 0 ? read : result;
}

// The enable and type words, then the trusted and the banned addresses as
// far as each list holds.
template <class Filter>
int filterKeys(const char* text, Filter& cfg)
{
    if (!tv::Number(text, "Enable:", cfg.dwEnable) || !tv::Number(text, "Type:", cfg.dwType))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int trustLimit = sizeof cfg.szTrustIP / sizeof cfg.szTrustIP[0];
    cfg.dwTrustIPNum = tv::Every(text, "TrustIp:", 64, trustLimit, [&](const char* value) {
        tv::Copy(value, cfg.szTrustIP[cfg.dwTrustIPNum], 16);
        ++cfg.dwTrustIPNum;
        return true;
    });
    const int bannedLimit = sizeof cfg.szBannedIP / sizeof cfg.szBannedIP[0];
    cfg.dwBannedIPNum = tv::Every(text, "BannedIp:", 64, bannedLimit, [&](const char* value) {
        tv::Copy(value, cfg.szBannedIP[cfg.dwBannedIPNum], 16);
        ++cfg.dwBannedIPNum;
        return true;
    });
    return 0;
}

// The three message lists: an enable word and up to 100 numbers of one key,
// each copied with at most `width` characters (the entries need not end).
template <class Entries>
int listKeys(const char* text, int32_t& enable, const char* key, Entries& entries, uint32_t& count, size_t width)
{
    if (!tv::Number(text, "Enable:", enable)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    count = tv::Every(text, key, 64, 100, [&](const char* value) {
        memcpy(entries[count], value, strnlen(value, width));
        ++count;
        return true;
    });
    return 0;
}

template <class List, class Read>
int readList(CManager* manager, long login, List* cfg, int kind, int waittime, Read read)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(cfg, 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    Reply reply;
    if (!reply.Allocate(5120)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = textquery::QueryNotEmpty(manager, LoginDevice(login), kind, nullptr, reply, waittime);
    if (result < 0) return result;
    const int parsed = read(reply.text.get(), *cfg);
    return parsed < 0 ? parsed : result;
}

const char* const kSnifferNames[] = {"Velkor.Device.Network.Sniffer.Cfg.Group",
                                     "Velkor.Device.Network.Sniffer.Cfg.Group.Frame",
                                     "Velkor.Device.Network.Sniffer.Cfg.Group.Frame.Content"};

void envelope(std::string& text, int level, int group, int frame, int content)
{
    char line[64];
    text += "<Envelope>\r\nParameterName:";
    text += kSnifferNames[level];
    text += "\r\n";
    snprintf(line, sizeof line, "GroupID:%d\r\n", group);
    text += line;
    if (level >= 1) {
        snprintf(line, sizeof line, "FrameID:%d\r\n", frame);
        text += line;
    }
    if (level == 2) {
        snprintf(line, sizeof line, "ContentID:%d\r\n", content);
        text += line;
    }
    text += "</Envelope>\r\n";
}

std::string snifferRequest(int group)
{
    std::string text = "Method:GetParameterValues\r\n";
    envelope(text, 0, group, 0, 0);
    for (int frame = 1; frame <= QX_SNIFFER_FRAMES; ++frame) {
        envelope(text, 1, group, frame, 0);
        for (int content = 1; content <= QX_SNIFFER_CONTENTS; ++content) envelope(text, 2, group, frame, content);
    }
    return text + "\r\n";
}

// The text after the value of `key` in `piece`, or null when it is missing.
const char* after(const char* piece, const char* key, int& value)
{
    char text[64];
    const char* at = GetProtocolValue(piece, key, "\r\n", text, sizeof text);
    if (!at) return nullptr;
    value = CheckedText::IntOf(text);
    return at;
}

// One envelope of the sniffer reply into the group: -1 when skipped, else
// the parser's result.
int snifferPiece(const char* piece, QX_ATM_SNIFFER_CFG_EX& cfg)
{
    char name[64];
    if (!tv::Text(piece, "ParameterName:", name, sizeof name)) return -1;
    int group = 0, frame = 0, content = 0;
    const char* groupAt = after(piece, "GroupID:", group);
    if (!groupAt) return -1;
    if (strcmp(name, kSnifferNames[0]) == 0) return CDevConfigEx::GetDevNewConfig_SnifferGroup(groupAt, &cfg);
    const char* frameAt = after(piece, "FrameID:", frame);
    if (!frameAt || frame < 1 || frame > QX_SNIFFER_FRAMES) return -1;
    QX_SNIFFER_FRAME_EX& target = cfg.stuFrame[frame - 1];
    if (strcmp(name, kSnifferNames[1]) == 0)
        return CDevConfigEx::GetDevNewConfig_SnifferFrame(frameAt, &target.snifferFrameId);
    if (strcmp(name, kSnifferNames[2]) != 0) return -1;
    const char* contentAt = after(piece, "ContentID:", content);
    if (!contentAt || content < 1 || content > QX_SNIFFER_CONTENTS) return -1;
    return CDevConfigEx::GetDevNewConfig_SnifferContent(contentAt, &target.snifferContent[content - 1]);
}

} // namespace

// The SIP reply's keys, in the order they are read; each is required.
int netreply::ReadSip(const char* text, _QXDEV_SIP_CFG& cfg)
{
    auto number = [&](const char* key, auto& field) { return tv::Number(text, key, field, 128); };
    auto copy = [&](const char* key, char* field, size_t room) {
        char value[128];
        if (!tv::Text(text, key, value, sizeof value)) return false;
        tv::Copy(value, field, room);
        return true;
    };
    char time[128];
    NET_TIME& t = cfg.stuRegTime;
    const bool complete =
        number("UnregisterOnReboot:", cfg.bUnregOnBoot) &&
        copy("AccoutName:", cfg.szAccoutName, sizeof cfg.szAccoutName) &&
        copy("SIPServer:", cfg.szSIPServer, sizeof cfg.szSIPServer) &&
        copy("Proxy:", cfg.szOutBoundProxy, sizeof cfg.szOutBoundProxy) && number("Enable:", cfg.bEnable) &&
        number("UserID:", cfg.dwUserID) && number("AuthID:", cfg.dwAuthID) &&
        copy("AuthPassword:", cfg.szAuthPassword, sizeof cfg.szAuthPassword) &&
        copy("NotifyID:", cfg.szNotifyID, sizeof cfg.szNotifyID) &&
        copy("STUNServer:", cfg.szSTUNServer, sizeof cfg.szSTUNServer) && number("RegExpiration:", cfg.dwRegExp) &&
        tv::Text(text, "RegTime:", time, sizeof time) &&
        (sscanf(time, "%u/%u/%u/%u/%u/%u", &t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute, &t.dwSecond),
         true) &&
        number("LocalSIPPort:", cfg.dwLocalSIPPort) && number("LocalRTPPort:", cfg.dwLocalRTPPort);
    return complete ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

namespace {

// Both access-point forms: the list into `capacity` records.
int readAccessPoints(CManager* manager, long login, uint32_t& enable, int& count, int capacity,
                     QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* records, int waittime)
{
    Reply reply;
    if (!reply.Allocate(102400)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    char request[] = "Method:GetParameterValues\r\nParameterName:Velkor.Device.OnVehicle.Wifi.List\r\n\r\n";
    const int result = textquery::QueryNotEmpty(manager, LoginDevice(login), 323, request, reply, waittime);
    if (result < 0) return result;
    return CDevConfigEx::GetOneWifiApCfg(reply.text.get(), capacity, &count, &enable, records);
}

} // namespace

int netreply::ReadFilter(const char* text, QXDEV_IPIFILTER_CFG& cfg) { return filterKeys(text, cfg); }

int netreply::ReadFilter(const char* text, QXDEV_IPIFILTER_CFG_EX& cfg) { return filterKeys(text, cfg); }

int netreply::ReadMms(const char* text, QXDEV_MMS_CFG& cfg)
{
    const int read = listKeys(text, cfg.bEnable, "Receivers:", cfg.SZReceiver, cfg.dwReceiverNum, 32);
    if (read < 0) return read;
    tv::Number(text, "Type:", cfg.byType);
    char title[64];
    if (tv::Text(text, "Title:", title, sizeof title)) {
        char local[64] = {};
        ConvertUtf8ToAnsi(title, static_cast<int>(strlen(title)), local, sizeof local);
        memcpy(cfg.SZTitle, local, strnlen(local, sizeof cfg.SZTitle));
    }
    return 0;
}

int netreply::ReadSenders(const char* text, QXDEV_SMSACTIVATION_CFG& cfg)
{
    return listKeys(text, cfg.bEnable, "Senders:", cfg.SZSendorNumber, cfg.dwSendorNum, 31);
}

int netreply::ReadCallers(const char* text, QXDEV_DIALINACTIVATION_CFG& cfg)
{
    return listKeys(text, cfg.bEnable, "Callers:", cfg.SZCallerNumber, cfg.dwCallerNum, 31);
}

int netreply::ReadSniffer(const char* reply, QX_ATM_SNIFFER_CFG_EX& cfg, int queryResult)
{
    const std::string text(reply);
    const std::string end = "</Envelope>";
    int result = queryResult;
    for (size_t start = 0; start < text.size();) {
        size_t stop = text.find(end, start);
        if (stop == std::string::npos) stop = text.size();
        const std::string piece = text.substr(start, stop - start) + "\r\n";
        start = stop + end.size();
        const int parsed = snifferPiece(piece.c_str(), cfg);
        if (parsed == -1) continue;
        if (parsed < 0) {
            memset(&cfg, 0, sizeof cfg);
            return parsed;
        }
        result = parsed;
    }
    return result;
}

void netreply::ReadRtspUrl(const char* text, __QXDEV_DECODER_URL_CFG& cfg)
{
    // A missing or too long address leaves the caller's field as it was.
    char url[sizeof cfg.szMainStreamUrl];
    if (tv::Text(text, "MainStreamUrl:", url, sizeof url)) tv::Copy(url, cfg.szMainStreamUrl, sizeof url);
    if (tv::Text(text, "ExtraStreamUrl:", url, sizeof url)) tv::Copy(url, cfg.szExtraStreamUrl, sizeof url);
}

int CDevConfigEx::GetDevNewConfig_IPFilter(long lLoginID, QXDEV_IPIFILTER_CFG* pCfg, int waittime)
{
    return readFilter(m_pManager, lLoginID, pCfg, 4096, waittime);
}

int CDevConfigEx::GetDevNewConfig_IPFilter_EX(long lLoginID, QXDEV_IPIFILTER_CFG_EX* pCfg, int waittime)
{
    return readFilter(m_pManager, lLoginID, pCfg, 16384, waittime);
}

int CDevConfigEx::GetDevNewConfig_MMS(long lLoginID, QXDEV_MMS_CFG* pCfg, int waittime)
{
    return readList(m_pManager, lLoginID, pCfg, 271, waittime, netreply::ReadMms);
}

int CDevConfigEx::GetDevNewConfig_SMSACTIVE(long lLoginID, QXDEV_SMSACTIVATION_CFG* pCfg, int waittime)
{
    return readList(m_pManager, lLoginID, pCfg, 273, waittime, netreply::ReadSenders);
}

int CDevConfigEx::GetDevNewConfig_DIALIN(long lLoginID, QXDEV_DIALINACTIVATION_CFG* pCfg, int waittime)
{
    return readList(m_pManager, lLoginID, pCfg, 275, waittime, netreply::ReadCallers);
}

int CDevConfigEx::GetDevNewConfig_Sniffer(long lLoginID, QX_ATM_SNIFFER_CFG_EX* pCfg, int nGroup, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string request = snifferRequest(nGroup + 1);
    Reply reply;
    if (!reply.Allocate(16500)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = textquery::QueryNotEmpty(m_pManager, LoginDevice(lLoginID), 284, &request[0], reply, waittime);
    if (result < 0) return result;
    return netreply::ReadSniffer(reply.text.get(), *pCfg, result);
}

int CDevConfigEx::GetDevNewConfig_SIPConfig(long lLoginID, int nChannel, _QXDEV_SIP_CFG* pCfg, int waittime)
{
    if (!pCfg || waittime <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    char request[160];
    snprintf(request, sizeof request,
             "Method:GetParameterValues\r\nParameterName:Velkor.Device.StreamMedia.SIP.Cfg\r\nChan:%d\r\n\r\n",
             nChannel + 1);
    Reply reply;
    if (!reply.Allocate(4096)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = textquery::QueryNotEmpty(m_pManager, LoginDevice(lLoginID), 316, request, reply, waittime);
    memset(pCfg, 0, sizeof *pCfg);
    if (result < 0) return result;
    return netreply::ReadSip(reply.text.get(), *pCfg);
}

int CDevConfigEx::GetDevNewConfig_WifiApConfig(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG* pCfg, unsigned int,
                                               int waittime)
{
    if (!pCfg || waittime <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readAccessPoints(m_pManager, lLoginID, pCfg->bEnable, pCfg->nCount, QX_VEHICLE_WIFI_APS, pCfg->stuWifiAp,
                            waittime);
}

int CDevConfigEx::GetDevNewConfig_WifiApConfig_EX(long lLoginID, QXDEV_VEHICLE_WIFI_AP_CFG_EX* pCfg, unsigned int,
                                                  int waittime)
{
    if (!pCfg || !pCfg->pWifiAp || waittime <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readAccessPoints(m_pManager, lLoginID, pCfg->bEnable, pCfg->nCount, pCfg->nMaxCount, pCfg->pWifiAp,
                            waittime);
}

int CDevConfigEx::GetDevNewConfig_RtspUrlCfg(long lLoginID, int nChannel, __QXDEV_DECODER_URL_CFG* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_rtsp_url_cfg_s request{};
    request.nDisChn = nChannel;
    Reply reply;
    if (!reply.Allocate(1024)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = textquery::QueryNotEmpty(m_pManager, LoginDevice(lLoginID), 21, &request, reply, waittime);
    if (result < 0) return result;
    netreply::ReadRtspUrl(reply.text.get(), *pCfg);
    return result;
}

int CDevConfigEx::GetDevNewConfig_MACFilter(long, QXDEV_MACFILTER_CFG*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int CDevConfigEx::GetDevNewConfig_MacIpFilter(long, QXDEV_MACIPFILTER_CFG*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
