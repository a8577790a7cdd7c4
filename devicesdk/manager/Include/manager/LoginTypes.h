// The records of a device login: what the caller learns of the device, and
// the size-versioned records of the policy login. They are the exported
// interface's own.
#pragma once

#include "devicesdk/LoginRecordsSdk.h"
