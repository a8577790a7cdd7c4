// Deleting a configuration and reading its member names: the caller's
// records, which must have exactly their current sizes.
#pragma once

#include "configreq/ConfigRequestTypes.h"
