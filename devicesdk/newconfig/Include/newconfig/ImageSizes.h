// The table lies in rpc/, where the bridge may read it too.
#pragma once

#include "rpc/ImageSizes.h"
