// Fields of the caller's device-information record, in both its forms.
#pragma once

#include <algorithm>
#include <cstdint>

#include "devicesdk/LoginSdk.h"
#include "qxdvr/dvrinterface.h"

inline void fillTypeAndChannels(afk_device_s* device, NET_DEVICEINFO& info)
{
    info.byDVRType = static_cast<uint8_t>(device->type(device));
    info.byChanNum = static_cast<uint8_t>(std::min(device->channelcount(device), 255));
}

inline void fillTypeAndChannels(afk_device_s* device, NET_DEVICEINFO_Ex& info)
{
    info.nDVRType = device->type(device);
    info.nChanNum = device->channelcount(device);
}

// The disk count of a disk-information reply of `length` bytes, or -1 when
// the length does not fit the count it announces.
int DiskCountOfReply(const char* reply, int length);
