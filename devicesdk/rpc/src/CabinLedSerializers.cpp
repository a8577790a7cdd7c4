#include "rpc/CabinLedSerializers.h"

#include "rpc/JsonRead.h"

bool serialize(const tagCFG_CABINLED_TIME_SCHEDULE& in, DuzADE::Json::Value& value)
{
    value["Enable"] = in.bEnable != 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_CABINLED_TIME_SCHEDULE& out)
{
    out.bEnable = jsonread::truthy(value["Enable"]);
    return true;
}
