// One log record of the typed configuration module.
#pragma once

#include "Platform/LogOne.h"
#include "Platform/SdkLog.h"

#define NCFG_LOG SDK_LOG

// The code of a log record that tells of an invalid argument.
const int kLogInvalid = static_cast<int>(0x90000001);
