#include "Modules.h"

#include <memory>
#include <mutex>

#include "AlarmRequestBinding.h"
#include "ListenBinding.h"
#include "StorageStateBinding.h"
#include "StorageServiceBinding.h"
#include "alarm/AlarmDeal.h"
#include "manager/Manager.h"
#include "configex/DevConfigEx.h"
#include "media/RealPlay.h"
#include "newconfig/ExtendedConfigRead.h"
#include "media/RenderManager.h"
#include "media/Talk.h"
#include "media/record/FileOPerate.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "peripheral/AIOManager.h"
#include "storage/Burn.h"
#include "storage/DynamicThread.h"

namespace apimodules {

namespace {

// Numbered configurations for the typed configuration's merges.
int readExtendedConfig(long login, unsigned int command, int channel, void* record, unsigned int size, int waitTime)
{
    unsigned int returned = 0;
    const int result = ConfigEx().GetDevNewConfig(login, command, channel, record, size, &returned, waitTime);
    if (result < 0) return result;
    return returned == size ? 1 : 0;
}

} // namespace

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_Manager.ReplaceModule(ModuleSlot::RealPlay, std::make_unique<CRealPlay>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::RenderManager, std::make_unique<CRenderManager>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::Talk, std::make_unique<CTalk>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::SearchRecordAndPlayBack,
                                std::make_unique<CSearchRecordAndPlayBack>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::Burn, std::make_unique<CBurn>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::DynamicThread, std::make_unique<CDynamicThread>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::AIOManager, std::make_unique<CAIOManager>(&g_Manager));
        BindListenRequests();
        BindAlarmRequests();
        BindStorageStates();
        BindStorageServices();
        g_Manager.ReplaceModule(ModuleSlot::AlarmDeal, std::make_unique<CAlarmDeal>(&g_Manager));
        SetExtendedConfigReader(&readExtendedConfig);
    });
}

template <class Module>
Module& installed(ModuleSlot slot)
{
    Install();
    return *static_cast<Module*>(g_Manager.Module(slot));
}

CRealPlay& RealPlay() { return installed<CRealPlay>(ModuleSlot::RealPlay); }
CTalk& Talk() { return installed<CTalk>(ModuleSlot::Talk); }
CAlarmDeal& Alarm() { return installed<CAlarmDeal>(ModuleSlot::AlarmDeal); }
CSearchRecordAndPlayBack& Records() { return installed<CSearchRecordAndPlayBack>(ModuleSlot::SearchRecordAndPlayBack); }
CBurn& Burn() { return installed<CBurn>(ModuleSlot::Burn); }
CAIOManager& AIO() { return installed<CAIOManager>(ModuleSlot::AIOManager); }
CDevConfigEx& ConfigEx() { return installed<CDevConfigEx>(ModuleSlot::DevConfigEx); }

} // namespace apimodules
