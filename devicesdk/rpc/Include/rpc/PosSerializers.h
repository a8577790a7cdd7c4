// Adding or changing a point-of-sale source of a recorder ("POS" "add" and
// "modify"): the source and its event link, written as "pos" and
// "EventLink".
#pragma once

#include <cstddef>
#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/StorageSdk.h"

static_assert(sizeof(tagNET_IN_POS_ADD) == 43628 && offsetof(tagNET_IN_POS_ADD, stuEventLink) == 2512,
              "the add request's layout");

// "pos" and "EventLink"; always true.
bool serialize(const tagNET_IN_POS_ADD& in, DuzADE::Json::Value& params);
bool PacketEventLink(const tagNET_POS_EVENT_LINK& link, DuzADE::Json::Value& value);
