// What a device says about itself in its product definition
// ("magicBox.getProductDefinition"): channel counts, versions, storage and
// PTZ abilities, and its picture-in-picture channel list.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "manager/DecoderInfo.h"
#include "manager/SpecialChannels.h"
#include "devicesdk/MatrixSdk.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// "params" of the request: {"name": szName}.
bool serialize(const DEFINITION_NAME& in, DuzADE::Json::Value& params);
// Readers of the reply's "params"; what the reply lacks stays 0 or empty. Always true.
bool deserialize(const DuzADE::Json::Value& params, tagQX_PRODUCTION_DEFNITION& out);
// The picture-in-picture list's reader is the manager's (manager/SpecialChannels.h).
