// A picture size in pixels, shared by the event records and the encode
// capabilities; 0 x 0 means no resolution.
#pragma once

#include <cstdint>

struct QX_RESOLUTION_INFO {
    uint16_t snWidth;
    uint16_t snHight;
};
