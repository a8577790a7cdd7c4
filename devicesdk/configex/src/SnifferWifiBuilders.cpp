// The sniffer's group, frame and content texts and the access-point list
// text the text-request setters send.
#include <cstring>
#include <string>

#include "ConfigExLogCodes.h"
#include "Platform/StringFunctions.h"
#include "TextBuilder.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigTextStructures.h"
#include "RecordWords.h"
#include "SnifferWifiNames.h"

using namespace cfgexlog;

namespace {

// The text into the caller's cleared buffer as far as it fits; its length.
int deliver(const textbuild::Text& text, char* buf, int nBufLen)
{
    memset(buf, 0, static_cast<size_t>(nBufLen));
    const size_t length = text.Str().size();
    memcpy(buf, text.Str().data(), std::min(length, static_cast<size_t>(nBufLen - 1)));
    return static_cast<int>(length);
}

using cfgexwords::terminate;

// The UTF-8 form of a field, at most `room - 1` bytes.
template <size_t N>
std::string utf8(const char (&field)[N], size_t room)
{
    char out[512] = {};
    ConvertAnsiToUtf8(field, static_cast<int>(strnlen(field, N)), out, static_cast<int>(std::min(room, sizeof out)));
    out[std::min(room, sizeof out) - 1] = 0;
    return out;
}

using snifferwifi::kEncryptions;
using snifferwifi::kSafeTypes;

} // namespace

int CDevConfigEx::SetDevNewConfig_SnifferGroup(QX_ATM_SNIFFER_CFG_EX* cfg, int nGroupID, char* buf, int nBufLen)
{
    if (!cfg || !buf || nBufLen <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    terminate(cfg->szSrcIP);
    terminate(cfg->szDestIP);
    terminate(cfg->szProtocolName);
    textbuild::Text t;
    t.Add("<Envelope>\r\nParameterName:Velkor.Device.Network.Sniffer.Cfg.Group\r\nGroupID:%d\r\n", nGroupID);
    t.Add("SrcIP:%s\r\nSrcPort:%d\r\nDestIP:%s\r\nDestPort:%d\r\n", cfg->szSrcIP, cfg->nSrcPort, cfg->szDestIP,
          cfg->nDestPort);
    t.Add("ProtocolEnable:%d\r\nProtocolName:%s\r\n", cfg->bProtocolEnable ? 1 : 0, cfg->szProtocolName);
    t.Add("DateScopeEnable:%d\r\nDisplayPositon:%d\r\nChannelMask:%d\r\nChannelMask1:%d\r\nSnifferMode:%d\r\n",
          cfg->bDateScopeEnable, cfg->nDisplayPosition, cfg->nChannelMask, cfg->nChannelMask1, cfg->nSnifferMode);
    t.Add("</Envelope>\r\n");
    return deliver(t, buf, nBufLen);
}

int CDevConfigEx::SetDevNewConfig_SnifferFrame(QX_SNIFFER_FRAMEID* frame, int nGroupID, int nFrameID, char* buf,
                                              int nBufLen)
{
    if (!frame || !buf || nBufLen <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    terminate(frame->szKey);
    textbuild::Text t;
    t.Add("<Envelope>\r\nParameterName:Velkor.Device.Network.Sniffer.Cfg.Group.Frame\r\nGroupID:%d\r\nFrameID:%d\r\n",
          nGroupID, nFrameID);
    t.Add("Offset:%d\r\nLength:%d\r\nKey:%s\r\n</Envelope>\r\n", frame->nOffset, frame->nLength,
          utf8(frame->szKey, 32).c_str());
    return deliver(t, buf, nBufLen);
}

int CDevConfigEx::SetDevNewConfig_SnifferContent(QX_SNIFFER_CONTENT* content, int nGroupID, int nFrameID,
                                                int nContentID, char* buf, int nBufLen)
{
    if (!content || !buf || nBufLen <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    terminate(content->szKeyTitle);
    textbuild::Text t;
    t.Add("<Envelope>\r\nParameterName:Velkor.Device.Network.Sniffer.Cfg.Group.Frame.Content\r\n"
          "GroupID:%d\r\nFrameID:%d\r\nContentID:%d\r\n",
          nGroupID, nFrameID, nContentID);
    t.Add("Offset:%d\r\nOffset2:%d\r\nLength:%d\r\nLength2:%d\r\nKeyTitle:%s\r\n</Envelope>\r\n", content->nOffset,
          content->nOffset2, content->nLength, content->nLength2, utf8(content->szKeyTitle, 26).c_str());
    return deliver(t, buf, nBufLen);
}

int CDevConfigEx::SetOneWifiApCfg(char* buf, int nBufLen, int nCount, unsigned int bEnable,
                                  QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* items)
{
    if (!buf || nBufLen <= 0 || (nCount > 0 && !items)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    textbuild::Text t;
    t.Add("Method:SetParameterValues\r\nParameterName:Velkor.Device.OnVehicle.Wifi.List\r\nEnable:%d\r\n",
          bEnable ? 1 : 0);
    int result = 0;
    for (int i = 0; i < nCount; ++i) {
        QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG& ap = items[i];
        terminate(ap.szSSID);
        terminate(ap.szKey);
        terminate(ap.szHostIP);
        terminate(ap.szHostNetmask);
        terminate(ap.szHostGateway);
        t.Add("SSID.%d:%s\r\n", i, utf8(ap.szSSID, 128).c_str());
        if (ap.nEncryption < 0 || ap.nEncryption > 6 || ap.nSafeType < 0 || ap.nSafeType > 6) {
            result = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            break;
        }
        t.Add("SafeType.%d:%s\r\nEncryprion.%d:%s\r\n", i, kSafeTypes[ap.nSafeType], i, kEncryptions[ap.nEncryption]);
        t.Add("Key.%d:%s\r\nPriority.%d:%d\r\n", i, ap.szKey, i, ap.nPriority);
        t.Add("HostIP.%d:%s\r\nHostNetmask.%d:%s\r\nHostGateway.%d:%s\r\n", i, ap.szHostIP, i, ap.szHostNetmask, i,
              ap.szHostGateway);
        t.Add("Dhcp.%d:%d\r\nPriLevel.%d:%d\r\nWepIndex.%d:%d\r\n", i, ap.bDhcp, i, ap.nPriority, i, ap.byWepIndex);
    }
    if (result == 0) t.Add("\r\n");
    // A list longer than the caller's room is refused rather than cut.
    if (static_cast<int>(t.Str().size()) >= nBufLen) {
        memset(buf, 0, static_cast<size_t>(nBufLen));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    deliver(t, buf, nBufLen);
    return result;
}
