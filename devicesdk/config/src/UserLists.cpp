// Reading a device's rights, groups and users over the user channel, into
// each generation of the public user record.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "ReceiveData.h"
#include "config/SecretBuffer.h"
#include "UserChannel.h"
#include "UserSupport.h"
#include "config/DevConfig.h"
#include "manager/UserManageInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kReadRights = 1;
const int kReadGroups = 5;
const int kReadUsers = 9;
const int kCapabilityFlags = 0;
const int kReusesUsers = 1;

// One list read into a wiped buffer of `capacity` bytes: 0 with the text and
// its length, or the SDK result.
int readList(afk_device_s* device, int operation, cfgsecret::Buffer<char>& text, int& length, int waitTime,
             bool envelope)
{
    if (!text) {
        SDK_LOG(0, static_cast<int>(0x90000002), "Failed to malloc memory, size: %d", static_cast<int>(text.size()));
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    length = 0;
    receivedata_s wait(text.get(), static_cast<int>(text.size()), &length);
    const int run = cfguser::Run(device, operation, nullptr, 0, wait, true, waitTime, envelope);
    if (run < 0) return run;
    if (length > static_cast<int>(text.size())) length = 0;
    return cfguser::ListReadResult(wait.result, operation == kReadRights);
}

// Whether the user entries carry the seventh field, the reuse value.
bool carriesReuseField(const char* text, int length)
{
    int colons = 0;
    for (int i = 0; i < length && !(text[i] == '&' && i + 1 < length && text[i + 1] == '&'); ++i)
        if (text[i] == ':') ++colons;
    return colons >= 6;
}

void markReuse(afk_device_s* device)
{
    int flag = kReusesUsers;
    device->set_info(device, kCapabilityFlags, &flag);
}

// The layout-dependent parts of the two current generations.
template <class Info>
struct Layout;
template <>
struct Layout<_USER_MANAGE_INFO_NEW> {
    using ParsedGroup = _USER_GROUP_INFO_EX2;
    static const int kRights = 1024;
};
template <>
struct Layout<USER_MANAGE_INFO_NEW_BAK> {
    using ParsedGroup = USER_GROUP_INFO_EX2_BAK;
    static const int kRights = 320;
};

template <class Info>
int readNewLists(CDevConfig& config, afk_device_s* device, Info* info, int waitTime)
{
    using ParsedGroup = typename Layout<Info>::ParsedGroup;
    const int maxRights = Layout<Info>::kRights;
    const cfguser::NameLimits limits = cfguser::ReadNameLimits(config, device, waitTime);
    info->byNameMaxLength = static_cast<uint8_t>(limits.name);
    info->byPSWMaxLength = static_cast<uint8_t>(limits.password);
    info->dwFouctionMask = limits.fromDevice ? 2 : 0;
    const bool envelope = cfguser::NeedsEnvelope(device);
    auto failed = [](int result) {
        SDK_LOG(0, static_cast<int>(0x90000000), "open channel return error, nRet = %d", result);
        return result;
    };

    int length = 0;
    {
        cfgsecret::Buffer<char> text(128 * 1024);
        int result = readList(device, kReadRights, text, length, waitTime, envelope);
        if (result < 0) return failed(result);
        std::string rights = cfguser::CorrectRightsText(text.get(), length);
        unsigned int count = 0;
        if (!rights.empty())
            ParseRightItemEx(&rights[0], static_cast<int>(rights.size()), info->rightList, &count, 0, maxRights);
        info->dwRightNum = std::min<unsigned int>(count, maxRights);
    }
    {
        cfgsecret::Buffer<char> text(20 * 1024);
        int result = readList(device, kReadGroups, text, length, waitTime, envelope);
        if (result < 0) return failed(result);
        cfgsecret::Buffer<ParsedGroup> groups(sizeof(ParsedGroup) * 20);
        if (!groups) return failed(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        unsigned int count = 0;
        if (length > 0) ParseGroupItemEx(text.get(), length, groups.get(), &count, limits.name, maxRights);
        info->dwGroupNum = std::min(count, 20u);
        config.SetGroupListInfo(info, groups.get());
    }
    cfgsecret::Buffer<char> text(200 * 1024);
    int result = readList(device, kReadUsers, text, length, waitTime, envelope);
    if (result < 0) return failed(result);
    int reuses = 0;
    unsigned int count = 0;
    result = length > 0 ? ParseUserItemEx(text.get(), length, info->userList, &count, &reuses, limits.name,
                                          limits.password, maxRights)
                        : 0;
    info->dwUserNum = std::min(count, 200u);
    if (result == 0 && reuses && carriesReuseField(text.get(), length)) {
        markReuse(device);
        info->dwFouctionMask = 1;
    }
    return result;
}

template <class Info, class Group>
int setGroupList(Info* info, Group* parsed)
{
    const unsigned int count = std::min(info->dwGroupNum, 20u);
    for (unsigned int i = 0; i < count; ++i) {
        auto& group = info->groupList[i];
        group.dwSize = sizeof group;
        group.dwID = parsed[i].dwID;
        memcpy(group.name, parsed[i].name, sizeof group.name);
        group.dwRightNum = std::min<uint32_t>(parsed[i].dwRightNum, sizeof group.rights / sizeof group.rights[0]);
        memcpy(group.rights, parsed[i].rights, group.dwRightNum * sizeof group.rights[0]);
        memcpy(group.memo, parsed[i].memo, sizeof group.memo);
    }
    // The caller's extended groups lie at the stride its first one names;
    // each is written only where it lies wholly inside the caller's record.
    const size_t arrayAt = offsetof(Info, groupListEx);
    if (info->dwSize < sizeof(Info) || info->groupListEx[0].dwSize == 0) return 0;
    const size_t stride = info->groupListEx[0].dwSize;
    char* base = reinterpret_cast<char*>(info) + arrayAt;
    for (unsigned int i = 0; i < count; ++i) {
        if (arrayAt + (i + 1) * stride > info->dwSize) break;
        auto* to = reinterpret_cast<Group*>(base + i * stride);
        if (to->dwSize > stride || to->dwSize > sizeof(Group)) continue;
        InterfaceParamConvert(&parsed[i], to);
    }
    return 0;
}

} // namespace

int CDevConfig::SetGroupListInfo(_USER_MANAGE_INFO_NEW* info, _USER_GROUP_INFO_EX2* groups)
{
    return setGroupList(info, groups);
}

int CDevConfig::SetGroupListInfo(USER_MANAGE_INFO_NEW_BAK* info, USER_GROUP_INFO_EX2_BAK* groups)
{
    return setGroupList(info, groups);
}

int CDevConfig::QueryUserInfoNew(afk_device_s* device, _USER_MANAGE_INFO_NEW* info, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!info || info->dwSize == 0) {
        SDK_LOG(0, cfglog::kLogBadParam, "info or device is null or info's dwsize is 0");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // A record too small to hold the lists of the shorter layout cannot be filled.
    if (info->dwSize < offsetof(USER_MANAGE_INFO_NEW_BAK, groupListEx)) {
        SDK_LOG(0, cfglog::kLogBadParam, "info's dwsize %u is too small", info->dwSize);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (info->dwSize < sizeof(_USER_MANAGE_INFO_NEW))
        return readNewLists(*this, device, reinterpret_cast<USER_MANAGE_INFO_NEW_BAK*>(info), waitTime);
    return readNewLists(*this, device, info, waitTime);
}

int CDevConfig::QueryUserInfoEx(afk_device_s* device, _USER_MANAGE_INFO_EX* info, int waitTime)
{
    if (!device || !info) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(info, 0, sizeof *info);
    cfgsecret::Buffer<_USER_MANAGE_INFO_NEW> read(sizeof(_USER_MANAGE_INFO_NEW));
    if (!read) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    read->dwSize = sizeof(_USER_MANAGE_INFO_NEW);
    for (auto& group : read->groupListEx) group.dwSize = sizeof group;
    const int result = QueryUserInfoNew(device, read.get(), waitTime);
    if (result < 0) return result;

    const _USER_MANAGE_INFO_NEW& from = *read.get();
    info->dwFouctionMask = from.dwFouctionMask;
    info->byNameMaxLength = from.byNameMaxLength;
    info->byPSWMaxLength = from.byPSWMaxLength;
    auto copyRights = [](const uint32_t* rights, uint32_t count, uint32_t* to, uint32_t& toCount) {
        toCount = std::min<uint32_t>(count, 100);
        memcpy(to, rights, toCount * sizeof *to);
    };
    info->dwRightNum = std::min<uint32_t>(from.dwRightNum, 100);
    for (uint32_t i = 0; i < info->dwRightNum; ++i) {
        info->rightList[i].dwID = from.rightList[i].dwID;
        memcpy(info->rightList[i].name, from.rightList[i].name, sizeof info->rightList[i].name);
        memcpy(info->rightList[i].memo, from.rightList[i].memo, sizeof info->rightList[i].memo);
    }
    info->dwGroupNum = std::min<uint32_t>(from.dwGroupNum, 20);
    for (uint32_t i = 0; i < info->dwGroupNum; ++i) {
        auto& to = info->groupList[i];
        to.dwID = from.groupList[i].dwID;
        memcpy(to.name, from.groupList[i].name, sizeof to.name);
        copyRights(from.groupList[i].rights, from.groupList[i].dwRightNum, to.rights, to.dwRightNum);
        memcpy(to.memo, from.groupList[i].memo, sizeof to.memo);
    }
    info->dwUserNum = std::min<uint32_t>(from.dwUserNum, 200);
    for (uint32_t i = 0; i < info->dwUserNum; ++i) {
        auto& to = info->userList[i].info;
        const _USER_INFO_NEW& user = from.userList[i];
        to.dwID = user.dwID;
        to.dwGroupID = user.dwGroupID;
        memcpy(to.name, user.name, sizeof to.name);
        memcpy(to.passWord, user.passWord, sizeof to.passWord);
        copyRights(user.rights, user.dwRightNum, to.rights, to.dwRightNum);
        memcpy(to.memo, user.memo, sizeof to.memo);
        to.dwFouctionMask = user.dwFouctionMask;
    }
    return result;
}

int CDevConfig::QueryUserInfo(afk_device_s* device, _USER_MANAGE_INFO* info, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(info, 0, sizeof *info);
    const bool envelope = cfguser::NeedsEnvelope(device);
    int length = 0;
    {
        cfgsecret::Buffer<char> text(8000);
        const int result = readList(device, kReadRights, text, length, waitTime, envelope);
        if (result < 0) return result;
        std::string rights = cfguser::CorrectRightsText(text.get(), length);
        ParseListInfo(0, &rights[0], static_cast<int>(rights.size()), info->rightList, &info->dwRightNum, nullptr);
    }
    {
        cfgsecret::Buffer<char> text(8000);
        const int result = readList(device, kReadGroups, text, length, waitTime, envelope);
        if (result < 0) return result;
        ParseListInfo(1, text.get(), length, info->groupList, &info->dwGroupNum, nullptr);
    }
    cfgsecret::Buffer<char> text(80000);
    int result = readList(device, kReadUsers, text, length, waitTime, envelope);
    if (result < 0) return result;
    int reuses = 0;
    result = ParseListInfo(2, text.get(), length, info->userList, &info->dwUserNum, &reuses);
    if (result == 0 && reuses && carriesReuseField(text.get(), length)) {
        markReuse(device);
        info->dwSpecial = 1;
    }
    return result;
}
