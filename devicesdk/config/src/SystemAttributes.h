// The video standards a device lists in its "SupportItem:" lines.
#pragma once

#include <cstdint>

namespace cfgsystem {

// Bit 0 PAL, bit 1 NTSC; a reply without the key or with any other
// standard gives both.
uint32_t VideoStandards(const char* reply);

} // namespace cfgsystem
