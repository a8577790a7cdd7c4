// Traffic camera peripherals: work state, parking-space screens and cell
// states, the barrier gate, voice broadcast texts, lane state reports and
// the rain brush mode. One caller record (or an array of them) each.
#pragma once

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "devicesdk/TrafficConfigSdk.h"

// 1 "TrafficTrustList", 2 "AllSnapCar", 3 "Order"; 0 anything else.
enum tagEM_CFG_TRAFFICSTROBE_CTRTYPE : int {
    EM_CFG_CTRTYPE_UNKNOWN = 0,
    EM_CFG_CTRTYPE_TRAFFICTRUSTLIST,
    EM_CFG_CTRTYPE_ALLSNAPCAR,
    EM_CFG_CTRTYPE_ORDER,
};

static_assert(sizeof(tagEM_CFG_TRAFFICSTROBE_CTRTYPE) == sizeof(int),
              "tagCFG_TRAFFICSTROBE_INFO: its int members hold these enums");

// 1 "Tips", 2 "Plate"; 0 anything else.
enum tagEM_CFG_PLATEENABLE_TYPE : int {
    EM_CFG_PLATEENABLE_UNKNOWN = 0,
    EM_CFG_PLATEENABLE_TIPS,
    EM_CFG_PLATEENABLE_PLATE,
};

static_assert(sizeof(tagEM_CFG_PLATEENABLE_TYPE) == sizeof(int),
              "CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO: its int members hold these enums");

// Mode: 1 "Manual", 2 "Timing". Enable mode: 1 the device's 0, 2 its 1.
enum EM_RAINBRUSH_MODE : int { EM_RAINBRUSH_UNKNOWN = 0, EM_RAINBRUSH_MANUAL, EM_RAINBRUSH_TIMING };
enum EM_RAINBRUSH_ENABLEMODE : int { EM_RAINBRUSH_ENABLEMODE_UNKNOWN = 0, EM_RAINBRUSH_ENABLEMODE_LOW, EM_RAINBRUSH_ENABLEMODE_HIGH };

static_assert(sizeof(EM_RAINBRUSH_ENABLEMODE) == sizeof(int) && sizeof(EM_RAINBRUSH_MODE) == sizeof(int),
              "tagCFG_RAINBRUSHMODE_INFO: its int members hold these enums");

CFGCODEC_API tagEM_CFG_TRAFFICSTROBE_CTRTYPE TransControlTypeStr2EM(const char* text);
CFGCODEC_API const char* TransControlTypeEM2Str(int type);
CFGCODEC_API tagEM_CFG_PLATEENABLE_TYPE TransEnableTypeStr2EM(const char* text);
CFGCODEC_API const char* TransEnableTypeEM2Str(int type);

extern "C" {
CFGCODEC_API int Traffic_WorkState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Traffic_WorkState_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int Traffic_ParkingspaceScreen_Parse(const char* json, void* out, unsigned int outSize,
                                                  unsigned int* retLen);
CFGCODEC_API int Traffic_ParkingspaceScreen_Packet(const void* in, unsigned int inSize, char* json,
                                                   unsigned int outSize);
CFGCODEC_API int Traffic_ParkingspaceStatus_Parse(const char* json, void* out, unsigned int outSize,
                                                  unsigned int* retLen);
CFGCODEC_API int Traffic_ParkingspaceStatus_Packet(const void* in, unsigned int inSize, char* json,
                                                   unsigned int outSize);
CFGCODEC_API int TrafficStrobeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int TrafficStrobePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int TrafficVoiceParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int TrafficVoicePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int LaneStateReportParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int LaneStateReportPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int TrafficSnap_RainBrushMode_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
CFGCODEC_API int TrafficSnap_RainBrushMode_Packet(const void* in, unsigned int inSize, char* json,
                                                  unsigned int outSize);
}
