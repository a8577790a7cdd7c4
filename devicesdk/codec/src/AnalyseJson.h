// Small readings and writings the analysis codecs share: a member that is
// there and not null, a word of a list without regard to case, a size as
// [width, height].
#pragma once

#include <cstddef>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/AlarmEventHandler.h"
#include "rpc/JsonRead.h"

namespace analysejson {

using Value = DuzADE::Json::Value;

inline const Value* present(const Value& object, const char* name)
{
    const Value& member = jsonread::member(object, name);
    return member.isNull() ? nullptr : &member;
}

// The position of the value's text among `words`, -1 for none.
template <size_t N>
int wordIndex(const Value& value, const char* const (&words)[N])
{
    const std::string text = jsonread::toText(value);
    for (size_t i = 0; i < N; ++i)
        if (_stricmp(text.c_str(), words[i]) == 0) return static_cast<int>(i);
    return -1;
}

inline void writeSize(Value& value, const tagCFG_SIZE& size)
{
    value.subscript(0) = static_cast<double>(size.nWidth);
    value.subscript(1) = static_cast<double>(size.nHeight);
}

} // namespace analysejson
