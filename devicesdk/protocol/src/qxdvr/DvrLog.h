// One log record of the device connection.
#pragma once

#include "Platform/SdkLog.h"

#define DVR_LOG SDK_LOG
