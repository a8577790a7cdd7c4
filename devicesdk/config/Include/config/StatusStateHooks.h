// The status family's requests three device-state types use: the encoder's
// overall state, the smart home's external devices and a channel's stream
// URLs. The family registers them when the SDK starts; until then each
// answers CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include "config/StorageStateHooks.h"

struct StatusStateRequests {
    StatusStateRequests();
    // "encode.getWholeState" through `send`: the encoder's overall state.
    int (*EncodeWholeState)(const StateRequestSend& send, int& state);
    // "SmartHomeManager.getDeviceList" into the caller's records, each of
    // the buffer's first size field: 0 or an SDK error, `returned` the bytes
    // written.
    int (*ExternalDevices)(long device, char* buffer, int length, int* returned, int waitMs);
    // "StreamApp.getStreamURLList" on an instance made for the call, for the
    // channel the caller's record names, into that record: 0 or an SDK error.
    int (*StreamUrlList)(long device, char* buffer, int length, int waitMs);
};

void SetStatusStateRequests(const StatusStateRequests& requests);
StatusStateRequests StatusStateRequestsInUse();
