// Serial line attributes: four table indexes, as the JSON array
// [baud rate, data bits, parity, stop bits].
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "devicesdk/PtzSdk.h"

// Clears the indexes; false unless an array of at least four. A value found
// in no table entry reads as index 0.
CFGCODEC_API bool ParseCommAttr(const DuzADE::Json::Value& value, tagCFG_COMM_PROP& prop);
// The four elements looked up as far as they are given (a missing one
// leaves index 0); the indexes are not cleared first.
void ReadCommAttrElements(const DuzADE::Json::Value& value, tagCFG_COMM_PROP& prop);
// Elements whose index lies outside its table are not written.
CFGCODEC_API bool PacketCommAttr(const tagCFG_COMM_PROP& prop, DuzADE::Json::Value& value);
