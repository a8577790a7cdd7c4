#pragma once
// Log lines of the login component.
#include "KQCommon/MobileLog.h"

#define LOGIN_ERROR(...) KQ_LOG(1, "LoginManager", __VA_ARGS__)
#define LOGIN_WARN(...) KQ_LOG(2, "LoginManager", __VA_ARGS__)
#define LOGIN_INFO(...) KQ_LOG(3, "LoginManager", __VA_ARGS__)
