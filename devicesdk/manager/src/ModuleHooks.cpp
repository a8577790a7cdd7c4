#include "manager/ModuleHooks.h"

#include "manager/ManagerModule.h"

namespace {

const int kNotBuilt = static_cast<int>(kModuleNotBuilt);

} // namespace

ManagerModuleHooks::ManagerModuleHooks()
    : GetMulticastAddr([](afk_device_s*, afk_connect_param_t*) { return kNotBuilt; }),
      GetUdpPort([](afk_device_s*, afk_connect_param_t*) { return kNotBuilt; }),
      GetSIPAbility([](CManager&, long, void*, int) { return kNotBuilt; }),
      QueryAttribute([](long, int*, int*, int) { return kNotBuilt; }),
      QuerySystemInfo([](long, int, char*, int, int*, int) { return kNotBuilt; }),
      GetDevFunctionInfo([](long, int, char*, int, int*, int) { return kNotBuilt; }),
      SysConfigInfo_Json([](long, const char*, char*, int, int*, int) { return kNotBuilt; }),
      IsF5Config([](const char*) { return false; }),
      IsConfigMember([](long, const char*, int) { return false; }),
      IsMethodSupported([](long, const char*, int, const char*) { return false; }),
      SetMonitorConnectID([](long, unsigned int, int) { return kNotBuilt; }),
      SetPlayBackConnectID([](long, unsigned int) { return kNotBuilt; }),
      SetDownLoadConnectID([](long, unsigned int) { return kNotBuilt; }),
      GetPlayBackOffLength([](long) { return 0u; }),
      GetDownloadOffLength([](long) { return 0u; }),
      IsPlayBackPaused([](long) { return 0; })
{
}
