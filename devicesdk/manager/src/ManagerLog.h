// One log record of the manager.
#pragma once

#include "Platform/SdkLog.h"

#define MGR_LOG SDK_LOG
