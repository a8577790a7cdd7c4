// The device behind the page-bridge fuzzer: the stand-in device on loopback,
// routed through the widget's scripted tunnel and logged in once per
// process, so the worker's device handlers reach it. What it answers to the
// channel and record questions comes from each input.
#pragma once

#include <string>

namespace pagefuzz {

// The serial number the stand-in is known by.
extern const char kDeviceSerial[];

struct DeviceAnswers {
    std::string channelTitle;  // the "ChannelTitle" configuration reply (JSON text)
    std::string videoInputs;   // the video-input channel count reply (JSON text)
    std::string records;       // the body of every record-query answer
};

// Starts the stand-in and logs the widget's login component in to it, once;
// false when that login failed.
bool LoggedInDevice();
// What the stand-in answers from now on; an empty text keeps a sane default.
void SetDeviceAnswers(const DeviceAnswers& answers);

}  // namespace pagefuzz
