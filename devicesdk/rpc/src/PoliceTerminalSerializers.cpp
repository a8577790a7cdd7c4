#include "rpc/PoliceTerminalSerializers.h"

#include <algorithm>

#include "rpc/FixedText.h"

bool serialize(const tagCFG_POLICEID_MAP_INFO& in, DuzADE::Json::Value& value)
{
    for (int i = 0; i < std::min(in.nIDCount, 64); ++i)
        packFixedText(value.subscript(i), in.szPoliceID[i]);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_POLICEID_MAP_INFO& out)
{
    out.nIDCount = value.isArray() ? std::min(static_cast<int>(value.size()), 64) : 0;
    for (int i = 0; i < out.nIDCount; ++i)
        readFixedText(value.subscript(i), out.szPoliceID[i]);
    return true;
}
