// Split-mode and stream-type names belong to the split requests; they are
// registered at start-up. Without them a split mode reads as 1 (the first
// "Split" mode, as for an unknown name) and writes no name, and a stream
// type reads as 0 and writes as "Auto".
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/LegacyOperationTypes.h"
#include "CheckedJson.h"

namespace displaynames {

inline int splitModeOf(const std::string& name)
{
    const SplitModeNames* names = RegisteredSplitModeNames();
    int mode = 0;
    return names && names->ToMode(name, mode) ? mode : 1;
}

// Empty when the mode has no name.
inline std::string splitNameOf(int mode)
{
    const SplitModeNames* names = RegisteredSplitModeNames();
    std::string text;
    if (!names || !names->ToText(mode, text)) return std::string();
    return text;
}

// A missing or non-string member leaves the field as it was.
inline void readStreamType(const DuzADE::Json::Value& value, int& type)
{
    if (!value.isString()) return;
    const StreamTypeNames* names = RegisteredStreamTypeNames();
    int read = 0;
    type = names && names->ToType(CheckedJson::TextPtr(value), read) ? read : 0;
}

inline std::string streamNameOf(int type)
{
    const StreamTypeNames* names = RegisteredStreamTypeNames();
    std::string text;
    if (!names || !names->ToText(type, text)) return "Auto";
    return text;
}

} // namespace displaynames
