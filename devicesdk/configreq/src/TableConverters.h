// The table converters of the legacy adapter, read direction (record to
// table) and write direction (table into the pre-filled record).
#pragma once

#include "FixTables.h"

namespace fix {

#define FIX_TABLE(name)                                 \
    int Packet_##name(const Context& context, Json& table); \
    int Parse_##name(const Context& context, const Json& table);

// Network and service tables.
FIX_TABLE(NAS)
FIX_TABLE(Email)
FIX_TABLE(PPPoE)
FIX_TABLE(MULTI_DDNS)
FIX_TABLE(NetWork)
FIX_TABLE(NetWork_DNS)
FIX_TABLE(RTSP)
FIX_TABLE(IpFilter)
FIX_TABLE(AlarmServer)
FIX_TABLE(NTP)
FIX_TABLE(DVRIP_NET)
FIX_TABLE(DVRIP_REGISTER)
FIX_TABLE(DVRIP_StreamPolicy)
FIX_TABLE(Web)
FIX_TABLE(Mulitcast)
FIX_TABLE(IPv6)
FIX_TABLE(Wlan)
FIX_TABLE(RemoteDevice)
// Locale, general, maintenance and serial-port tables.
FIX_TABLE(Locales)
FIX_TABLE(Language)
FIX_TABLE(General)
FIX_TABLE(AutoMaintain)
FIX_TABLE(Comm)
// Alarm and detection tables.
FIX_TABLE(Alarm)
FIX_TABLE(NetAlarm)
FIX_TABLE(StorageNotExist)
FIX_TABLE(StorageLowSpace)
FIX_TABLE(StorageFailure)
FIX_TABLE(NetAbort)
FIX_TABLE(IPConflict)
FIX_TABLE(MacConflict)
FIX_TABLE(LossDetect)
FIX_TABLE(MotionDetect)
FIX_TABLE(BlindDetect)
FIX_TABLE(HealthMail)
// Encode table.
FIX_TABLE(Encode)
// Video colour, overlay and watermark tables.
FIX_TABLE(VideoColor)
FIX_TABLE(VideoWidget)
FIX_TABLE(VideoWidget_CHANNEL)
FIX_TABLE(VideoWidget_COVER)
FIX_TABLE(VideoWidget_OSD)
FIX_TABLE(VideoWaterMark)
// Video-input, video standard, channel title and media tables.
FIX_TABLE(VideoInOptions)
FIX_TABLE(VideoStandard)
FIX_TABLE(ChannelTitle)
FIX_TABLE(MediaGlobal)
// PTZ table.
FIX_TABLE(Ptz)
// Record and storage tables.
FIX_TABLE(Record)
FIX_TABLE(RecordSource)
FIX_TABLE(StorageGlobal)
FIX_TABLE(StorageGroup)
FIX_TABLE(RemoteStorageLimit)

#undef FIX_TABLE

} // namespace fix

namespace fix {
// For tests and fuzzing: the name of row `index` of the name table, or null past its end.
const char* tableName(size_t index);
} // namespace fix
