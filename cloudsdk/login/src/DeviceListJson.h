#pragma once
// The device descriptions of the login component's callers, read from JSON
// with the lenient conversions (a mistyped member reads as empty or 0).

#include <string>
#include <vector>

#include "KQLogin/DeviceInfo.h"
#include "LenientJson.h"

namespace Velkor {
namespace KQCommon {

// Strings as text; numbers as unsigned 32-bit values (reals truncated,
// anything else 0).
uint32_t jsonUnsigned(const Json::Value& value);
// "Sn", "Type", "User", "Pwd" and "Port" of one element.
DeviceInfo readDevice(const Json::Value& element);
// The acceptable devices of a list, in order; the others are logged and skipped.
std::vector<DeviceInfo> validDevices(const Json::Value& list);
// The text with every "Pwd" member masked, for logs.
std::string maskedPasswords(const Json::Value& list);

}  // namespace KQCommon
}  // namespace Velkor
