// A burner's tray closed or ejected (the device-control rows 234 and 235),
// over the burner object's and the burner manager's requests.
#pragma once

class CManager;

// `param` is the caller's tagNET_CTRL_BURNERDOOR; its success flag is set
// when the control request succeeded. 0 or an SDK error code.
int BurnerDoorControl(CManager& manager, long login, int type, void* param, int waitMs);
