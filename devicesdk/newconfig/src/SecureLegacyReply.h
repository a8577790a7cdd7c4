// A credential configuration read by name: the device's reply text (at most
// its buffer's size) applied to the caller's structures.
#pragma once

#include <cstddef>

#include "devicesdk/ConfigSdk.h"

// The converter's result (0, or -1 without "params"), CLIENT_ERR_BAD_REPLY for a text
// that is not JSON, CLIENT_ERR_NOT_SUPPORTED for a type that is not a credential one.
int ReadSecureLegacyReply(tagNET_EM_CFG_OPERATE_TYPE type, const char* reply, size_t size, void* array,
                          unsigned int count);
