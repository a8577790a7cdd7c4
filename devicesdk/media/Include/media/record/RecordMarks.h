// The caller's structures of record marking: files a device spares from
// overwriting, chosen by name or by channel and time window, and how much
// of its storage is marked.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"

struct tagNET_IN_SET_MARK_FILE {
    uint32_t dwSize;
    int32_t bByName;   // non-zero: by file name, 0: by channel and time
    int32_t nNameType; // 1: the name is made of the disk fields
    int32_t nChannel;
    char szFileName[260];
    uint8_t reserved1[8];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int32_t nDiskNo;   // bits 3-7 the disk, bits 0-2 the partition
    int32_t nClusterNo;
    uint8_t reserved2;
    uint8_t byFlag;    // 1 marks, other values unmark
    uint8_t reserved3[2];
};
static_assert(sizeof(tagNET_IN_SET_MARK_FILE) == 344, "caller's structure");

struct tagNET_OUT_SET_MARK_FILE {
    uint32_t dwSize;
};

struct tagNET_IN_SET_MARK_FILE_BY_TIME {
    uint32_t dwSize;
    int32_t nChannel;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    int32_t bFlag;
};
static_assert(sizeof(tagNET_IN_SET_MARK_FILE_BY_TIME) == 84, "caller's structure");

struct tagNET_OUT_SET_MARK_FILE_BY_TIME {
    uint32_t dwSize;
};

struct tagNET_IN_GET_MARK_INFO {
    uint32_t dwSize;
};

struct tagNET_OUT_GET_MARK_INFO {
    uint32_t dwSize;
    int32_t nTotalSpace;
    int32_t nMarkSpace;
};

// Bits `low`-1 to `high`-1 of `value`, shifted down; false (result untouched)
// unless 1 <= low <= high <= 8.
bool GetSpecialBitsValue(uint8_t value, int low, int high, uint8_t* result);
