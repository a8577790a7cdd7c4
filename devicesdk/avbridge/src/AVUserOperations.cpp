// Groups, users and passwords changed through the library's user operation.
// Passwords go into the library's records only: nothing here logs them, and
// the records that held them are cleared when the operation ends.
#include <cstring>
#include <memory>
#include <new>

#include "AVBridgeErrors.h"
#include "Utils/LegacyUserOperations.h"
#include "Utils/LegacyUserTexts.h"
#include "avbridge/AVDuzADEMgr.h"

using namespace avbridge;

namespace {

enum UserOperation {
    kAddGroup = 0,
    kDeleteGroup = 1,
    kModifyGroup = 2,
    kAddUser = 3,
    kDeleteUser = 4,
    kModifyUser = 5,
    kModifyPassword = 6,
};

struct tagAV_User_Modify {
    uint32_t dwSize; // 24
    const char* pszOldName;
    void* pstuNew;
};
struct tagAV_User_ModifyPassword {
    uint32_t dwSize; // 32
    const char* pszName;
    const char* pszOldPassword;
    const char* pszNewPassword;
};
static_assert(sizeof(tagAV_User_Modify) == 24 && sizeof(tagAV_User_ModifyPassword) == 32, "library user records");

} // namespace

int CAVDuzADEMgr::OperateUserInfoNew(long lLoginID, int nOperateType, void* opParam, void* subParam, int waittime)
{
    const bool needsSub = nOperateType == kModifyGroup || nOperateType == kModifyUser || nOperateType == kModifyPassword;
    if (nOperateType < kAddGroup || nOperateType > kModifyPassword || !opParam || (needsSub && !subParam))
        return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_OperateUser) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    switch (nOperateType) {
    case kAddGroup:
    case kDeleteGroup:
    case kModifyGroup:
        return OperateGroup(lLoginID, nOperateType, opParam, waittime);
    case kModifyPassword: {
        const auto* changed = static_cast<const _USER_INFO_NEW*>(opParam);
        const auto* current = static_cast<const _USER_INFO_NEW*>(subParam);
        tagAV_User_ModifyPassword change{sizeof(change), current->name, current->passWord, changed->passWord};
        return OperateUser(lLoginID, kModifyPassword, &change, waittime, true);
    }
    default:
        return OperateUserRecord(lLoginID, nOperateType, opParam, subParam, waittime);
    }
}

// One library operation: exactly 1 is success, or any non-zero answer
// where `anyAnswer`.
int CAVDuzADEMgr::OperateUser(long lLoginID, int type, void* record, int waittime, bool anyAnswer)
{
    const AV_DUZADE::tagAV_IN_OperateUser in{sizeof(in), type, record, waittime};
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    const int answer = m_AVDuzADEAPI.AV_OperateUser(lLoginID, &in, &out);
    if (anyAnswer ? answer != 0 : answer == 1) return 1;
    TransmitLastError();
    return 0;
}

int CAVDuzADEMgr::OperateGroup(long lLoginID, int type, const void* opParam, int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    const auto& group = *static_cast<const _USER_GROUP_INFO_NEW*>(opParam);
    if (type != kModifyGroup && !group.dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (type == kDeleteGroup) {
        char name[16] = {};
        BoundedCopy(name, group.name, sizeof(name));
        return OperateUser(lLoginID, type, name, waittime, false);
    }
    Scrubbed<AV_DUZADE::tagAV_User_Group> record;
    if (!record.records) return Fail(CLIENT_ERR_NO_MEMORY);
    AV_DUZADE::tagAV_User_Group& out = record.records[0];
    out.dwSize = sizeof(out);
    out.nID = static_cast<int>(group.dwID);
    BoundedCopy(out.szName, group.name, sizeof(group.name));
    BoundedCopy(out.szMemo, group.memo, sizeof(out.szMemo));
    const uint32_t rights = group.dwRightNum < static_cast<uint32_t>(kMaxRights) ? group.dwRightNum : kMaxRights;
    out.nAuthNum = static_cast<int>(rights);
    for (uint32_t i = 0; i < rights; ++i)
        GetRightsStringFromInt(static_cast<int>(group.rights[i]), out.szAuthList[i], sizeof(out.szAuthList[i]));
    if (type == kAddGroup) return OperateUser(lLoginID, type, &out, waittime, false);
    tagAV_User_Modify modify{sizeof(modify), group.name, &out};
    return OperateUser(lLoginID, type, &modify, waittime, false);
}

int CAVDuzADEMgr::OperateUserRecord(long lLoginID, int type, const void* opParam, const void* subParam, int waittime)
{
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
    const auto& user = *static_cast<const _USER_INFO_NEW*>(opParam);
    const auto* old = static_cast<const _USER_INFO_NEW*>(subParam);
    if (!user.dwSize || (type == kModifyUser && !old->dwSize)) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (type == kDeleteUser) {
        char name[128] = {};
        BoundedCopy(name, user.name, sizeof(name));
        return OperateUser(lLoginID, type, name, waittime, false);
    }
    Scrubbed<AV_DUZADE::tagAV_User_Group> groups(kGroups);
    Scrubbed<AV_DUZADE::tagAV_User_Info> record;
    if (!groups.records || !record.records) return Fail(CLIENT_ERR_NO_MEMORY);
    int found = 0;
    if (!GetAVUserGroup(lLoginID, groups.records.get(), kGroups, found, waittime)) return 0;
    AV_DUZADE::tagAV_User_Info& out = record.records[0];
    out.dwSize = sizeof(out);
    out.stuChannelAuth.dwSize = sizeof(out.stuChannelAuth);
    if (type == kAddUser) out.stuTime.dwSize = sizeof(out.stuTime);
    out.nID = static_cast<int>(user.dwID);
    BoundedCopy(out.szName, user.name, sizeof(out.szName));
    BoundedCopy(out.szPassword, user.passWord, sizeof(out.szPassword));
    BoundedCopy(out.szMemo, user.memo, sizeof(out.szMemo));
    const int count = found < kGroups ? found : kGroups;
    for (int i = 0; i < count; ++i)
        if (groups.records[i].nID == static_cast<int>(user.dwGroupID)) {
            BoundedCopy(out.szGroupName, groups.records[i].szName, sizeof(out.szGroupName));
            break;
        }
    if (!FoldUserRights(user, *device, out)) return 0;
    if (type == kAddUser) return OperateUser(lLoginID, type, &out, waittime, false);
    char oldName[128] = {};
    BoundedCopy(oldName, old->name, sizeof(oldName));
    tagAV_User_Modify modify{sizeof(modify), oldName, &out};
    return OperateUser(lLoginID, type, &modify, waittime, false);
}
