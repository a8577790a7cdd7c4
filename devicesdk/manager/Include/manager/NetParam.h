// The SDK's network parameters as callers exchange them, and the ports of
// the device search on the local network.
#pragma once

#include <atomic>
#include <cstdint>
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/StartupSdk.h"

static_assert(sizeof(tagNET_DEVICE_SEARCH_PARAM) == 16, "the search parameters callers hand in");

// Login type 19 (P2P) has a parameter set of its own.
const int kLoginTypeP2P = CLIENT_LOGIN_TYPE_P2P;

// The set-specific part of the parameters. Setters may run while logins and
// the manager's threads read the values, so each is atomic.
struct NetParamSet {
    std::atomic<int> nWaittime{5000};
    std::atomic<int> nConnectTryNum{1};
    std::atomic<int> nSubConnectSpaceTime{10};
    std::atomic<int> nConnectTime{1500};
};
