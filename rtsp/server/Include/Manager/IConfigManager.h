#pragma once
// The device's configuration manager; the RTSP client defines it.

#include "StreamApp/IConfigManager.h"
