// The storage family's burner requests the device-state types use. The
// family registers them when the SDK starts; until then each answers
// CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include <functional>
#include <vector>

class CManager;
class IREQ;
struct tagNET_RECORD_STATE_DETAIL;
struct QX_BURNING_DEVINFO;
struct tagNET_DEVSTATE_BURNERDOOR;
struct tagNET_DEVSTATE_DATA_CHECK;

// Sends a state request as the state query does: after the device listed
// its method, on an instance of `objectName` (none for null); 0 or an SDK
// error code, CDevConfig::kStateNotOffered when the method is not listed.
using StateRequestSend = std::function<int(IREQ& request, const char* objectName)>;

struct StorageStateRequests {
    StorageStateRequests();
    // "BurnerManager.getDeviceList" on the instance `object`, into `list`.
    int (*BurnerDeviceList)(long device, unsigned int object, QX_BURNING_DEVINFO& list, int waitMs);
    // "DevBurner.isEjected" and "DevBurner.getDataCheck" on an instance of
    // the record's burner; 0 or an SDK error code.
    int (*BurnerIsEjected)(long device, tagNET_DEVSTATE_BURNERDOOR& door, int waitMs);
    int (*BurnerDataCheck)(long device, tagNET_DEVSTATE_DATA_CHECK& check, int waitMs);
    // The number of burn sessions the device runs.
    int (*BurnSessionNum)(CManager& manager, long device, int& count, int waitMs);
    // "recordManager.getStateAll" through `send`: one record per channel.
    int (*RecordStateAll)(const StateRequestSend& send, std::vector<tagNET_RECORD_STATE_DETAIL>& records);
    // "recordManager.getWholeState" through `send`: the overall state.
    int (*RecordWholeState)(const StateRequestSend& send, int& state);
};

void SetStorageStateRequests(const StorageStateRequests& requests);
StorageStateRequests StorageStateRequestsInUse();
