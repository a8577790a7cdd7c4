#include <vector>

#include "LegacyGetters.h"


#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace legacyget {

CDevConfig* LegacyModule(CManager* manager)
{
    return manager ? dynamic_cast<CDevConfig*>(manager->Module(ModuleSlot::DevConfig)) : nullptr;
}

int VideoStandard(CManager& manager, afk_device_s* device, int wait)
{
    unsigned char general[22] = {};
    int returned = 0;
    if (CDevConfig* legacy = LegacyModule(&manager))
        legacy->QueryConfig(device, 0, 0, reinterpret_cast<char*>(general), sizeof general, &returned, wait);
    return general[10];
}

uint32_t ConfigAbilityWord(afk_device_s* device)
{
    const int kAbilityRecord = 59, kAbilitySize = 2048, kConfigAbilityWord = 30;
    std::vector<unsigned char> ability(kAbilitySize, 0);
    device->get_info(device, kAbilityRecord, ability.data());
    const unsigned char* p = ability.data() + kConfigAbilityWord * 4;
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

namespace {

template <class Call>
int withLegacy(CDevConfigEx& module, Call call)
{
    CDevConfig* legacy = LegacyModule(module.Manager());
    return legacy ? call(*legacy) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

} // namespace

int SyslogCfg(CDevConfigEx& module, afk_device_s* device, int, void* out, int, unsigned int, int waittime)
{
    return withLegacy(module, [&](CDevConfig& legacy) {
        return legacy.GetDevConfig_SyslogCfg(device, static_cast<QXDEV_SYSLOG_REMOTE_SERVER*>(out), waittime);
    });
}

int BackupVideoFormat(CDevConfigEx& module, afk_device_s* device, int, void* out, int, unsigned int, int waittime)
{
    return withLegacy(module, [&](CDevConfig& legacy) {
        return legacy.GetDevConfig_BackupVideoFormat(device, static_cast<QXDEV_BACKUP_VIDEO_FORMAT*>(out), waittime);
    });
}

int NetCfg(CDevConfigEx& module, afk_device_s* device, int, void* out, int, unsigned int, int waittime)
{
    return withLegacy(module, [&](CDevConfig& legacy) {
        return legacy.GetDevConfig_NetCfg(device, static_cast<NET_CFG_EX*>(out), 10, waittime);
    });
}

int Flow3GEntries(CDevConfigEx& module, afk_device_s* device, int, void* out, int count, unsigned int, int waittime)
{
    return withLegacy(module, [&](CDevConfig& legacy) {
        int length = 0;
        return legacy.QueryDevState(device, 46, static_cast<char*>(out), count, &length, waittime);
    });
}

int SnapCfg(CDevConfigEx& module, afk_device_s* device, int, void* out, int count, unsigned int, int waittime)
{
    return withLegacy(module, [&](CDevConfig& legacy) {
        return legacy.GetDevConfig_SnapCfg(device, static_cast<QXDEV_SNAP_CFG_EX*>(out), count, waittime);
    });
}

} // namespace legacyget
