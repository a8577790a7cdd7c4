// Whether a device is asked by JSON-RPC or by the older text protocol: the
// JSON-RPC probe (once per device, cached in it), and the choice per
// configuration name or method from the device type and its ability record.
#include <cstdint>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerLog.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "DeviceInfoKinds.h"
#include "manager/LoginDevice.h"

namespace {

const int kInfoAbility = 59;
const int kInfoSupportF6 = 72;
const int kInfoCameraAttribute = 100;
const int kProbeAnswerSize = 512;
const int kProbeKind = 20;
const unsigned int kKnownJsonWaitMs = 4000;

// Device types that always speak JSON-RPC.
bool jsonByType(int type)
{
    for (int known : {34, 35, 37, 38, 39, 40, 45, 49})
        if (type == known) return true;
    return false;
}

uint32_t wordAt(const unsigned char* ability, int offset)
{
    uint32_t value;
    memcpy(&value, ability + offset, sizeof value);
    return value;
}

} // namespace

bool CManager::IsGetCameraAttribute(long device)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) return false;
    int flag = 0;
    dev->get_info(dev, kInfoCameraAttribute, &flag);
    return flag == 1;
}

bool CManager::IsMethodSupported(long device, const char* method, int waitTime, const char* object)
{
    return m_hooks.IsMethodSupported(*this, device, method, waitTime, object);
}

bool CManager::isConfigMember(long device, const char* name, int waitTime)
{
    return m_hooks.IsConfigMember(*this, device, name, waitTime);
}

int CManager::IsSupportF6(long device, int waitTime)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) return 0;
    int cached = -1;
    dev->get_info(dev, kInfoSupportF6, &cached);
    if (cached != -1) return cached;
    GetDevAbility(dev);
    int session = 0;
    dev->get_info(dev, kInfoSession, &session);
    DuzADE::Json::Value probe;
    probe["method"] = "configManager.getConfig";
    probe["params"]["name"] = "ANY";
    const auto sequence = static_cast<unsigned int>(GetPacketSequence());
    probe["id"] = sequence * 256 + kProbeKind;
    probe["session"] = session;
    const std::string text = DuzADE::Json::WriteText(probe);
    char answer[kProbeAnswerSize] = {};
    int answerLength = 0;
    const unsigned int code = static_cast<unsigned int>(
        m_hooks.SysConfigInfo_Json(*this, device, text.c_str(), sequence, answer, sizeof answer, &answerLength, waitTime));
    // Only a device that stayed silent or refused the request as such is
    // taken for one without JSON-RPC.
    int supported =
        code == CLIENT_ERR_TIMEOUT || code == CLIENT_ERR_CHANNEL_NOT_OPENED || code == CLIENT_ERR_INVALID_PARAM ? 0 : 1;
    MGR_LOG(LOG_LEVEL_INFO, 0, "IsSupportF6 bSupportF6Call:%d", supported);
    dev->set_info(dev, kInfoSupportF6, &supported);
    return supported;
}

int CManager::QuerySupportProtocol(long device, int kind, int waitTime, const char* method, const char* configName)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) return -1;
    const int type = dev->type(dev);
    const bool json = jsonByType(type) || IsSupportF6(device, kKnownJsonWaitMs) == 1;
    if (configName && json && strncmp(configName, "MobilePushNotification", 22) == 0) return 2;
    unsigned char ability[kAbilitySize] = {};
    dev->get_info(dev, kInfoAbility, ability);
    if (kind == 1) return 0;
    const bool methodList = wordAt(ability, 212) != 0;
    const char* name = configName ? configName : "";
    if (kind == 0) {
        if (methodList) return json && isConfigMember(device, name, waitTime) ? 2 : 1;
        if (type == 28 && m_hooks.IsF5Config(name)) return 1;
        if (json) return 2;
        const uint32_t word120 = wordAt(ability, 120);
        if ((word120 & 0xE) != 0 || (ability[184] & 0x4) != 0) return 2;
        if (dev->channelcount(dev) > 16 || (word120 & 0x1) != 0) return m_hooks.IsF5Config(name) ? 1 : 0;
        return 0;
    }
    if (methodList) return IsMethodSupported(device, method, waitTime, nullptr) ? 2 : 0;
    return json ? 2 : 0;
}
