// The device object a login handle stands for, and the device types the
// request layer tells apart.
#pragma once

class afk_device_s;

namespace logindevice {

// The types a device object reports for the two kinds of decoder.
const int kNetworkVideoDecoder = 26;
const int kUniversalDecoder = 51;

inline afk_device_s* deviceOf(long lLoginID) { return reinterpret_cast<afk_device_s*>(lLoginID); }

} // namespace logindevice
