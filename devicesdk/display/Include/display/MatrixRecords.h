// The caller's records of the matrix requests (switching, saved switch
// states, plug-in cards, logical cameras and their users) and the SDK's own
// logical-camera record.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "configreq/ReqCascadeSearch.h"
#include "display/SplitModeNames.h"
#include "manager/SpecialChannels.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/MatrixSdk.h"

const int kMaxMatrixCards = 128;
static_assert(sizeof(tagQX_MATRIX_CARD_LIST::stuCards) ==
                  sizeof(tagQX_MATRIX_CARD_LIST::stuCards[0]) * kMaxMatrixCards,
              "tagQX_MATRIX_CARD_LIST::stuCards holds kMaxMatrixCards");
