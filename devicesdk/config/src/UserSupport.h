// What the user reads and changes share: the device's name limits, the
// result codes of the user channel and the rights-text correction.
#pragma once

#include <string>

class afk_device_s;
class CDevConfig;

namespace cfguser {

struct NameLimits {
    int name = 8;
    int password = 8;
    bool fromDevice = false; // the function flag 2
};

// The device's user-name and password limits: system information 9 when the
// capability block marks it, else 16 and 16 from a version of 2.2 or more.
NameLimits ReadNameLimits(CDevConfig& config, afk_device_s* device, int waitTime);

// A list read's SDK result for the device's code (code 6 is a refusal except
// for the rights list).
int ListReadResult(int code, bool rightsList);
// A change's SDK result: `type` 0-6, the device's code (-1 when none came).
int GetOperateResult(int type, int code);

// The rights text with each short right name ("NetConf") completed to its
// full form ("NetConfig") at its first occurrence.
std::string CorrectRightsText(const char* text, int length);

} // namespace cfguser
