#include "PluginServices.h"

#include "KQCommon/LoginManager.h"
#include "KQSDK/KQSDK_Utils.h"

namespace {

using Velkor::KQCommon::CLoginManager;

CLoginManager& login() {
    return *CLoginManager::getInstance();
}

}  // namespace

PluginServices PluginServices::defaults() {
    PluginServices s;
    s.initComponent = [](const std::string& user, const std::string& password, const std::string& host, int port) {
        return port > 0 && port < 65536 && login().init(host, static_cast<unsigned short>(port), user, password);
    };
    s.unInit = [] { login().unInit(); };
    s.setMaxDeviceNum = [](unsigned int count) { login().setMaxDeviceNum(count); };
    s.addDevices = [](const std::string& json) { return login().addDevices(json); };
    s.delDevices = [](const std::string& json) { return login().delDevices(json); };
    s.delAllDevices = [] { return login().delAllDevices(); };
    s.disConnectAll = [] { return login().disConnectAll(); };
    s.reConnectAll = [] { return login().reConnectAll(); };
    s.getDevState = [](const std::string& sn) { return login().getDevState(sn); };
    s.getErrNo = [](const std::string& sn, std::string& description) { return login().getErrNo(sn, description); };
    s.getDuzADEHandler = [](const std::string& json, unsigned int timeoutMs) {
        return login().getDuzADEHandler(json, timeoutMs);
    };
    s.upgradeDevice = KQSDK_Utils::upgradeDevice;
    s.queryUpgradeProcess = KQSDK_Utils::queryUpgradeProcess;
    s.decryptPic = KQSDK_Utils::decryptPic;
    s.verifyCrypt = KQSDK_Utils::verifyCrypt;
    s.setLogInfo = [](int level, const char* fileName, int maxSize, int fileMode) {
        KQSDK_Utils::setLogInfo(KQSDK_Utils::KQSDK_LogLevel(level), fileName, maxSize,
                                KQSDK_Utils::KQSDK_LogFileMode(fileMode));
    };
    return s;
}

PluginServices& PluginServices::instance() {
    static PluginServices services = defaults();
    return services;
}
