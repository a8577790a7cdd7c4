// "ChannelTitle": the display name of every video channel, an array of
// AV_CFG_ChannelName whose stride is the first record's nStructSize.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

extern "C" {
// Fills the records from the reply; `retLen` (optional) is set to the bytes
// filled. The caller's records are never cleared.
CFGCODEC_API int Media_ChannelTitle_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Packs inSize / (first nStructSize) records; one record packs to an object.
CFGCODEC_API int Media_ChannelTitle_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
