// The burner questions of the device-state query, over the burner requests:
// the burner list on a "BurnerManager" object the caller made, and a
// burner's tray state and data check on a "DevBurner" object made for the
// question and destroyed after it.
#pragma once

#include <cstdint>
#include "devicesdk/BurnSdk.h"

// 0 or an SDK error code; a false reply leaves `list` as it was.
int BurnerManagerDeviceList(long device, unsigned int object, QX_BURNING_DEVINFO& list, int waitMs);
// 0 or an SDK error code; CLIENT_ERR_NO_REMOTE_OBJECT when the device made no burner object.
int DevBurnerIsEjected(long device, tagNET_DEVSTATE_BURNERDOOR& door, int waitMs);
// As above; a false reply answers CLIENT_ERR_BAD_REPLY yet fills `check` with what it
// carries.
int DevBurnerDataCheck(long device, tagNET_DEVSTATE_DATA_CHECK& check, int waitMs);
