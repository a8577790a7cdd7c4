// The generic configuration codec: the reply envelope ("result",
// "params"."table"), one table or an array of them, and the compact text,
// with the conversion of one structure handed in as a function.
#pragma once

#include "Jsoncpp/DuzADEJson.h"

using CfgDeserializer = bool (*)(const DuzADE::Json::Value& element, void* structure);
using CfgSerializer = bool (*)(const void* structure, DuzADE::Json::Value& target);

// Where a reply holds what is parsed: a configuration's "params"."table",
// or the "params" of a device method's own reply.
enum class ReplyMember { Table, Params };

// Fills structure i from element i of "table" (or the one table); `retLen`
// grows by `elementSize` per element parsed. 1 on success, 0 on failure.
int CommonCfgParse_imp(const char* text, void* out, unsigned int outSize, unsigned int* retLen,
                       CfgDeserializer deserializer, unsigned long elementSize, int elementDimension,
                       bool arrayAllowed, bool zeroFirst, ReplyMember member = ReplyMember::Table);

// Writes the structures as one element or an array; 1 when the text and its
// terminating zero fit `outSize`, else 0 with the buffer all zero.
int CommonCfgPacket_imp(const void* in, unsigned int inSize, char* out, unsigned int outSize,
                        CfgSerializer serializer, unsigned long elementSize, int ignoredDimension, bool arrayMode,
                        bool forceArray);

// The untyped calls of the codec, turned into the typed overloads
// deserialize(const Value&, T&) and serialize(const T&, Value&).
template <class T>
struct CommonCfgParse {
    static bool deserialize_imp(const DuzADE::Json::Value& element, void* structure)
    {
        return deserialize(element, *static_cast<T*>(structure));
    }
};
template <class T>
struct CommonCfgPacket {
    static bool serialize_imp(const void* structure, DuzADE::Json::Value& target)
    {
        return serialize(*static_cast<const T*>(structure), target);
    }
};
