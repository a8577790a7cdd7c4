// Reader of the "POS.getAll" answer into the caller's POS record and its
// event links.
#pragma once

#include "Jsoncpp/DuzADEJson.h"

struct tagNET_POS_ALL_INFO;
struct tagNET_POS_EVENT_LINK;

// At most the caller's capacity of terminals, and never more than the 256
// entries the record holds; always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_POS_ALL_INFO& info);
// One terminal's "EventLink"; missing or ill-typed members leave zeros. Always true.
bool parseEventLink(const DuzADE::Json::Value& eventLink, tagNET_POS_EVENT_LINK& link);
