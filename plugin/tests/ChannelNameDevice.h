// A stand-in device for channel-name questions: eight video inputs, the
// titles "Gate" and "Yard" by "ChannelTitle" (or that configuration
// refused), and the same names in 32-byte slots of the older query.
#pragma once

#include "FakeConfigDevice.h"

#include <memory>

namespace plugintest {

std::unique_ptr<devsdktest::ConfigResponder> ChannelNameDevice(devsdktest::FakeDevice& device, bool withTitles);

}  // namespace plugintest
