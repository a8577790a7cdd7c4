// The stand-in device as an alarm host: the service objects of its event
// manager, alarm, sub-system, serial-port, low-rate wireless and analog alarm services
// (each create answers its own object id, each destroy succeeds) and the
// methods it lists. Tests answer the requests on those objects themselves.
#pragma once

#include <string>
#include <vector>

#include "ScriptedDevice.h"

namespace devsdktest {

struct AlarmHostObjects {
    static constexpr unsigned int kEventManager = 501;
    static constexpr unsigned int kAlarm = 502;
    static constexpr unsigned int kSubSystem = 503;
    static constexpr unsigned int kCommPort = 504;
    static constexpr unsigned int kLowRateWPAN = 505;
    static constexpr unsigned int kAnalogAlarm = 506;
};

inline void scriptAlarmHost(ScriptedDevice& device, const std::vector<std::string>& listed)
{
    const std::pair<const char*, unsigned int> services[] = {{"eventManager", AlarmHostObjects::kEventManager},
                                                            {"alarm", AlarmHostObjects::kAlarm},
                                                            {"alarmSubSystem", AlarmHostObjects::kSubSystem},
                                                            {"commPort", AlarmHostObjects::kCommPort},
                                                            {"LowRateWPAN", AlarmHostObjects::kLowRateWPAN},
                                                            {"AnalogAlarm", AlarmHostObjects::kAnalogAlarm}};
    for (const auto& [service, object] : services) {
        device.answerJson(std::string(service) + ".factory.instance", "{\"result\": " + std::to_string(object) + "}");
        device.answerJson(std::string(service) + ".destroy", "{\"result\": true}");
    }
    device.offer(listed);
}

} // namespace devsdktest
