// The device's rights, groups and users read through the library into the
// SDK's user-management record. Passwords pass through the records only:
// nothing here logs them, and the work arrays that held them are cleared.
#include <cstring>
#include <memory>
#include <new>

#include "Utils/LegacyUserTexts.h"
#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"
#include "manager/UserManageInfo.h"

using namespace avbridge;

namespace {

const int kRightNames = 1024;
const int kUsers = 200;
const int kUserReadByName = 9;

void presetUser(AV_DUZADE::tagAV_User_Info& user)
{
    user.dwSize = sizeof(user);
    user.stuTime.dwSize = sizeof(user.stuTime);
    user.stuChannelAuth.dwSize = sizeof(user.stuChannelAuth);
}

// Device types whose user list leaves out details a single read gives.
bool readsUsersOneByOne(int deviceType) { return deviceType == 52 || deviceType == 54 || deviceType == 55; }

} // namespace

int CAVDuzADEMgr::QueryUserInfoNew(long lLoginID, _USER_MANAGE_INFO_NEW* info, int waittime)
{
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
    // An older, shorter record has no room for what the library lists.
    if (!info || info->dwSize < sizeof(_USER_MANAGE_INFO_NEW)) return Fail(CLIENT_ERR_INVALID_PARAM);
    auto& api = m_AVDuzADEAPI;
    if (!api.AV_GetUserAuthorityList || !api.AV_GetUserGroupList || !api.AV_GetUserList)
        return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!GetUserAuthList(lLoginID, info, waittime)) return 0;
    Scrubbed<AV_DUZADE::tagAV_User_Group> groups(kGroups);
    if (!groups.records) return Fail(CLIENT_ERR_NO_MEMORY);
    int found = 0;
    if (!GetAVUserGroup(lLoginID, groups.records.get(), kGroups, found, waittime)) return 0;
    const int count = found < kGroups ? found : kGroups;
    info->dwGroupNum = static_cast<uint32_t>(count);
    for (int i = 0; i < count; ++i) {
        _USER_GROUP_INFO_EX2 group{};
        group.dwSize = sizeof(group);
        ConvertGroupInfoNew(device->m_nAlarmInCount, device->m_nAlarmOutCount, device->m_nExAlarmInCount,
                            device->m_nExAlarmOutCount, device->m_nAccessControlCount, groups.records[i], &group);
        info->groupListEx[i] = group;
    }
    if (!GetUserList(lLoginID, info, groups.records.get(), count, waittime)) return 0;
    if (readsUsersOneByOne(device->m_nDeviceType))
        for (uint32_t j = 0; j < info->dwUserNum; ++j)
            GetSingleUserInfo(lLoginID, &info->userList[j], groups.records.get(), count, waittime);
    return 1;
}

int CAVDuzADEMgr::GetUserAuthList(long lLoginID, _USER_MANAGE_INFO_NEW* info, int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!info) return Fail(CLIENT_ERR_INVALID_PARAM);
    Scrubbed<AV_DUZADE::tagAV_User_Authority> names(kRightNames);
    if (!names.records) return Fail(CLIENT_ERR_NO_MEMORY);
    for (int i = 0; i < kRightNames; ++i) names.records[i].dwSize = sizeof(names.records[i]);
    const int n = m_AVDuzADEAPI.AV_GetUserAuthorityList(lLoginID, kRightNames, names.records.get(), waittime);
    if (n <= 0) {
        TransmitLastError();
        return 0;
    }
    // The device may have logged out while the library answered.
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
    return ListRightNames(names.records.get(), n, *device, *info);
}

int CAVDuzADEMgr::GetAVUserGroup(long lLoginID, AV_DUZADE::tagAV_User_Group* groups, int nMax, int& nRet,
                                 int waittime)
{
    if (!m_AVDuzADEAPI.AV_GetUserGroupList) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!groups || nMax < 1) return Fail(CLIENT_ERR_INVALID_PARAM);
    for (int i = 0; i < nMax; ++i) {
        groups[i].dwSize = sizeof(groups[i]);
        groups[i].stuChannelAuth.dwSize = sizeof(groups[i].stuChannelAuth);
    }
    nRet = m_AVDuzADEAPI.AV_GetUserGroupList(lLoginID, nMax, groups, waittime);
    if (nRet > 0) return 1;
    TransmitLastError();
    return 0;
}

int CAVDuzADEMgr::GetUserList(long lLoginID, _USER_MANAGE_INFO_NEW* info, const AV_DUZADE::tagAV_User_Group* groups,
                              int nGroups, int waittime)
{
    if (!info || !groups || nGroups < 1 || !info->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
    Scrubbed<AV_DUZADE::tagAV_User_Info> users(kUsers);
    if (!users.records) return Fail(CLIENT_ERR_NO_MEMORY);
    for (int i = 0; i < kUsers; ++i) presetUser(users.records[i]);
    const int n = m_AVDuzADEAPI.AV_GetUserList(lLoginID, kUsers, users.records.get(), waittime);
    if (n == -1) {
        TransmitLastError();
        return 0;
    }
    const int count = n < 0 ? 0 : n > kUsers ? kUsers : n;
    info->dwUserNum = static_cast<uint32_t>(count);
    for (int i = 0; i < count; ++i)
        ConvertUserInfoNew(device->m_nAlarmInCount, device->m_nAlarmOutCount, device->m_nExAlarmInCount,
                           device->m_nExAlarmOutCount, device->m_nAccessControlCount, groups, nGroups,
                           &users.records[i], info->userList[i], 1);
    return 1;
}

int CAVDuzADEMgr::GetSingleUserInfo(long lLoginID, _USER_INFO_NEW* user, const AV_DUZADE::tagAV_User_Group* groups,
                                    int nGroups, int waittime)
{
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!user || !groups || !user->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_OperateUser) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    Scrubbed<AV_DUZADE::tagAV_User_Info> record(1);
    if (!record.records) return Fail(CLIENT_ERR_NO_MEMORY);
    AV_DUZADE::tagAV_User_Info& one = record.records[0];
    presetUser(one);
    const size_t length = strnlen(user->name, sizeof(one.szName) - 1);
    memcpy(one.szName, user->name, length);
    const AV_DUZADE::tagAV_IN_OperateUser in{sizeof(in), kUserReadByName, &one, waittime};
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    if (!m_AVDuzADEAPI.AV_OperateUser(lLoginID, &in, &out)) {
        TransmitLastError();
        return 0;
    }
    // Read by name, the user comes back without its number.
    ConvertUserInfoNew(device->m_nAlarmInCount, device->m_nAlarmOutCount, device->m_nExAlarmInCount,
                       device->m_nExAlarmOutCount, device->m_nAccessControlCount, groups, nGroups, &one, *user, 0);
    return 1;
}
