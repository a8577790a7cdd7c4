// A vehicle terminal's self-check report: what its mission centre pushes to
// a subscriber and what the device-information query answers. The reader of
// the report belongs to the mission-centre requests, above the configuration
// module that asks for it: the SDK registers that reader here when it starts,
// and the query answers "not supported" until then.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// Fills a report from the device's "info" object; false when it cannot.
using SelfCheckReader = bool (*)(const DuzADE::Json::Value& info, __NET_SELFCHECK_INFO* report);
// The registered reader, or null while none is.
SelfCheckReader RegisteredSelfCheckReader();
void RegisterSelfCheckReader(SelfCheckReader reader);

// The reply's "info" through the registered reader; false without one.
bool deserialize(const DuzADE::Json::Value& params, __NET_SELFCHECK_INFO& out);
