#include "DeviceListJson.h"

#include "LoginLog.h"
#include "CheckedJson.h"

namespace Velkor {
namespace KQCommon {

DeviceInfo readDevice(const Json::Value& element) {
    DeviceInfo info;
    info.devSn = CheckedJson::StringOrBoolText(CheckedJson::Member(element, "Sn"));
    info.devType = int32_t(CheckedJson::UIntOr(CheckedJson::Member(element, "Type")));
    info.username = CheckedJson::StringOrBoolText(CheckedJson::Member(element, "User"));
    info.passwd = CheckedJson::StringOrBoolText(CheckedJson::Member(element, "Pwd"));
    info.streamPort = uint16_t(CheckedJson::UIntOr(CheckedJson::Member(element, "Port")));
    return info;
}

std::vector<DeviceInfo> validDevices(const Json::Value& list) {
    std::vector<DeviceInfo> devices;
    if (!list.isArray())
        return devices;
    for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
        const DeviceInfo info = readDevice(list[index]);
        if (info.devType != 0 && info.devType != 1) {
            LOGIN_ERROR("device[%s] has a error device type[%d].", info.devSn.c_str(), int(info.devType));
            continue;
        }
        if (info.devSn.empty()) {
            LOGIN_ERROR("CLoginManager::addDevices Json::Value[%d] Sn can't be null, Please Check ", int(index));
            continue;
        }
        if (info.devType == 0 && (info.username.empty() || info.passwd.empty())) {
            LOGIN_INFO("addDevices[%s] P2P user & pwd can't be null.", info.devSn.c_str());
            continue;
        }
        devices.push_back(info);
    }
    return devices;
}

std::string maskedPasswords(const Json::Value& list) {
    Json::Value copy = list;
    if (copy.isArray())
        for (Json::Value& element : copy)
            if (element.isObject() && element.isMember("Pwd"))
                element["Pwd"] = "******";
    return lenient::styled(copy);
}

}  // namespace KQCommon
}  // namespace Velkor
