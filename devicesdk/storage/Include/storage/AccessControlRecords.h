// The size-tolerant copies of the access-control card and password records. The records themselves lie
// in the manager, where every family may read them.
#pragma once

#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/DeviceSdk.h"

bool InterfaceParamConvert(const tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET* source,
                           tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET* destination);
// The finder's copies. The card's leaves out the fingerprints, the
// extension flag, the face data and the lists of 128.
bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARD* source, tagNET_RECORDSET_ACCESS_CTL_CARD* destination);
bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_PWD* source, tagNET_RECORDSET_ACCESS_CTL_PWD* destination);
