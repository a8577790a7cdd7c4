#include "manager/ModuleHooks.h"

#include "manager/ManagerModule.h"
#include "devicesdk/SdkCodes.h"

namespace {

int notBuiltState(CManager&, afk_device_s*, int, char*, int, int*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

} // namespace

ManagerModuleHooks::ManagerModuleHooks()
    : GetMulticastAddr(
          [](CManager&, afk_device_s*, afk_connect_param_t*) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      GetUdpPort(
          [](CManager&, afk_device_s*, afk_connect_param_t*) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      GetSIPAbility([](CManager&, long, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      QueryLogByBinary([](CManager&, long, const char*, unsigned int, char*, unsigned int, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      QueryAttribute([](long, int*, int*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      QuerySystemInfo([](long, int, char*, int, int*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      GetDevFunctionInfo([](long, int, char*, int, int*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      QueryDevState([](long, int, char*, int, int*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      SysConfigInfo_Json([](CManager&, long, const char*, unsigned int, char*, int, int*, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      SysConfigInfo_New([](CManager&, long, const char*, char*, int, int*, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      IsF5Config([](const char*) { return false; }),
      GetInstance([](CManager&, long, const char*, int, int) { return 0u; }),
      GetDevFunctionInfoByName([](CManager&, long, const char*, int, char*, unsigned int, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      TransmitInfoForWeb([](CManager&, long, const char*, unsigned int, char*, unsigned int, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      TransmitInfoForWebEx([](CManager&, long, tagNET_IN_TRANSMIT_INFO*, tagNET_OUT_TRANSMIT_INFO*, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      TransmitInfoByDA([](CManager&, long, const tagNET_IN_TRANSMIT_DIRECTLY*, tagNET_OUT_TRANSMIT_DIRECTLY*, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      IsConfigMember([](CManager&, long, const char*, int) { return false; }),
      IsMethodSupported([](CManager&, long, const char*, int, const char*) { return false; }),
      GetEncryptInfo([](CManager&, long, std::string&, std::string&, unsigned int&, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      SetMonitorConnectID(
          [](CManager&, long, unsigned int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      SetPlayBackConnectID([](CManager&, long, unsigned int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      SetDownLoadConnectID([](CManager&, long, unsigned int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      GetPlayBackOffLength([](CManager&, long) { return 0u; }),
      GetDownloadOffLength([](CManager&, long) { return 0u; }), IsPlayBackPaused([](CManager&, long) { return 0; }),
      AlarmStateRead(notBuiltState), ControlStateRead(notBuiltState), MatrixStateRead(notBuiltState),
      ControlDevice([](CManager&, long, int, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      NewEventRestoreAck([](const _tagNET_EVENTRESTORE_ACK&) -> IREQ* { return nullptr; }),
      MatrixControl([](CManager&, long, int, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); })
{
}
