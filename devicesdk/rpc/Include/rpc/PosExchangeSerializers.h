// The three-step search for the point-of-sale transactions a recorder kept:
// "POS" "startFind", "doFind" and "stopFind".
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonTime.h"
#include "devicesdk/PosSdk.h"

static_assert(sizeof(tagNET_IN_POSEXCHANGE_STARTFIND) == 228, "the start request's layout");

static_assert(sizeof(tagNET_POSEXCHANGE_INFO_EX) == 1544, "one transaction");

static_assert(sizeof(tagNET_OUT_POSEXCHANGE_DOFIND) == 100360, "the found records' layout");

bool serialize(const tagNET_IN_POSEXCHANGE_STARTFIND& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POSEXCHANGE_STARTFIND& out);
bool serialize(const tagNET_IN_POSEXCHANGE_DOFIND& in, DuzADE::Json::Value& params);
// Up to 64 records; a record's bad time does not stop the others.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POSEXCHANGE_DOFIND& out);
bool serialize(const tagNET_IN_POSEXCHANGE_STOPFIND& in, DuzADE::Json::Value& params);

namespace POSExchange {
// A "detail" that decodes to more than its 512 bytes is left out whole.
bool deserialize(const DuzADE::Json::Value& record, tagNET_POSEXCHANGE_INFO_EX& info);
} // namespace POSExchange
