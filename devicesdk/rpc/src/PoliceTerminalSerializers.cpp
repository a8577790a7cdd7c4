#include "rpc/PoliceTerminalSerializers.h"

#include <algorithm>

#include "Platform/StringFunctions.h"
#include "rpc/JsonValueTables.h"

bool serialize(const tagCFG_POLICEID_MAP_INFO& in, DuzADE::Json::Value& value)
{
    for (int i = 0; i < std::min(in.nIDCount, 64); ++i)
        packetAssicToUtf8Jason(value.subscript(i), in.szPoliceID[i], static_cast<int>(sizeof in.szPoliceID[i]));
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_POLICEID_MAP_INFO& out)
{
    out.nIDCount = value.isArray() ? std::min(static_cast<int>(value.size()), 64) : 0;
    for (int i = 0; i < out.nIDCount; ++i)
        GetJsonString(value.subscript(i), out.szPoliceID[i], static_cast<int>(sizeof out.szPoliceID[i]), true);
    return true;
}
