// The devices a recorder or decoder pulls video from ("RemoteDevice", an
// object keyed by device identifier) and the remote source of each local
// channel ("RemoteChannel"). Both records are size-versioned; a device's
// video inputs live in a list the caller owns.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "codec/ParamConvert.h"
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(AV_CFG_RemoteDevice) == 1008, "exported layout");

static_assert(sizeof(AV_CFG_RemoteChannel) == 76, "exported layout");

// One device object into a complete record (its size set here; the list and
// its capacity set by the owner, at most that many inputs taken); always
// true. The record is not cleared first.
CFGCODEC_API int ParseRemoteDevice(const DuzADE::Json::Value& device, AV_CFG_RemoteDevice& record);
// Writes at most the list's capacity of inputs, none through a null list.
CFGCODEC_API int PacketRemoteDevice(const AV_CFG_RemoteDevice& record, DuzADE::Json::Value& device);
CFGCODEC_API int ParseRemoteChannel(const DuzADE::Json::Value& channel, AV_CFG_RemoteChannel& record);
// Nothing for an empty device identifier.
CFGCODEC_API int PacketRemoteChannel(const AV_CFG_RemoteChannel& record, DuzADE::Json::Value& channel);

extern const paramconvert::MemberTable kRemoteDeviceMembers;
extern const paramconvert::MemberTable kRemoteChannelMembers;
void InterfaceParamConvert(const AV_CFG_RemoteDevice* src, AV_CFG_RemoteDevice* dst);
void InterfaceParamConvert(const AV_CFG_RemoteChannel* src, AV_CFG_RemoteChannel* dst);

extern "C" {
// Devices in ascending order of their identifiers, as many as the buffer
// holds at the first record's stride; a null device uses no record.
CFGCODEC_API int Device_RemoteDevice_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_RemoteDevice_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_RemoteChannel_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_RemoteChannel_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
