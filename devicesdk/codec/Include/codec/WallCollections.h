// Saved wall layouts ("MonitorWallCollection") with their blocks, windows and
// sources, the tour through them, the boundary of each video input and the
// title of each video output. Plain caller structures; the lists of
// collections, blocks and windows live in arrays the caller owns.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "codec/RemoteDevice.h"
#include "codec/WallBackupVideoIn.h"
#include "devicesdk/MonitorWallSdk.h"

// False, touching nothing, for a list without an array or capacity.
CFGCODEC_API int ParseMonitorWallCollection(const DuzADE::Json::Value& list, tagCFG_MONITORWALL_COLLECTION_LIST& out);
CFGCODEC_API int PacketMonitorWallCollection(const tagCFG_MONITORWALL_COLLECTION_LIST& in, DuzADE::Json::Value& list);
CFGCODEC_API int ParseBlockCollection(const DuzADE::Json::Value& scene, tagCFG_BLOCK_COLLECTION& block);
CFGCODEC_API int PacketBlockCollection(const tagCFG_BLOCK_COLLECTION& block, DuzADE::Json::Value& scene);
CFGCODEC_API int ParseWindowSource(const DuzADE::Json::Value& source, tagCFG_DISPLAY_SOURCE& out);
CFGCODEC_API int PacketWindowSource(const tagCFG_DISPLAY_SOURCE& in, DuzADE::Json::Value& source);
CFGCODEC_API int MonitorWallCollectionTourParse(const DuzADE::Json::Value& tour,
                                                tagCFG_MONITORWALL_COLLECTION_TOUR_INFO& out);
CFGCODEC_API int MonitorWallCollectionTourPacket(DuzADE::Json::Value& tour,
                                                 const tagCFG_MONITORWALL_COLLECTION_TOUR_INFO& in);

extern "C" {
CFGCODEC_API int MonitorWallCollectionParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MonitorWallCollectionPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int MonitorWallCollectionTourParse(const char* json, void* out, unsigned int outSize,
                                                unsigned int* retLen);
CFGCODEC_API int MonitorWallCollectionTourPacket(const void* in, unsigned int inSize, char* json,
                                                 unsigned int outSize);
// The whole buffer is cleared first, also when the reply is then refused.
CFGCODEC_API int VideoInBoundaryParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoInBoundaryPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoOutTitleParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoOutTitlePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
