// The user-management records lie in the manager, where every family may
// read them.
#pragma once

#include "manager/UserManageInfo.h"
