// A radiometry camera's pushed picture: the metadata of its JSON part, and
// the record a subscriber gets with the binary data inside the message.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/RadiometrySdk.h"

// Reads "dataInfo" of a notice's "params": false when it is not an object.
bool deserialize(const DuzADE::Json::Value& params, tagNET_RADIOMETRY_METADATA& out);
