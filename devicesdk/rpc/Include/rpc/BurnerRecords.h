// The records of a recorder's disc burners that callers hand to the
// device-state query and the burner requests fill: the burner list, a
// burner's tray state and its data check.
#pragma once

#include <cstdint>
#include "devicesdk/BurnerRecordsSdk.h"

// One disc burner of the burner list (state type 11).
struct QX_BURNING_DEV_ENTRY {
    int32_t emType;          // 0 "QXFS", 1 "DISK", 2 "CDRW"
    int32_t emBus;           // 0 "USB", 1 "1394", 2 "IDE", 3 "SATA", 4 "ESATA"
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    char szName[32];
    int32_t emTray;          // 0 "", 1 "Ready", 2 "Open", 3 "NoDisk", 4 "NotReady"
    int32_t emOperate;       // 0 "", 1 "Write", 2 "Read", 3 "Idle"
};
struct QX_BURNING_DEVINFO {
    int32_t nDevNum; // at most 32
    QX_BURNING_DEV_ENTRY stuDevices[32];
};
static_assert(sizeof(QX_BURNING_DEV_ENTRY) == 56 && sizeof(QX_BURNING_DEVINFO) == 1796, "the caller's layout");

static_assert(sizeof(tagNET_DEVSTATE_BURNERDOOR) == 24 && sizeof(tagNET_DEVSTATE_DATA_CHECK) == 152,
              "the caller's layouts");
