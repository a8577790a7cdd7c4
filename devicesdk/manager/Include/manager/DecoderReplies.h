// Readers of a decoder's reply texts ("Key:value" lines): a decoding
// channel's source, its flow state, a combination and the tour. Each keeps
// to its structure whatever the text names; false when a required line is
// missing, with what was read before kept.
#pragma once

#include <string>

#include "manager/DecoderTypes.h"

void ReadEncoderText(const std::string& text, __DEV_ENCODER_INFO& info);
void ReadEncoderText(const std::string& text, __DEV_ENCODER_INFO_INNER& info);
bool ReadChannelStateText(const std::string& text, __DEV_DECCHANNEL_STATE& state);
bool ReadCombinText(const std::string& text, __DEC_COMBIN_INFO& info);
bool ReadTourText(const std::string& text, __DEC_TOUR_COMBIN& tour);
// A TV output: "DisTV:", "Enable:", "DisMode:" and one "DisChn:" per shown
// window are required; the display channels of the first 256 windows go
// into their sources' display-channel fields.
bool ReadDecoderTvInfoText(const std::string& text, __DEV_DECODER_TV_INNER& tv);
