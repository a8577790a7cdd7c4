// The records of structured-object analysis: persons and vehicles found in
// a picture, searches of the device's object database and their progress.
// The in and out structures begin with their size, by which callers copy
// between versions.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"

typedef void (*fObjectStructlizeFindState)(long long lLoginID, long long lAttachHandle,
                                           tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO* pstStates, int nStateNum,
                                           long long dwUser);

struct tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int nTokens[8];
    fObjectStructlizeFindState cbFindState;
    long long dwUser;
};

