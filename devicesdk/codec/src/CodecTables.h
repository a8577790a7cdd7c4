// The name tables behind CLIENT_ParseData and CLIENT_PacketData. A handler
// row names its own parser and packer (a parse-only row has no packer, a
// pack-only row no parser); a generic row the structure the generic codec
// converts, with its flags and converters (a parse-only row has no
// serializer). The tables check at compile time that no row lacks what its
// presence offers.
#pragma once

#include "codec/GenericCodec.h"

using CfgParser = int (*)(const char* text, void* out, unsigned int outSize, unsigned int* retLen);
using CfgPacker = int (*)(const void* in, unsigned int inSize, char* out, unsigned int outSize);

// Which of the two tables hold the name.
enum class Presence { Both, ParseOnly, PackOnly };

struct HandlerRow {
    const char* name;
    Presence presence = Presence::Both;
    CfgParser parse = nullptr;
    CfgPacker pack = nullptr;
};

struct GenericRow {
    const char* name;
    int elementDimension;
    bool arrayAllowed;
    bool zeroFirst;
    bool arrayMode;
    bool forceArray;
    Presence presence = Presence::Both;
    CfgDeserializer deserializer = nullptr;
    CfgSerializer serializer = nullptr;
    unsigned long elementSize = 0;
    ReplyMember member = ReplyMember::Table;
};

namespace codectables {

// The row whose name equals `name` without regard to case, or null.
const HandlerRow* findHandler(const char* name);
const GenericRow* findGeneric(const char* name);

// For tests and fuzzing: every row, in table order.
const HandlerRow* handlers(size_t& count);
const GenericRow* generics(size_t& count);

} // namespace codectables
