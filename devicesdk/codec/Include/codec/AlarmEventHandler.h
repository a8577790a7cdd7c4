// The legacy event handler: what an alarm configuration links its event to
// (recording, outputs, PTZ, snapshots, titles, tours, mail, access control,
// talk-back), converted to and from the "EventHandler" object. Members the
// device sent carry a one-byte presence flag so that only they are written
// back. The records are hundreds of KiB: keep them off the stack.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecExport.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "rpc/SplitModeNumber.h"

// Reads into a handle the caller cleared (nothing is cleared here); 0 only
// for a null handle.
CFGCODEC_API int ParseF6StrtoEventHandle(const DuzADE::Json::Value& value, tagCFG_ALARM_MSG_HANDLE* handle);
CFGCODEC_API int BuildEventHandletoF6Str(const tagCFG_ALARM_MSG_HANDLE* handle, DuzADE::Json::Value& value);
// Clears the union, reads the week table and then the handler.
CFGCODEC_API int ParseEventHandler(const DuzADE::Json::Value& value, __CFG_UNION_EVENT_HANDLE* handle);
// The handler, then the week table over its first seven schedule rows.
CFGCODEC_API int PacketEventHandler(const __CFG_UNION_EVENT_HANDLE* handle, DuzADE::Json::Value& value);

template <>
bool JsonSize::parse<tagCFG_SIZE>(const DuzADE::Json::Value& value, tagCFG_SIZE& size);
template <>
bool JsonSize::pack<tagCFG_SIZE>(DuzADE::Json::Value& value, const tagCFG_SIZE& size);
