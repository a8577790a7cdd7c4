#include "rpc/CustomAudioConfig.h"

#include "rpc/FixedText.h"

bool serialize(const tagCFG_CUSTOM_AUDIO& in, DuzADE::Json::Value& value)
{
    packFixedText(value["PlateNotInDB"], in.szPlateNotInDB);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_CUSTOM_AUDIO& out)
{
    readFixedText(value["PlateNotInDB"], out.szPlateNotInDB);
    return true;
}
