// The size-tolerant copies of the card-swipe, holiday, resident and QR-code records. The records
// themselves lie in the manager, where every family may read them.
#pragma once

#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"

// The finder's copies: the bytes both sizes cover.
bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARDREC* source,
                           tagNET_RECORDSET_ACCESS_CTL_CARDREC* destination);
bool InterfaceParamConvert(const tagNET_RECORDSET_HOLIDAY* source, tagNET_RECORDSET_HOLIDAY* destination);
bool InterfaceParamConvert(const tagNET_RECORD_RESIDENT_INFO* source, tagNET_RECORD_RESIDENT_INFO* destination);
