// A serial device's "Attribute" [baud rate, data bits, parity, stop bits]
// as four indexes into their tables, shared by keypads and alarm boxes.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

namespace serialattribute {

// An element that matches no table entry leaves its index as it was.
void read(const DuzADE::Json::Value& attribute, uint8_t& baud, uint8_t& dataBits, uint8_t& parity, uint8_t& stopBits);
// An index outside its table leaves its element null; none at all leaves
// "Attribute" out.
void write(DuzADE::Json::Value& entry, uint8_t baud, uint8_t dataBits, uint8_t parity, uint8_t stopBits);

} // namespace serialattribute
