// The operate types that select a typed configuration of `CLIENT_GetConfig`
// and `CLIENT_SetConfig`, and the one table that names the device
// configuration each of them reads and writes.
#pragma once

#include "devicesdk/ConfigSdk.h"

// Copies the configuration name of `emType` (at most 63 characters and a
// terminator) into the 64-byte `szCommand` and returns 1; 0 for a null
// buffer or a type without a name (1308 among them). Handlers that ask the
// device which protocol serves a type's configuration take the name here,
// so that the question and the exchange name the same configuration.
int GetCmdByOpreateType(char* szCommand, const tagNET_EM_CFG_OPERATE_TYPE& emType);
