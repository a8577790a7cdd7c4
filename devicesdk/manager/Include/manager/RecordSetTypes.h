// The records that address one record of a set by the set's number.
#pragma once

#include <cstdint>

#include "devicesdk/RecordFinderRecordsSdk.h"

// One record of a set, read, inserted or updated by number.
struct tagNET_CTRL_RECORDSET_PARAM {
    uint32_t dwSize;
    _EM_NET_RECORD_TYPE emType;
    void* pBuf;
    int nBufLen;
};

// A record inserted into a set: what goes in, and the number the device gave it.
struct tagNET_CTRL_RECORDSET_INSERT_IN {
    uint32_t dwSize;
    _EM_NET_RECORD_TYPE emType;
    void* pBuf;
    int nBufLen;
};
struct tagNET_CTRL_RECORDSET_INSERT_OUT {
    uint32_t dwSize;
    int nRecNo; // the number the device gave the new record
};
struct tagNET_CTRL_RECORDSET_INSERT_PARAM {
    uint32_t dwSize;
    tagNET_CTRL_RECORDSET_INSERT_IN stuCtrlRecordSetInfo;
    tagNET_CTRL_RECORDSET_INSERT_OUT stuCtrlRecordSetResult;
};
