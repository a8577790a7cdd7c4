// A snapshot a traffic device takes when the client asks over the network:
// its trigger, lane, group and speed details, or a client's own frame and
// cards.
#pragma once

#include <cstdint>
#include "devicesdk/TrafficSdk.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// The current-size copy of a caller's input: members its size reaches, and
// the client information by its own size (0 counting as the whole record).
void CopySnapshotInput(const __NET_IN_SNAPSHOT& from, __NET_IN_SNAPSHOT& to);
// "params" of the snapshot request.
void Snapparams2jsonStr(const __NET_IN_SNAPSHOT& in, DuzADE::Json::Value& params);
