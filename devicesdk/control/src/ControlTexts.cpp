#include "ControlTexts.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ctltext {

namespace {

// A text of at most kTextLimit - 1 bytes; once a piece does not fit it stays failed.
class Text {
public:
    explicit Text(std::string& out) : m_out(out) { m_out.clear(); }
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!m_ok) return;
        char piece[kTextLimit];
        va_list args;
        va_start(args, format);
        const int n = vsnprintf(piece, sizeof piece, format, args);
        va_end(args);
        if (n < 0 || static_cast<size_t>(n) >= sizeof piece || m_out.size() + static_cast<size_t>(n) >= kTextLimit) {
            m_ok = false;
            return;
        }
        m_out.append(piece, static_cast<size_t>(n));
    }
    bool ok() const { return m_ok; }

private:
    std::string& m_out;
    bool m_ok = true;
};

// A caller text field, never read past its width.
template <size_t N>
std::string field(const char (&text)[N])
{
    return std::string(text, strnlen(text, N - 1));
}

void putLe32(std::string& out, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[offset + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

void point(Text& text, const char* format, const QXCTRL_NAV_POINT& p)
{
    text.add(format, p.chLatitudeMark, p.dbLatitude, p.chLongitudeMark, p.dbLongitude);
}

} // namespace

uint32_t PackTime(const NET_TIME& t)
{
    const uint32_t year = (t.dwYear - 2000u) % 64u;
    return year << 26 | (t.dwMonth & 0x0F) << 22 | (t.dwDay & 0x1F) << 17 | (t.dwHour & 0x1F) << 12 |
           (t.dwMinute & 0x3F) << 6 | (t.dwSecond & 0x3F);
}

std::string RecordCommand(const NET_RECORDFILE_INFO& r)
{
    std::string out(24, '\0');
    const unsigned mode = r.nRecordFileType;
    out[0] = static_cast<char>((r.ch & 0x0F) | (mode == 4 ? 0u : 0x20u | (mode & 3u) << 6));
    putLe32(out, 4, PackTime(r.starttime));
    putLe32(out, 8, PackTime(r.endtime));
    putLe32(out, 12, r.size);
    putLe32(out, 16, r.startcluster);
    out[20] = static_cast<char>(r.driveno & 0xFF);
    out[21] = static_cast<char>(r.bHint);
    out[22] = static_cast<char>(r.bImportantRecID);
    return out;
}

uint32_t DiskValue(unsigned char byte21, unsigned char byte22, unsigned char byte23)
{
    const uint32_t low = byte21 < 16 ? byte21 : static_cast<uint32_t>(byte21) << 16;
    return static_cast<uint32_t>(byte22) << 4 | static_cast<uint32_t>(byte23) << 7 | low;
}

bool UserList(const QXCTRL_NET_USER_LIST& list, bool withTimes, std::string& out)
{
    const int max = static_cast<int>(sizeof list.stuUsers / sizeof list.stuUsers[0]);
    if (list.nCount < 0 || list.nCount > max) return false;
    Text text(out);
    for (int i = 0; i < list.nCount; ++i) {
        const QXCTRL_NET_USER& user = list.stuUsers[i];
        text.add("<Envelope>\r\nIP:%s\r\nGroupName:%s\r\n", field(user.szIP).c_str(), field(user.szGroupName).c_str());
        if (withTimes)
            text.add("UserName:%s\r\nForbidden_Time:%d\r\n\r\n", field(user.szUserName).c_str(), user.nForbiddenTime);
        else
            text.add("UserName:%s\r\n\r\n", field(user.szUserName).c_str());
        text.add("</Envelope>\r\n");
    }
    text.add("\r\n");
    return text.ok();
}

bool Message(const QXCTRL_SMS_MSG& m, std::string& out)
{
    Text text(out);
    const NET_TIME& t = m.stuMsgTime;
    const std::string type = field(m.szMsgType);
    text.add("PhoneNum:%s\r\nMsgTime:%.4d-%.2d-%.2d %.2d:%.2d:%.2d\r\nMsgType:%s\r\nMsgContext:%s",
             field(m.szPhoneNum).c_str(), static_cast<int>(t.dwYear), static_cast<int>(t.dwMonth),
             static_cast<int>(t.dwDay), static_cast<int>(t.dwHour), static_cast<int>(t.dwMinute),
             static_cast<int>(t.dwSecond), type.c_str(), field(m.szMsgContext).c_str());
    if (strcasecmp(type.c_str(), "Navigation") == 0) {
        const QXCTRL_NAV_POINT& d = m.stuDestination;
        text.add(",%d,%c%3.5f,%c%3.5f,%s,%s", m.nNavValue, d.chLatitudeMark, d.dbLatitude, d.chLongitudeMark,
                 d.dbLongitude, field(m.szNavText1).c_str(), field(m.szNavText2).c_str());
        for (const QXCTRL_NAV_POINT& p : m.stuWayPoints) {
            if (!p.chLatitudeMark) break;
            point(text, ",%c%3.5f,%c%3.5f", p);
        }
        bool first = true;
        for (const QXCTRL_NAV_POINT& p : m.stuAvoidPoints) {
            if (!p.chLatitudeMark) break;
            point(text, first ? ";%c%3.5f,%c%3.5f" : ",%c%3.5f,%c%3.5f", p);
            first = false;
        }
    }
    text.add("\r\n");
    return text.ok();
}

bool DiskGroup(const QXCTRL_DISK_GROUP& g, std::string& out)
{
    Text text(out);
    text.add("Action:%s\r\nName:%s\r\nType:%d\r\nStatus:%d\r\nCapacity:%d\r\nRemainSpace:%d\r\nTank:%d\r\n",
             field(g.szAction).c_str(), field(g.szName).c_str(), g.nType, g.nStatus, g.nCapacity, g.nRemainSpace,
             g.nTank);
    text.add("Member:%d", g.nMembers[0]);
    for (size_t i = 1; i < sizeof g.nMembers / sizeof g.nMembers[0]; ++i) text.add(",%d", g.nMembers[i]);
    return text.ok();
}

bool HotSpare(const QXCTRL_HOT_SPARE_LIST& list, std::string& out)
{
    Text text(out);
    const int count = list.nCount < 0 ? 0 : list.nCount > 32 ? 32 : list.nCount;
    for (int i = 0; i < count; ++i) {
        const QXCTRL_HOT_SPARE& d = list.stuDisks[i];
        text.add("Action:%s\r\nScope:%s\r\nName:%s\r\nSequence:%d\r\n", field(d.szAction).c_str(),
                 field(d.szScope).c_str(), field(d.szName).c_str(), d.nSequence);
    }
    return text.ok();
}

bool IpModify(const __QXCTRL_IPMODIFY_PARAM& p, std::string& out)
{
    Text text(out);
    text.add("IP:%s\r\nSubMask:%s\r\nGateWay:%s\r\nMAC:%s\r\nDeviceType:%s\r\n\r\n", field(p.szRemoteIP).c_str(),
             field(p.szSubmask).c_str(), field(p.szGateway).c_str(), field(p.szMac).c_str(),
             field(p.szDeviceType).c_str());
    return text.ok();
}

bool WifiAdd(const QXCTRL_WIFI_CONFIG& w, std::string& out)
{
    static const char* const kSafeTypes[] = {"OPEN ", "RESTRICTE", "WEP", "WPA", "WPA2", "WPA-PSK", "WPA2-PSK"};
    static const char* const kEncryptions[] = {"OPEN", "TKIP", "WEP", "AES", "NONE", "AUTO", "SHARED"};
    if (w.nSafeType < 0 || w.nSafeType > 6 || w.nEncryption < 0 || w.nEncryption > 6) return false;
    Text text(out);
    text.add("Method:AddObject\r\nParameterName:Velkor.Device.OnVehicle.Wifi.Config\r\n");
    text.add("SSID:%s\r\nPriority:%d\r\nPriLevel:%d\r\nDhcp:%d\r\n", field(w.szSSID).c_str(), w.nPriority,
             w.nPriLevel, w.nDhcp);
    text.add("SafeType:%s\r\nEncryprion:%s\r\nKey:%s\r\n", kSafeTypes[w.nSafeType], kEncryptions[w.nEncryption],
             field(w.szKey).c_str());
    text.add("HostIP:%s\r\nHostNetmask:%s\r\nHostGateway:%s\r\nWepIndex:%d\r\n\r\n", field(w.szHostIP).c_str(),
             field(w.szHostNetmask).c_str(), field(w.szHostGateway).c_str(), w.nWepIndex);
    return text.ok();
}

bool WifiDelete(const QXCTRL_WIFI_CONFIG& w, std::string& out)
{
    Text text(out);
    text.add("Method:DeleteObject\r\nParameterName:Velkor.Device.OnVehicle.Wifi.Config\r\n");
    text.add("SSID:%s\r\nPriority:%d\r\nPriLevel:%d\r\n\r\n", field(w.szSSID).c_str(), w.nPriority, w.nPriLevel);
    return text.ok();
}

bool WifiAction(const QXCTRL_WIFI_CONFIG& w, bool connect, std::string& out)
{
    Text text(out);
    text.add("Method:Action\r\nParameterName:Velkor.Device.OnVehicle.Wifi.Action\r\nSSID:%s\r\nDetail:%s\r\n\r\n",
             field(w.szSSID).c_str(), connect ? "Connect" : "Disconnect");
    return text.ok();
}

} // namespace ctltext
