// A network video decoder's overview, read through its text queries: type,
// TV outputs with their enable flags and split modes, decoding channels and
// the channels' tip layouts.
#pragma once

#include <cstdint>
#include <string>
#include "devicesdk/DecoderSdk.h"

static_assert(sizeof(__DEV_DECODER_INFO) == 168, "the decoder overview's layout");

// Readers of the two overview texts: the TV outputs ("TvNum:", one
// "TVEnable:" per TV, "TvSplitMode:" values) and the decoding channels
// ("ChannelNum:", "TVTipDisplay:"). False when a required line is missing;
// what was read before stays.
bool ReadDecoderTvText(const std::string& text, __DEV_DECODER_INFO& info);
bool ReadDecoderChannelText(const std::string& text, __DEV_DECODER_INFO& info);
