// One configuration read over the older text protocol ("GetConfig" of a
// named configuration for a channel), as the encode and snapshot
// capabilities of devices without the JSON queries use it.
#pragma once

#include "Jsoncpp/DuzADEJson.h"

class CManager;

namespace textconfig {

// Sends {"Request":{"Channel":<channel + 1>,"Name":<name>,"OperateType":"GetConfig"}}
// and gives the send result; `root` holds the reply's object only when
// `parsed` comes back true (not for a failed send, an empty reply or a reply
// that is no JSON object). -1 when the reply buffer cannot be allocated.
int Get(CManager& manager, long login, int channel, const char* name, int waitMs, DuzADE::Json::Value& root,
        bool& parsed);

} // namespace textconfig
