// A network video decoder's overview, read through its text queries: type,
// TV outputs with their enable flags and split modes, decoding channels and
// the channels' tip layouts.
#pragma once

#include <cstdint>
#include <string>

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

// Readers of the two overview texts: the TV outputs ("TvNum:", one
// "TVEnable:" per TV, "TvSplitMode:" values) and the decoding channels
// ("ChannelNum:", "TVTipDisplay:"). False when a required line is missing;
// what was read before stays.
bool ReadDecoderTvText(const std::string& text, __DEV_DECODER_INFO& info);
bool ReadDecoderChannelText(const std::string& text, __DEV_DECODER_INFO& info);
