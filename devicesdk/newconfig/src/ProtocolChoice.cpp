// Which protocol a request takes on a device: 2 JSON-RPC, 1 the older text
// protocol, 0 the legacy binary configuration. The device's answer to the
// JSON-RPC probe is kept per login until the login closes.
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "Platform/CallDeadline.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/DeviceAbility.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"

DeviceAbility::DeviceAbility(long login)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (device) device->get_info(device, 59, m_record);
}

uint32_t DeviceAbility::word(int index) const
{
    uint32_t value = 0;
    memcpy(&value, m_record + 4 * index, sizeof value);
    return value;
}

int CDevNewConfig::IsSupportF6(long login, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    {
        std::lock_guard<std::mutex> lock(m_f6Mutex);
        auto known = m_f6Known.find(device);
        if (known != m_f6Known.end()) return known->second;
    }
    const unsigned int sequence = NextSequence();
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    DuzADE::Json::Value root;
    root["method"] = "configManager.getConfig";
    root["params"]["name"] = "ANY";
    root["id"] = sequence * 256 + 20;
    root["session"] = session;
    std::string text = DuzADE::Json::WriteFastText(root);
    char reply[512];
    int replyLen = 0, error = 0, restart = 0;
    const int result =
        SysConfigInfo_Json(login, &text[0], sequence, reply, sizeof reply, &replyLen, &error, &restart, waitTime, nullptr);
    const int supported = result == static_cast<int>(CLIENT_ERR_TIMEOUT) ||
                                  result == static_cast<int>(CLIENT_ERR_CHANNEL_NOT_OPENED) ||
                                  result == static_cast<int>(CLIENT_ERR_INVALID_PARAM)
                              ? 0
                              : 1;
    NCFG_LOG(LOG_LEVEL_INFO, result, "IsSupportF6 bSupportF6Call:%d", supported);
    // A probe cut short by the caller's whole wait says nothing about the
    // device: the next request asks again.
    if (result == static_cast<int>(CLIENT_ERR_TIMEOUT) && CCallDeadline::Passed()) return supported;
    std::lock_guard<std::mutex> lock(m_f6Mutex);
    m_f6Known[device] = supported;
    return supported;
}

int CDevNewConfig::CloseChannelOfDevice(afk_device_s* device)
{
    {
        std::lock_guard<std::mutex> lock(m_cameraAttrMutex);
        m_nCameraAttrUnsupported.erase(device);
    }
    std::lock_guard<std::mutex> lock(m_f6Mutex);
    m_f6Known.erase(device);
    return 0;
}

int CDevNewConfig::QuerySupportProtocol(long login, int kind, int waitTime, const char* method, const char* name)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!device) return -1;
    const int type = device->type(device);
    const int channels = device->channelcount(device);
    static const int kJsonTypes[] = {34, 35, 37, 38, 39, 40, 45, 49};
    bool f6 = false;
    for (int t : kJsonTypes) f6 = f6 || t == type;
    if (!f6) f6 = IsSupportF6(login, 4000) == 1;
    if (name && strncmp(name, "MobilePushNotification", 22) == 0 && f6) return 2;
    const DeviceAbility ability(login);
    if (kind == 1) return 0;
    const bool framework = ability.framework();
    if (kind != 0) {
        if (framework) return method && MatrixFunMdl().IsMethodSupported(login, method, waitTime) ? 2 : 0;
        return f6 ? 2 : 0;
    }
    if (framework) return f6 && name && MatrixFunMdl().IsConfigMember(login, name, waitTime) ? 2 : 1;
    const bool f5Name = IsF5Config(name) == 1;
    if (type == 28 && f5Name) return 1;
    if (f6) return 2;
    if ((ability.word(30) & 0xE) || (ability.word(46) & 0x4)) return 2;
    if ((channels > 16 || ability.olderTextProtocol()) && f5Name) return 1;
    return 0;
}
