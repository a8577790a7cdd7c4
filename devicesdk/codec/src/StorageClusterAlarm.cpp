#include "codec/StorageClusterAlarm.h"

#include <cstring>

#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

// Only the first record of the buffer is cleared and filled.
int parseAlarm(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_MCS_ALARM_INFO)) return 0;
    CFG_MCS_ALARM_INFO& info = *static_cast<CFG_MCS_ALARM_INFO*>(out);
    std::memset(static_cast<void*>(&info), 0, sizeof info);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    const Value& enable = CheckedJson::Member(table, "Enable");
    if (!enable.isNull()) info.bEnable = jsonread::truthy(enable) ? 1 : 0;
    ParseF6StrtoEventHandle(CheckedJson::Member(table, "EventHandler"), &info.stuEventHandler);
    if (retLen) *retLen = sizeof info;
    return 1;
}

// A buffer exactly the text's length takes it without its closing line feed.
int packAlarm(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(CFG_MCS_ALARM_INFO) || outSize == 0) return 0;
    std::memset(out, 0, outSize);
    const CFG_MCS_ALARM_INFO& info = *static_cast<const CFG_MCS_ALARM_INFO*>(in);
    Value root(::Json::objectValue);
    root["Enable"] = info.bEnable != 0;
    BuildEventHandletoF6Str(&info.stuEventHandler, root["EventHandler"]);
    return codecframe::copyText(root, out, outSize, codecframe::Copy::Truncating) ? 1 : 0;
}

} // namespace

#define MCS_ALARM_CODEC(stem)                                                                                   \
    int stem##_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)                  \
    {                                                                                                           \
        return parseAlarm(json, out, outSize, retLen);                                                          \
    }                                                                                                           \
    int stem##_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)                    \
    {                                                                                                           \
        return packAlarm(in, inSize, out, outSize);                                                             \
    }

MCS_ALARM_CODEC(MCS_General_Capacity_Low)
MCS_ALARM_CODEC(MCS_Data_Node_Offline)
MCS_ALARM_CODEC(MCS_Disk_Offline)
MCS_ALARM_CODEC(MCS_Disk_Slow)
MCS_ALARM_CODEC(MCS_Disk_Broken)
MCS_ALARM_CODEC(MCS_Disk_Unknow_Error)
MCS_ALARM_CODEC(MCS_Metadata_Server_Abnormal)
MCS_ALARM_CODEC(MCS_Catalog_Server_Abnormal)
MCS_ALARM_CODEC(MCS_General_Capacity_Resume)
MCS_ALARM_CODEC(MCS_Data_Node_Online)
MCS_ALARM_CODEC(MCS_Disk_Online)
MCS_ALARM_CODEC(MCS_Metadata_Slave_Online)
MCS_ALARM_CODEC(MCS_Catalog_Server_Online)
#undef MCS_ALARM_CODEC
