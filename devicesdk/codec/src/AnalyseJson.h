// Small readings and writings the analysis codecs share: a member that is
// there and not null, a word of a list without regard to case, a size as
// [width, height].
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/AlarmEventHandler.h"
#include "rpc/JsonRead.h"

namespace analysejson {

using Value = DuzADE::Json::Value;

// The words the module parser and packer share.
const char* const kModuleFilterTypes[] = {"ByLength", "ByArea", "ByWidthHeight", "ByRatio"};
const char* const kMeasureModes[] = {"Pixel", "Metric", "CalibratedPixel"};
const char* const kModuleBackgrounds[] = {"Normal", "Highlight"};
// A scene's depth, the same in the global configuration and its scenes.
const char* const kDepths[] = {"", "Normal", "Far", "Middle", "Near"};

// The member when present (not null), else null.
inline const Value* presentMember(const Value& object, const char* name)
{
    const Value& member = CheckedJson::Member(object, name);
    return member.isNull() ? nullptr : &member;
}

// The position of the value's text among `words`, -1 for none.
template <size_t N>
int wordIndex(const Value& value, const char* const (&words)[N])
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (size_t i = 0; i < N; ++i)
        if (_stricmp(text.c_str(), words[i]) == 0) return static_cast<int>(i);
    return -1;
}

// A caller's flag as a truth value. A record holds whatever bytes its caller
// left in a bool's place, and loading a bool that is neither 0 nor 1 is
// undefined: read the byte instead.
inline bool flagOf(const bool& flag)
{
    unsigned char byte = 0;
    memcpy(&byte, &flag, 1);
    return byte != 0;
}
inline bool flagOf(int flag)
{
    return flag != 0;
}

inline void writeSize(Value& value, const tagCFG_SIZE& size)
{
    value.subscript(0) = static_cast<double>(size.nWidth);
    value.subscript(1) = static_cast<double>(size.nHeight);
}

} // namespace analysejson
