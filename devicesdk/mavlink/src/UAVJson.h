// What the drone service's replies and pushes have in common.
#pragma once

#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"


namespace uavjson {

inline bool isMethod(const DuzADE::Json::Value& root, const std::string& method)
{
    const DuzADE::Json::Value& name = CheckedJson::Member(root, "method");
    return name.isString() && CheckedJson::TextOr(name) == method;
}

inline bool resultTrue(const DuzADE::Json::Value& root)
{
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}

// A block of `count` frames of `size` bytes each, zeroed; null for a count
// below 1, one whose size overflows, or when memory runs out.
inline unsigned char* frameBlock(int count, int size, int extra, int& length)
{
    length = 0;
    if (count < 1 || count > (0x7fffffff - extra) / size) return nullptr;
    auto* block = new (std::nothrow) unsigned char[static_cast<size_t>(count) * size + extra]();
    if (block) length = count * size + extra;
    return block;
}

} // namespace uavjson
