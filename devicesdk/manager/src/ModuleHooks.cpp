#include "manager/ModuleHooks.h"

#include "manager/ManagerModule.h"

namespace {

const int kNotBuilt = static_cast<int>(kModuleNotBuilt);

int notBuiltState(CManager&, afk_device_s*, int, char*, int, int*, int)
{
    return kNotBuilt;
}

} // namespace

ManagerModuleHooks::ManagerModuleHooks()
    : GetMulticastAddr([](CManager&, afk_device_s*, afk_connect_param_t*) { return kNotBuilt; }),
      GetUdpPort([](CManager&, afk_device_s*, afk_connect_param_t*) { return kNotBuilt; }),
      GetSIPAbility([](CManager&, long, void*, int) { return kNotBuilt; }),
      QueryLogByBinary([](CManager&, long, const char*, unsigned int, char*, unsigned int, int) { return kNotBuilt; }),
      QueryAttribute([](long, int*, int*, int) { return kNotBuilt; }),
      QuerySystemInfo([](long, int, char*, int, int*, int) { return kNotBuilt; }),
      GetDevFunctionInfo([](long, int, char*, int, int*, int) { return kNotBuilt; }),
      QueryDevState([](long, int, char*, int, int*, int) { return kNotBuilt; }),
      SysConfigInfo_Json([](CManager&, long, const char*, unsigned int, char*, int, int*, int) { return kNotBuilt; }),
      SysConfigInfo_New([](CManager&, long, const char*, char*, int, int*, int) { return kNotBuilt; }),
      IsF5Config([](const char*) { return false; }),
      GetInstance([](CManager&, long, const char*, int, int) { return 0u; }),
      GetDevFunctionInfoByName([](CManager&, long, const char*, int, char*, unsigned int, int) { return kNotBuilt; }),
      TransmitInfoForWeb([](CManager&, long, const char*, unsigned int, char*, unsigned int, int) { return kNotBuilt; }),
      TransmitInfoForWebEx([](CManager&, long, tagNET_IN_TRANSMIT_INFO*, tagNET_OUT_TRANSMIT_INFO*, int) {
          return kNotBuilt;
      }),
      TransmitInfoByDA([](CManager&, long, const tagNET_IN_TRANSMIT_DIRECTLY*, tagNET_OUT_TRANSMIT_DIRECTLY*, int) {
          return kNotBuilt;
      }),
      IsConfigMember([](CManager&, long, const char*, int) { return false; }),
      IsMethodSupported([](CManager&, long, const char*, int, const char*) { return false; }),
      GetEncryptInfo([](CManager&, long, std::string&, std::string&, unsigned int&, int) { return kNotBuilt; }),
      SetMonitorConnectID([](CManager&, long, unsigned int, int) { return kNotBuilt; }),
      SetPlayBackConnectID([](CManager&, long, unsigned int) { return kNotBuilt; }),
      SetDownLoadConnectID([](CManager&, long, unsigned int) { return kNotBuilt; }),
      GetPlayBackOffLength([](CManager&, long) { return 0u; }),
      GetDownloadOffLength([](CManager&, long) { return 0u; }),
      IsPlayBackPaused([](CManager&, long) { return 0; }),
      AlarmStateRead(notBuiltState),
      ControlStateRead(notBuiltState),
      MatrixStateRead(notBuiltState),
      ControlDevice([](CManager&, long, int, void*, int) { return kNotBuilt; }),
      NewEventRestoreAck([](const _tagNET_EVENTRESTORE_ACK&) -> IREQ* { return nullptr; }),
      MatrixControl([](CManager&, long, int, void*, int) { return kNotBuilt; })
{
}
