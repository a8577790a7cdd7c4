#include "codec/ChannelTitle.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "codec/ParamConvert.h"

namespace {

AV_CFG_ChannelName fullRecord()
{
    AV_CFG_ChannelName record{};
    record.nStructSize = sizeof record;
    return record;
}

// One entry into the caller's record at `slot`, which may use at most `room`
// bytes whatever its own size field claims.
void parseEntry(const DuzADE::Json::Value& entry, unsigned char* slot, uint32_t room)
{
    AV_CFG_ChannelName local = fullRecord();
    local.nSerialNo = CfgAsInt(entry["SerialNo"]);
    GetJsonString(entry["Name"], local.szName, sizeof local.szName, true);
    paramconvert::convert(kChannelNameMembers, reinterpret_cast<const unsigned char*>(&local), sizeof local, slot,
                          paramconvert::declaredSizeWithin(slot, room));
}

void packEntry(const unsigned char* slot, uint32_t room, DuzADE::Json::Value& target)
{
    AV_CFG_ChannelName local = fullRecord();
    paramconvert::convert(kChannelNameMembers, slot, paramconvert::declaredSizeWithin(slot, room),
                          reinterpret_cast<unsigned char*>(&local), sizeof local);
    SetJsonString(target["Name"], local.szName, true);
    target["SerialNo"] = local.nSerialNo;
}

} // namespace

int Media_ChannelTitle_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // A buffer too small for the first size field is refused before it is read.
    if (!json || !out || json[0] == 0 || outSize < sizeof(int32_t)) return 0;
    const uint32_t stride = paramconvert::declaredSize(out);
    if (stride == 0 || stride > outSize) return 0;
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const DuzADE::Json::Value& table = codecframe::table(root);
    unsigned char* records = static_cast<unsigned char*>(out);
    if (table.isNull()) {
        if (retLen) *retLen = 0;
        return 1;
    }
    if (table.isObject()) {
        parseEntry(table, records, stride);
        if (retLen) *retLen = sizeof(AV_CFG_ChannelName);
        return 1;
    }
    if (!table.isArray()) return 0;
    const unsigned int count = std::min(outSize / stride, table.size());
    for (unsigned int i = 0; i < count; ++i) parseEntry(table.subscript(static_cast<int>(i)), records + i * stride, stride);
    if (retLen) *retLen = count * stride;
    return 1;
}

int Media_ChannelTitle_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    DuzADE::Json::Value root;
    const uint32_t stride = in && inSize >= sizeof(int32_t) ? paramconvert::declaredSize(in) : 0;
    if (stride != 0 && inSize >= stride) {
        const unsigned char* records = static_cast<const unsigned char*>(in);
        if (inSize == stride) {
            packEntry(records, stride, root);
        } else {
            for (unsigned int i = 0; i < inSize / stride; ++i)
                packEntry(records + i * stride, stride, root.subscript(static_cast<int>(i)));
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}
