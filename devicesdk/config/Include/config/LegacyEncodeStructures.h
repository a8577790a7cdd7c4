// The records lie in rpc/, where the bridge may read them too.
#pragma once

#include "rpc/LegacyEncodeStructures.h"
