// Adding, deleting and changing a device's user groups and users, and
// changing a password, over the user channel.
#include <cstdint>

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

// The user-channel operation of each change type 0-6.
const int kOperationCodes[7] = {2, 3, 4, 6, 7, 8, 10};

int capabilityBit0(afk_device_s* device)
{
    int flags = 0;
    device->get_info(device, 0, &flags);
    return flags & 1;
}

void* asSpecial(int bit) { return reinterpret_cast<void*>(static_cast<intptr_t>(bit)); }

// One change: the device's answer mapped, or 0 when nobody waits for it.
int runChange(afk_device_s* device, int type, const char* text, int length, int waitTime)
{
    receivedata_s wait;
    const int run = cfguser::Run(device, kOperationCodes[type], text, length, wait, false, waitTime,
                                 cfguser::NeedsEnvelope(device));
    if (run < 0) return run;
    return waitTime == 0 ? 0 : cfguser::GetOperateResult(type, wait.result);
}

} // namespace

int CDevConfig::OperateUserInfo(afk_device_s* device, int type, void* operation, void* previous, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int special = capabilityBit0(device);
    if (type < 0 || type > 6) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    cfgsecret::Buffer<char> text(400);
    if (!text) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int length = 0;
    if (BulidUserInfoBuf(type, operation, previous, text.get(), &length, 400, asSpecial(special)) < 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (type == 3 || type == 5) {
        // The device's users are read first; the answer itself is not used.
        cfgsecret::Buffer<_USER_MANAGE_INFO> users(sizeof(_USER_MANAGE_INFO));
        if (users) QueryUserInfo(device, users.get(), waitTime);
    }
    return runChange(device, type, text.get(), length, waitTime);
}

int CDevConfig::OperateUserInfoEx(afk_device_s* device, int type, void* operation, void* previous, int waitTime,
                                  int generation)
{
    if (!device || !operation || m_pManager->IsDeviceValid(device, 0) < 0)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const bool extendedGroup = type >= 7 && type <= 9;
    if (extendedGroup && *static_cast<uint32_t*>(operation) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int special = capabilityBit0(device);
    cfguser::NameLimits limits = cfguser::ReadNameLimits(*this, device, waitTime);
    if (limits.name < 9) limits.name = 8;
    if (limits.password < 9) limits.password = 8;

    const int kCapacity = 4096;
    cfgsecret::Buffer<char> text(kCapacity);
    if (!text) {
        SDK_LOG(0, static_cast<int>(0x90000002), "Failed to malloc memory, size: %d", kCapacity);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const int built = extendedGroup ? type - 7 : type;
    int length = 0;
    const int result = BulidUserInfoBufEx(built, operation, previous, text.get(), &length, kCapacity, limits.name,
                                          limits.password, asSpecial(special), extendedGroup ? 2 : generation);
    if (result < 0) {
        SDK_LOG(0, static_cast<int>(0x90000000), "BulidUserInfoBufEx failed, ret is %d", result);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (built == 3 || built == 5) {
        cfgsecret::Buffer<_USER_MANAGE_INFO_NEW> users(sizeof(_USER_MANAGE_INFO_NEW));
        if (users) {
            users->dwSize = sizeof(_USER_MANAGE_INFO_NEW);
            QueryUserInfoNew(device, users.get(), waitTime);
        }
    }
    return runChange(device, built, text.get(), length, waitTime);
}
