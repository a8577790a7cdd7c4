// A point-of-sale terminal of a recorder as the SDK's records hold it: where
// its text stream comes from and how it is cut into transactions, and the
// actions a transaction sets off. The POS query reads them and the add and
// modify requests write them.
#pragma once

#include <cstdint>

#include "rpc/QxTimeSection.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/StorageSdk.h"

static_assert(sizeof(tagNET_POS_INFO) == 2508, "one POS entry");

static_assert(sizeof(tagNET_POS_EVENT_LINK) == 41116, "one event link");
