// A network video decoder's overview, read through its text queries: type,
// TV outputs with their enable flags and split modes, decoding channels and
// the channels' tip layouts.
#pragma once

#include <cstdint>

struct __DEV_DECODER_INFO {
    char szDecType[64];
    int nMonitorNum;
    int nEncoderNum;
    uint8_t szSplitMode[16];
    uint8_t bMonitorEnable[16];
    uint8_t bTVTipDisplay;
    uint8_t reserved1[3];
    uint8_t byLayoutEnable[48];
    uint32_t dwLayoutEnMask[2];
    uint8_t reserved[4];
};
static_assert(sizeof(__DEV_DECODER_INFO) == 168, "the decoder overview's layout");
