// The cloud SDK services the plug-in calls: the P2P login component (device
// list, device-SDK login handles) and the utilities (upgrade requests,
// picture decryption, key check, log set-up). One process-wide table of
// calls, so that tests can put scripted services in place before a widget
// is made; the program keeps the defaults.
#pragma once

#include <functional>
#include <string>

struct PluginServices {
    // Login component.
    std::function<bool(const std::string& user, const std::string& password, const std::string& host, int port)>
        initComponent;
    std::function<void()> unInit;
    std::function<void(unsigned int)> setMaxDeviceNum;
    std::function<bool(const std::string& json)> addDevices, delDevices;
    std::function<bool()> delAllDevices, disConnectAll, reConnectAll;
    std::function<int(const std::string& sn)> getDevState;
    // The device's last connection error; `description` gets its text.
    std::function<int(const std::string& sn, std::string& description)> getErrNo;
    // The device-SDK login handle of the device the JSON text names, 0 when
    // none can be had within the time (blocks meanwhile).
    std::function<long(const std::string& deviceJson, unsigned int timeoutMs)> getDuzADEHandler;

    // Utilities.
    using UpgradeCall = std::function<bool(const char* sn, const char* user, const char* password, char* reply,
                                           int& replyLength)>;
    UpgradeCall upgradeDevice, queryUpgradeProcess;
    std::function<int(const char* data, int length, const char* key, char* out, int& outLength)> decryptPic;
    std::function<bool(const char* key, const char* src, char* out, int& length)> verifyCrypt;
    std::function<void(int level, const char* fileName, int maxSize, int fileMode)> setLogInfo;

    // The table every plug-in object uses.
    static PluginServices& instance();
    // The services of this build (what instance() starts with).
    static PluginServices defaults();
};
