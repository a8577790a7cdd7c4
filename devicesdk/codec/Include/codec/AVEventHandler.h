// The size-versioned event handler: the same "EventHandler" object as the
// legacy one, with one flag per channel and a size field at the head of the
// handler and of every nested record, so callers built against another
// layout exchange it field by field. Over half a MiB: keep it off the stack.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AlarmEventHandler.h"
#include "codec/ParamConvert.h"
#include "devicesdk/AlarmConfigSdk.h"

// Sets the size field of the handler and of every nested record, nothing
// else.
CFGCODEC_API void InitEventHandler(tagAV_CFG_EventHandler* handler);
// Clears and initialises the handler, then reads the object; 0 only for a
// null handler.
CFGCODEC_API int ParseEventHandler(const DuzADE::Json::Value& value, tagAV_CFG_EventHandler* handler);
CFGCODEC_API int PacketEventHandler(const tagAV_CFG_EventHandler* handler, DuzADE::Json::Value& value);

extern const paramconvert::MemberTable kEventHandlerMembers;
void InterfaceParamConvert(const tagAV_CFG_EventHandler* src, tagAV_CFG_EventHandler* dst);
