#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "ManagerHooks.h"


#include "config/SecretBuffer.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "manager/UserManageInfo.h"
#include "manager/DeviceModes.h"
#include "manager/Manager.h"
#include "manager/ManagerModule.h"

namespace {

// Built on first use: the SDK's own manager makes its module during static
// initialisation. Never destroyed: the global manager is made before it and
// so outlives it, and its configuration module still leaves it at exit.
struct Registry {
    std::mutex lock;
    std::vector<CDevConfig*> configs;
};
Registry& registry()
{
    static Registry* const instance = new Registry;
    return *instance;
}

CDevConfig* configOf(afk_device_s* device)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.lock);
    for (CDevConfig* config : r.configs)
        if (config->Serves(device)) return config;
    return nullptr;
}

// The device's rights and who holds them, for the manager's rights check.
// Passwords stay in the wiped read record.
bool queryUserInfo(afk_device_s* device, DeviceUserInfo& info, int waitMs)
{
    CDevConfig* config = configOf(device);
    if (!config) return false;
    cfgsecret::Buffer<_USER_MANAGE_INFO> users(sizeof(_USER_MANAGE_INFO));
    if (!users || config->QueryUserInfo(device, users.get(), waitMs) < 0) return false;
    auto text = [](const char* field, size_t size) { return std::string(field, strnlen(field, size)); };
    const _USER_MANAGE_INFO& read = *users.get();
    for (uint32_t i = 0; i < std::min<uint32_t>(read.dwRightNum, 100); ++i)
        info.rights.push_back({static_cast<int>(read.rightList[i].dwID),
                               text(read.rightList[i].name, sizeof read.rightList[i].name)});
    for (uint32_t i = 0; i < std::min<uint32_t>(read.dwUserNum, 200); ++i) {
        const _USER_INFO& user = read.userList[i];
        DeviceUserInfo::User holder{text(user.name, sizeof user.name), {}};
        for (uint32_t r = 0; r < std::min<uint32_t>(user.dwRightNum, 100); ++r)
            holder.rightIds.push_back(static_cast<int>(user.rights[r]));
        info.users.push_back(std::move(holder));
    }
    return true;
}

// The ability record the manager reads at login, and whatever other
// capability the manager asks of the device.
int getDevFunctionInfo(long handle, int type, char* buffer, int size, int* length, int waitMs)
{
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    CDevConfig* config = configOf(device);
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return config->GetDevFunctionInfo(device, type, buffer, size, length, waitMs);
}

// The alarm-input and alarm-output counts of the device's attribute record,
// which a login reports.
int queryAttribute(long handle, int* alarmInputs, int* alarmOutputs, int waitMs)
{
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    CDevConfig* config = configOf(device);
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    tagafk_dev_attribute_s attribute{};
    const int result = config->QueryAttribute(device, attribute, waitMs);
    if (result < 0) return result;
    *alarmInputs = attribute.nAlarmInCount;
    *alarmOutputs = attribute.nAlarmOutCount;
    return 0;
}

// The serial number and disk answers a login reports.
int querySystemInfo(long handle, int type, char* buffer, int size, int* length, int waitMs)
{
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    CDevConfig* config = configOf(device);
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return config->QuerySystemInfo(device, type, buffer, size, length, waitMs);
}

// The device states other modules read (the talk module's formats, the
// record module's ranges).
int queryDevState(long handle, int type, char* buffer, int size, int* length, int waitMs)
{
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    CDevConfig* config = configOf(device);
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return config->QueryDevState(device, type, buffer, size, length, waitMs);
}

} // namespace

void cfghooks::Install(CDevConfig* config)
{
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.lock);
        r.configs.push_back(config);
    }
    config->Manager()->SetUserInfoQuery(&queryUserInfo);
    ManagerModuleHooks& hooks = config->Manager()->ModuleHooks();
    hooks.GetDevFunctionInfo = &getDevFunctionInfo;
    hooks.QueryAttribute = &queryAttribute;
    hooks.QuerySystemInfo = &querySystemInfo;
    hooks.QueryDevState = &queryDevState;
}

void cfghooks::Remove(CDevConfig* config)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.lock);
    r.configs.erase(std::remove(r.configs.begin(), r.configs.end(), config), r.configs.end());
}
