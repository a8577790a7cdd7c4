// Public structures the newer configuration writes take that no read uses.
#pragma once

#include <cstdint>

// Command 102: the enclosure's settings, the device's bytes around one
// 32-byte text in the local code page.
struct _QXDEV_ENCLOSURE_CFG {
    uint8_t byData[1048];
    char szText[32];
    uint8_t reserved[32];
};
static_assert(sizeof(_QXDEV_ENCLOSURE_CFG) == 1112, "enclosure");
