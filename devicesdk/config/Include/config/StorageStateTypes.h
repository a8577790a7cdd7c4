// The records of the burner states callers hand to the device-state query;
// the burner requests below the configuration fill them too.
#pragma once

#include "rpc/BurnerRecords.h"
