#pragma once
// The device descriptions of the login component's callers, read from JSON
// with the checked conversions (a mistyped member reads as empty or 0).

#include <string>
#include <vector>

#include "KQLogin/DeviceInfo.h"
#include "LenientJson.h"

namespace Velkor {
namespace KQCommon {

// "Sn", "Type", "User", "Pwd" and "Port" of one element.
DeviceInfo readDevice(const Json::Value& element);
// The acceptable devices of a list, in order; the others are logged and skipped.
std::vector<DeviceInfo> validDevices(const Json::Value& list);
// The text with every "Pwd" member masked, for logs.
std::string maskedPasswords(const Json::Value& list);

}  // namespace KQCommon
}  // namespace Velkor
