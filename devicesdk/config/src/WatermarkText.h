// The watermark text of configuration type 29: one item a channel, joined
// by "&&"; each item "channel::stream::enable::key::payload", the channel
// counted from 1, the payload the UTF-8 text (key 1) or the data (key 2).
#pragma once

#include <string>

struct __QXDEV_WATERMAKE_CFG;

namespace cfgwatermark {

const int kMaxData = 4095;

// Fills configs[0..count-1] from the items of channels first+1 .. first+count
// (other channels are passed over). False when the text holds no item.
bool Read(const char* text, int length, int first, int count, __QXDEV_WATERMAKE_CFG* configs);
// The item of one channel (from 0); false for a key other than 1 and 2.
bool Item(const __QXDEV_WATERMAKE_CFG& config, int channel, std::string& item);
// The watermark data (key 2), after the text in the record's reserved bytes.
char* Data(__QXDEV_WATERMAKE_CFG& config);
const char* Data(const __QXDEV_WATERMAKE_CFG& config);

} // namespace cfgwatermark
