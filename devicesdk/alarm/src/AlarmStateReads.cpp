// The alarm module's answers to device-state types, handed to the manager
// so that the configuration module's state query reaches them.
#include <memory>

#include "alarm/AlarmDeal.h"
#include "manager/Manager.h"
#include "rpc/AlarmRecords.h"

namespace {

int stateRead(CManager& manager, afk_device_s* device, int type, char* buffer, int length, int* returned,
              int waitMs)
{
    auto* alarm = dynamic_cast<CAlarmDeal*>(manager.Module(ModuleSlot::AlarmDeal));
    if (!alarm) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const long login = reinterpret_cast<long>(device);
    switch (type) {
    case 80: return alarm->GetAlarmChannelCount(device, *reinterpret_cast<AFK_ALARM_CHANNEL*>(buffer), waitMs);
    case 339: return alarm->getChannelsState(device, buffer, length, returned, waitMs);
    case 340: return alarm->getAlarmKeyboardCount(device, buffer, length, returned, 340, waitMs);
    case 341: return alarm->getExAlarmChannels(device, buffer, length, returned, waitMs);
    case 342: return alarm->getBypassMode(device, buffer, length, returned, waitMs);
    case 343: return alarm->getActivatedDefenceArea(device, buffer, length, returned, waitMs);
    case 0x1560: return alarm->getAnalogAlarmChannels(device, buffer, length, returned, waitMs);
    case 0x1562: return alarm->getAlarmChannels(device, buffer, length, returned, waitMs);
    case 0x1563: return alarm->getAlarmSubSystemActiveStatus(device, buffer, length, returned, waitMs);
    case 0x156C:
        return alarm->GetCodeIDNumLowRateWPAN(login, *reinterpret_cast<tagNET_GET_CODEID_COUNT*>(buffer), waitMs);
    case 0x156D:
        return alarm->GetCodeIDListLowRateWPAN(login, *reinterpret_cast<tagNET_GET_CODEID_LIST*>(buffer), waitMs);
    case 0x156E: return alarm->GetAnalogAlarmData(login, reinterpret_cast<tagNET_GET_ANALOGALARM_DATA*>(buffer), waitMs);
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}

} // namespace

void CAlarmDeal::InstallStateReads(CManager& manager)
{
    manager.ModuleHooks().AlarmStateRead = &stateRead;
}
