// The status family's requests two device-state types use: the encoder's
// overall state and the smart home's external devices. The family
// registers them when the SDK starts; until then each answers 0x80000017.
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
};

void SetStatusStateRequests(const StatusStateRequests& requests);
StatusStateRequests StatusStateRequestsInUse();
