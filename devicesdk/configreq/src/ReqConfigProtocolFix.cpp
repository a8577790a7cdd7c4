#include "configreq/ReqConfigProtocolFix.h"

#include <cstring>

#include "Platform/StringFunctions.h"
#include "TableConverters.h"
#include "config/SecretBuffer.h"

namespace {

using fix::Context;

struct NameRow {
    const char* name;
    fix::ReadConverter read;
    fix::WriteConverter write;
};

#define ROW(name, converter) {name, fix::Packet_##converter, fix::Parse_##converter}

// Every configuration the adapter knows, matched in this order without
// regard to case.
const NameRow kNames[] = {
    ROW("NAS", NAS),
    ROW("Encode", Encode),
    ROW("Network", NetWork),
    ROW("Network_DNS", NetWork_DNS),
    ROW("RTSP", RTSP),
    ROW("DDNS", MULTI_DDNS),
    ROW("AccessFilter", IpFilter),
    ROW("Email", Email),
    ROW("AlarmServer", AlarmServer),
    ROW("Alarm", Alarm),
    ROW("NetAlarm", NetAlarm),
    ROW("StorageNotExist", StorageNotExist),
    ROW("StorageLowSpace", StorageLowSpace),
    ROW("StorageFailure", StorageFailure),
    ROW("NetAbort", NetAbort),
    ROW("IPConflict", IPConflict),
    ROW("MacConflict", MacConflict),
    ROW("Locales", Locales),
    ROW("Language", Language),
    ROW("NTP", NTP),
    ROW("RemoteDevice", RemoteDevice),
    ROW("AutoMaintain", AutoMaintain),
    ROW("ChannelTitle", ChannelTitle),
    ROW("StorageGlobal", StorageGlobal),
    ROW("General", General),
    ROW("MediaGlobal", MediaGlobal),
    ROW("VideoColor", VideoColor),
    ROW("Ptz", Ptz),
    ROW("Record", Record),
    ROW("RecordSource", RecordSource),
    ROW("LossDetect", LossDetect),
    ROW("MotionDetect", MotionDetect),
    ROW("BlindDetect", BlindDetect),
    ROW("HealthMail", HealthMail),
    ROW("VideoStandard", VideoStandard),
    ROW("DVRIP_NET", DVRIP_NET),
    ROW("DVRIP_REGISTER", DVRIP_REGISTER),
    ROW("DVRIP_TRANS", DVRIP_StreamPolicy),
    ROW("PPPoE", PPPoE),
    ROW("VideoWidget", VideoWidget),
    ROW("VideoWidget_OSD", VideoWidget_OSD),
    ROW("VideoWidget_COVER", VideoWidget_COVER),
    ROW("VideoWidget_CHANNEL", VideoWidget_CHANNEL),
    ROW("VideoWaterMark", VideoWaterMark),
    ROW("StorageGroup", StorageGroup),
    ROW("Comm", Comm),
    ROW("Web", Web),
    ROW("RemoteStorageLimit", RemoteStorageLimit),
    ROW("Multicast", Mulitcast),
    ROW("VideoInOptions", VideoInOptions),
    ROW("IPv6", IPv6),
    ROW("WLan", Wlan),
};
static_assert(sizeof kNames / sizeof kNames[0] == 52, "the adapter knows 52 configurations");

#undef ROW

const NameRow* findName(const char* name)
{
    if (!name) return nullptr;
    for (const NameRow& row : kNames)
        if (_stricmp(row.name, name) == 0) return &row;
    return nullptr;
}

} // namespace

CReqConfigProtocolFix::CReqConfigProtocolFix()
{
    m_nRespondType = -1;
}

CReqConfigProtocolFix::~CReqConfigProtocolFix()
{
    cfgsecret::Wipe(&m_strRequest[0], m_strRequest.size());
}

char* CReqConfigProtocolFix::Serialize(int& len)
{
    cfgsecret::Wipe(&m_strRequest[0], m_strRequest.size());
    fix::Json reply(::Json::objectValue);
    fix::Json& table = reply["params"]["table"];
    int result = 0;
    if (const NameRow* row = findName(m_info.szCommand))
        result = row->read(Context{m_info}, table);
    reply["result"] = result > 0;
    reply["channel"] = m_info.nChannelID;
    reply["id"] = static_cast<unsigned int>(m_nRequestId);
    m_strRequest = DuzADE::Json::WriteText(reply) + "\n";
    len = static_cast<int>(m_strRequest.size());
    return &m_strRequest[0];
}

int CReqConfigProtocolFix::Deserialize(const char* text, int)
{
    if (!text || !m_info.szCommand) return 0;
    fix::Json table;
    if (!DuzADE::Json::ReadText(text, strlen(text), table)) return 0;
    const NameRow* row = findName(m_info.szCommand);
    if (!row) return 0;
    return row->write(Context{m_info}, table);
}

const char* fix::tableName(size_t index)
{
    return index < sizeof kNames / sizeof kNames[0] ? kNames[index].name : nullptr;
}
