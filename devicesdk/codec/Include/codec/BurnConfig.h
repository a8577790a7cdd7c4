// Burning on recorders with disc burners: the container format of burned
// recordings, the multi-burn settings, the burner manager's capabilities and
// the burn plan of up to 32 sessions.
#pragma once

#include <cstdint>
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "devicesdk/BurnSdk.h"

enum tagEM_CFG_BURN_RECORD_PACK { EM_CFG_BURN_PACK_UNKNOWN, EM_CFG_BURN_PACK_QXAV, EM_CFG_BURN_PACK_PS,
                                  EM_CFG_BURN_PACK_ASF, EM_CFG_BURN_PACK_MP4, EM_CFG_BURN_PACK_TS };
enum tagEM_CFG_BURN_MODE { EM_CFG_BURN_MODE_UNKNOWN, EM_CFG_BURN_MODE_SYNC, EM_CFG_BURN_MODE_TURN,
                           EM_CFG_BURN_MODE_CYCLE };

extern "C" {
CFGCODEC_API int Burn_RecordFormat_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Burn_RecordFormat_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Burn_Multi_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Burn_Multi_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Burn_ManagerCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int BurnPlan_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int BurnPlan_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
