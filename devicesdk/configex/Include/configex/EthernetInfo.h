// A device's Ethernet interfaces as the Ethernet query hands them over.
#pragma once

#include <cstdint>
#include "devicesdk/EthernetInfoSdk.h"

