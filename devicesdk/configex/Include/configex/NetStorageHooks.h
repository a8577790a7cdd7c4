// The storage family's "NetStorage" requests the network-storage
// subscription and its write-information query use. The family registers
// them when the SDK starts; until then each answers CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include "rpc/NetStorageRecords.h"

class CManager;

struct NetStorageRequests {
    NetStorageRequests();
    // "NetStorage.factory.instance" for the named storage, sent only when
    // the device lists it: 0 with the object id (0 when none was made), or
    // an SDK error code.
    int (*Instance)(CManager& manager, long login, const char* name, unsigned int& object, int waitMs);
    // "NetStorage.getWriteInfo" on `object`: 0 with the write information
    // in `out`, or an SDK error code.
    int (*GetWriteInfo)(CManager& manager, long login, unsigned int object, tagNET_OUT_STORAGE_GET_WRITE_INFO& out,
                        int waitMs);
    // A pushed "client.notifyWriteInfo": true with it read into `notice`.
    bool (*ParseWriteInfoNotice)(const char* data, int length, tagNET_STORAGE_WRITE_INFO& notice);
};

void SetNetStorageRequests(const NetStorageRequests& requests);
NetStorageRequests NetStorageRequestsInUse();
