// One log record of the typed configuration module.
#pragma once

#include "Platform/LogOne.h"
#include "Platform/SdkLog.h"

#define NCFG_LOG SDK_LOG
