// Registers the status family's device information queries with the
// extended configuration module.
#pragma once

#include "configex/StatusInfoQueries.h"

void RegisterStatusInfoQueries();
