// The records of a device found on the local network: the full record the
// search callback gets (and hands back for a network change) and the short
// record the synchronous search writes into the caller's buffer.
#pragma once

#include <cstdint>
#include "devicesdk/DeviceSearchSdk.h"

static_assert(sizeof(DEVICE_NET_INFO_EX) == 1052, "the layout callers and the network change share");

struct DEVICE_NET_INFO_SHORT {
    unsigned char address[16];
    int32_t port;
    unsigned char mask[16];
    unsigned char gateway[16];
    char mac[40];
    char deviceType[32];
    uint8_t vendorCode;
    uint8_t ipVersion;
    uint8_t initState;
    uint8_t findWays;
    uint8_t initHigh;
    char reserved[27];
};
static_assert(sizeof(DEVICE_NET_INFO_SHORT) == 156, "the synchronous search's record size");

using fSearchDevicesCB = void (*)(const DEVICE_NET_INFO_EX* device, void* user);
