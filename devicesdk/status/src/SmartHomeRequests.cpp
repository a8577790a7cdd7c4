#include "status/SmartHomeRequests.h"

#include <algorithm>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using DuzADE::Json::Value;

namespace {

int externalTypeOf(const std::string& name)
{
    if (name == "Projector") return 1;
    if (name == "SequencePower") return 2;
    return 0;
}

} // namespace

bool CReqSmartHomeGetDeviceList::OnSerialize(Value& root)
{
    root["params"]["Type"] = "All";
    return true;
}

bool CReqSmartHomeGetDeviceList::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_devices.clear();
    const Value& devices = root["params"]["Devices"];
    if (!devices.isObject()) return true;
    std::vector<std::string> names = devices.getMemberNames();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const Value& list = devices[name];
        if (!list.isArray()) continue;
        for (Value::ArrayIndex i = 0; i < list.size(); ++i) {
            if (list[i].isNull()) continue;
            tagNET_EXTERNAL_DEVICE device{};
            device.dwSize = sizeof device;
            device.emType = externalTypeOf(name);
            statusjson::readText(list[i]["DeviceID"], device.szDeviceID);
            statusjson::readText(list[i]["Name"], device.szName);
            m_devices.push_back(device);
        }
    }
    return true;
}

bool InterfaceParamConvert(const tagNET_EXTERNAL_DEVICE* source, tagNET_EXTERNAL_DEVICE* destination)
{
    using T = tagNET_EXTERNAL_DEVICE;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, emType, false), VERSIONED_MEMBER(T, szDeviceID, true),
                                              VERSIONED_MEMBER(T, szName, true)};
    return copyVersionedChecked(source, destination, members);
}
