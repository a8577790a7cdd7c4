// One log record of the typed configuration module.
#pragma once

#include "Platform/LogOne.h"
#include "Platform/SdkLog.h"

#define NCFG_LOG SDK_LOG

namespace ncfg {
const int kNoMemory = static_cast<int>(0x80000001);
const int kNoAnswer = static_cast<int>(0x80000002);
const int kBadParam = static_cast<int>(0x80000007);
const int kRefused = static_cast<int>(0x80000015);
const int kTooSmall = static_cast<int>(0x80000016);
const int kNotBuilt = static_cast<int>(0x80000017);
const int kFrameworkRefused = static_cast<int>(0x80000019);
const int kNotSupported = static_cast<int>(0x8000004f);
const int kSecureReplyBad = static_cast<int>(0x800003f3);
const int kSecureCannotEncrypt = static_cast<int>(0x800003f7);
const int kSecureCannotDecrypt = static_cast<int>(0x800003fe);
} // namespace ncfg
