// The records that address one record of a set by the set's number.
#pragma once

#include <cstdint>
#include "devicesdk/RecordSearchSdk.h"


static_assert(sizeof(_EM_NET_RECORD_TYPE) == sizeof(int),
              "tagNET_CTRL_RECORDSET_PARAM: its int members hold these enums");

static_assert(sizeof(_EM_NET_RECORD_TYPE) == sizeof(int),
              "tagNET_CTRL_RECORDSET_INSERT_IN: its int members hold these enums");
