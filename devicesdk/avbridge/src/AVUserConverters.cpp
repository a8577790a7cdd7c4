// Users and groups: the library lists right names, the SDK right numbers;
// a right over a family of channels becomes one number per channel.
#include <strings.h>

#include <cstring>
#include <iterator>

#include <cstdio>

#include "AVBridgeErrors.h"
#include "Utils/LegacyUserTexts.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"
#include "manager/UserManageInfo.h"

namespace {

using AV_DUZADE::tagAV_ChannelList;
using AV_DUZADE::tagAV_User_ChannelAuth;
using avbridge::kMaxRights;


struct Counts {
    int alarmIn, alarmOut, exAlarmIn, exAlarmOut, accessControl;
};

// A right over a channel family: the whole right's numbers per local and
// extended channel, and the partial right's numbers per listed channel. The
// group and user records count the listed channels from different origins.
struct ChannelFamily {
    int whole;
    int partial;
    tagAV_ChannelList tagAV_User_ChannelAuth::*list;
    int Counts::*local;    // channels of the whole right, and where a list turns extended
    int Counts::*extended; // extended channels of the whole right
    int localBase, extendedBase;         // whole right: local + k, extended + k
    int groupLocal, groupExtended;       // partial right of a group
    int userLocal, userExtended;         // partial right of a user
    bool hasExtended;
    const char* localName;    // the right of local channel k + 1
    const char* extendedName; // the right of extended channel k + 1
    const char* wholeName;
    const char* partialName;
};

const ChannelFamily kChannelFamilies[] = {
    {10002, 266, &tagAV_User_ChannelAuth::stuBypass, &Counts::alarmIn, &Counts::exAlarmIn, 10004, 15001, 10004,
     15002, 10003, 15000, true, "Bypass_%d", "BypassEx_%d", "Bypass", "Bypass_Partial"},
    {20000, 267, &tagAV_User_ChannelAuth::stuAlarmConfirm, &Counts::alarmIn, &Counts::exAlarmIn, 20002, 25001, 20002,
     25002, 20001, 25000, true, "AlarmConfirm_%d", "AlarmConfirmEx_%d", "AlarmConfirm",
     "AlarmConfirm_Partial"},
    {30000, 268, &tagAV_User_ChannelAuth::stuDefenceConfig, &Counts::alarmIn, &Counts::exAlarmIn, 30002, 35001,
     30002, 35002, 30001, 35000, true, "DefenceConfig_%03d", "DefenceConfigEx_%03d",
     "DefenceConfig", "DefenceConfig_Partial"},
    {40001, 269, &tagAV_User_ChannelAuth::stuAlarmOut, &Counts::alarmOut, &Counts::exAlarmOut, 40003, 45001, 40003,
     45002, 40002, 45000, true, "AlarmOut_%d", "AlarmOutEx_%d", "AlarmOut", "AlarmOut_Partial"},
    {50000, 270, &tagAV_User_ChannelAuth::stuAccessControl, &Counts::accessControl, &Counts::exAlarmIn, 50002, 0,
     50002, 0, 50001, 0, false, "AccessControl_%d", nullptr, "AccessControl",
     "AccessControl_Partial"},
};

class RightList {
public:
    explicit RightList(uint32_t* rights) : m_rights(rights) {}
    bool Full() const { return m_count >= kMaxRights; }
    void Add(int value)
    {
        if (!Full()) m_rights[m_count++] = static_cast<uint32_t>(value);
    }
    uint32_t Count() const { return m_count; }

private:
    uint32_t* m_rights;
    uint32_t m_count = 0;
};

void expandFamily(const ChannelFamily& family, bool whole, bool forUser, const Counts& counts,
                  const tagAV_User_ChannelAuth& channels, RightList& out)
{
    const int local = counts.*family.local;
    if (whole) {
        for (int k = 0; k < local && !out.Full(); ++k) out.Add(family.localBase + k);
        const int extended = counts.*family.extended;
        for (int k = 0; family.hasExtended && k < extended && !out.Full(); ++k) out.Add(family.extendedBase + k);
        return;
    }
    const tagAV_ChannelList& list = channels.*family.list;
    const int listed = list.nCount < 0 ? 0 : list.nCount > 256 ? 256 : list.nCount;
    for (int p = 0; p < listed && !out.Full(); ++p) {
        const int c = list.anChannel[p];
        if (!family.hasExtended || p < local)
            out.Add((forUser ? family.userLocal : family.groupLocal) + c);
        else
            out.Add((forUser ? family.userExtended : family.groupExtended) - local + c);
    }
}

template <size_t N>
void copyText(char* to, size_t width, const char (&from)[N])
{
    const size_t length = strnlen(from, N);
    const size_t copied = length < width - 1 ? length : width - 1;
    memcpy(to, from, copied);
    to[copied] = '\0';
}

} // namespace

uint32_t CAVDuzADEMgr::ExpandRights(const char (*names)[32], int nameCount, const tagAV_User_ChannelAuth& channels,
                                    int nAlarmIn, int nAlarmOut, int nExAlarmIn, int nExAlarmOut,
                                    int nAccessControl, bool forUser, uint32_t* rights)
{
    const Counts counts{nAlarmIn, nAlarmOut, nExAlarmIn, nExAlarmOut, nAccessControl};
    RightList out(rights);
    const int used = nameCount < 0 ? 0 : nameCount > kMaxRights ? kMaxRights : nameCount;
    for (int i = 0; i < used && !out.Full(); ++i) {
        char name[33];
        copyText(name, sizeof(name), names[i]);
        const int value = GetRightsIntFromString(name);
        const ChannelFamily* family = nullptr;
        bool whole = false;
        for (const ChannelFamily& row : kChannelFamilies) {
            if (row.whole == value) family = &row, whole = true;
            if (row.partial == value) family = &row;
        }
        if (family)
            expandFamily(*family, whole, forUser, counts, channels, out);
        else
            out.Add(value);
    }
    return out.Count();
}

int CAVDuzADEMgr::ConvertGroupInfoNew(int nAlarmIn, int nAlarmOut, int nExAlarmIn, int nExAlarmOut,
                                      int nAccessControl, const AV_DUZADE::tagAV_User_Group& group,
                                      _USER_GROUP_INFO_EX2* out)
{
    if (!out || !out->dwSize) return 0;
    memset(reinterpret_cast<char*>(out) + sizeof(out->dwSize), 0, sizeof(*out) - sizeof(out->dwSize));
    out->dwSize = sizeof(_USER_GROUP_INFO_EX2);
    out->dwID = static_cast<uint32_t>(group.nID);
    copyText(out->name, sizeof(out->name), group.szName);
    copyText(out->memo, sizeof(out->memo), group.szMemo);
    out->dwRightNum = ExpandRights(group.szAuthList, group.nAuthNum, group.stuChannelAuth, nAlarmIn, nAlarmOut,
                                   nExAlarmIn, nExAlarmOut, nAccessControl, false, out->rights);
    return 1;
}

void CAVDuzADEMgr::ConvertUserInfoNew(int nAlarmIn, int nAlarmOut, int nExAlarmIn, int nExAlarmOut,
                                      int nAccessControl, const AV_DUZADE::tagAV_User_Group* groups, int nGroups,
                                      const AV_DUZADE::tagAV_User_Info* user, _USER_INFO_NEW& out,
                                      unsigned int bSetID)
{
    if (!groups || nGroups <= 0 || !user) return;
    memset(reinterpret_cast<char*>(&out) + sizeof(out.dwSize), 0, sizeof(out) - sizeof(out.dwSize));
    out.dwSize = sizeof(_USER_INFO_NEW);
    if (bSetID) out.dwID = static_cast<uint32_t>(user->nID);
    char groupName[129];
    copyText(groupName, sizeof(groupName), user->szGroupName);
    for (int i = 0; groupName[0] && i < nGroups; ++i) {
        char name[129];
        copyText(name, sizeof(name), groups[i].szName);
        if (strcasecmp(name, groupName) == 0) {
            out.dwGroupID = static_cast<uint32_t>(groups[i].nID);
            break;
        }
    }
    copyText(out.name, sizeof(out.name), user->szName);
    copyText(out.passWord, sizeof(out.passWord), user->szPassword);
    copyText(out.memo, sizeof(out.memo), user->szMemo);
    // The user's time follows the 32-bit member after the memo.
    const NET_TIME time = ConvertAVTimeToNetTime(user->stuTime);
    memcpy(out.byReserve, &time, sizeof(time));
    out.dwRightNum = ExpandRights(user->szAuthList, user->nAuthNum, user->stuChannelAuth, nAlarmIn, nAlarmOut,
                                  nExAlarmIn, nExAlarmOut, nAccessControl, true, out.rights);
}

int CAVDuzADEMgr::ListRightNames(const AV_DUZADE::tagAV_User_Authority* names, int nameCount,
                                 const COnlineDeviceInfo& device, _USER_MANAGE_INFO_NEW& info)
{
    const Counts counts{device.m_nAlarmInCount, device.m_nAlarmOutCount, device.m_nExAlarmInCount,
                        device.m_nExAlarmOutCount, device.m_nAccessControlCount};
    bool expanded[std::size(kChannelFamilies)] = {};
    int count = 0;
    auto add = [&](int id, const char* name) {
        _OPR_RIGHT_NEW& right = info.rightList[count++];
        right.dwSize = sizeof(right);
        right.dwID = static_cast<uint32_t>(id);
        const size_t length = strnlen(name, sizeof(right.name) - 1);
        memset(right.name, 0, sizeof(right.name));
        memset(right.memo, 0, sizeof(right.memo));
        memcpy(right.name, name, length);
        memcpy(right.memo, name, length);
    };
    const int used = nameCount < 0 ? 0 : nameCount > kMaxRights ? kMaxRights : nameCount;
    for (int i = 0; i < used && count < kMaxRights; ++i) {
        char name[65];
        copyText(name, sizeof(name), names[i].szName);
        const int value = GetRightsIntFromString(name);
        size_t f = 0;
        while (f < std::size(kChannelFamilies) && kChannelFamilies[f].whole != value && kChannelFamilies[f].partial != value) ++f;
        if (f == std::size(kChannelFamilies)) {
            add(value, name);
            continue;
        }
        // A family's channels are listed once, at its first name.
        if (expanded[f]) continue;
        expanded[f] = true;
        const ChannelFamily& family = kChannelFamilies[f];
        char text[32];
        for (int k = 0; k < counts.*family.local && count < kMaxRights; ++k) {
            snprintf(text, sizeof(text), family.localName, k + 1);
            add(family.localBase + k, text);
        }
        for (int k = 0; family.hasExtended && k < counts.*family.extended && count < kMaxRights; ++k) {
            snprintf(text, sizeof(text), family.extendedName, k + 1);
            add(family.extendedBase + k, text);
        }
    }
    info.dwRightNum = static_cast<uint32_t>(count);
    return 1;
}

int CAVDuzADEMgr::FoldUserRights(const _USER_INFO_NEW& user, const COnlineDeviceInfo& device,
                                 AV_DUZADE::tagAV_User_Info& out)
{
    const Counts counts{device.m_nAlarmInCount, device.m_nAlarmOutCount, device.m_nExAlarmInCount,
                        device.m_nExAlarmOutCount, device.m_nAccessControlCount};
    auto push = [](tagAV_ChannelList& list, int channel) {
        if (list.nCount < 256) list.anChannel[list.nCount++] = channel;
    };
    const uint32_t rights = user.dwRightNum < static_cast<uint32_t>(kMaxRights) ? user.dwRightNum : kMaxRights;
    for (uint32_t i = 0; i < rights; ++i) {
        const int r = static_cast<int>(user.rights[i]);
        bool channel = false;
        for (const ChannelFamily& family : kChannelFamilies) {
            const int local = counts.*family.local;
            tagAV_ChannelList& list = out.stuChannelAuth.*family.list;
            if (r >= family.localBase && r < family.localBase + local) {
                push(list, r - family.localBase + 1);
                channel = true;
            } else if (family.hasExtended && r >= family.extendedBase &&
                       r < family.extendedBase + counts.*family.extended) {
                push(list, local + r - family.extendedBase + 1);
                channel = true;
            }
            if (channel) break;
        }
        if (channel || out.nAuthNum >= kMaxRights) continue;
        GetRightsStringFromInt(r, out.szAuthList[out.nAuthNum], sizeof(out.szAuthList[0]));
        out.nAuthNum++;
    }
    // The summary names follow, access control first; a family with fewer
    // channels listed than it has is partial and keeps its list.
    const size_t order[] = {4, 3, 1, 0, 2};
    for (size_t f : order) {
        const ChannelFamily& family = kChannelFamilies[f];
        const int channels = counts.*family.local + (family.hasExtended ? counts.*family.extended : 0);
        const bool due = family.hasExtended ? channels != 0 : counts.*family.local != 0;
        if (!due) continue;
        if (out.nAuthNum >= kMaxRights) {
            g_Manager.SetLastError(CLIENT_ERR_BUFFER_TOO_SMALL);
            return 0;
        }
        tagAV_ChannelList& list = out.stuChannelAuth.*family.list;
        const bool partial = list.nCount < channels;
        const char* name = partial ? family.partialName : family.wholeName;
        if (!partial) list = tagAV_ChannelList{};
        strncpy(out.szAuthList[out.nAuthNum], name, sizeof(out.szAuthList[0]) - 1);
        out.nAuthNum++;
    }
    return 1;
}
