#include "codec/ChannelTitle.h"

#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "codec/ParamConvert.h"

namespace {

AV_CFG_ChannelName blankTitle()
{
    AV_CFG_ChannelName record{};
    record.nStructSize = sizeof record;
    return record;
}

void parseTitle(const DuzADE::Json::Value& entry, AV_CFG_ChannelName& record)
{
    record.nSerialNo = CfgAsInt(entry["SerialNo"]);
    GetJsonString(entry["Name"], record.szName, sizeof record.szName, true);
}

void packTitle(const AV_CFG_ChannelName& record, DuzADE::Json::Value& target)
{
    SetJsonString(target["Name"], record.szName, true);
    target["SerialNo"] = record.nSerialNo;
}

} // namespace

int Media_ChannelTitle_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // One object reports the complete record's size, whatever the caller's.
    return codecframe::parseVersioned(json, out, outSize, retLen, kChannelNameMembers, blankTitle(),
                                      sizeof(AV_CFG_ChannelName), parseTitle);
}

int Media_ChannelTitle_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return codecframe::packVersioned(in, inSize, out, outSize, kChannelNameMembers, blankTitle(), packTitle);
}
