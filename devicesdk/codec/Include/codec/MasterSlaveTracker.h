// Master-slave tracking: a wide-angle master camera paired with a slave dome.
// The channel count, the global settings and the capabilities are
// size-versioned records; the calibration between master and slave is a
// plain array of matrices or, through a buffer of exactly the list's size,
// a list of extended elements in the caller's array.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "codec/ParamConvert.h"
#include "devicesdk/MasterSlaveSdk.h"

enum tagCFG_ZOOM_TYPE : int {
    ZOOM_TYPE_UNKNOWN = -1,
    ZOOM_TYPE_STATIONARY_EXPECT_MULTIPLE = 0,
    ZOOM_TYPE_IVS_ADAPTIVE = 1,
    ZOOM_TYPE_EXPECT_MULTIPLE_ADAPTIVE = 2,
};

enum tagCFG_TRACKING_MODE : int {
    TRACKING_MODE_ALARM = 0,
    TRACKING_MODE_MANUAL_SELECT_OBJECT = 1,
    TRACKING_MODE_AUTOMATIC_SELECT_OBJECT = 2,
    TRACKING_MODE_SELECT_POINT = 3,
    TRACKING_MODE_MIX = 4,
    TRACKING_MODE_SLAVE_SELF_CONTROL = 5,
};

static_assert(sizeof(tagCFG_TRACKING_MODE) == sizeof(int) && sizeof(tagCFG_ZOOM_TYPE) == sizeof(int),
              "tagCFG_MASTERSLAVE_GLOBAL_INFO: its int members hold these enums");

static_assert(sizeof(tagCFG_CALIBRATE_MATRIX_EX_INFO) == 16, "the calibration layout is chosen by this size");

bool ZoomTypeInt2Str(tagCFG_ZOOM_TYPE type, char* text);
bool ZoomTypeStr2Int(const char* text, tagCFG_ZOOM_TYPE& type);
bool TrackingModeInt2Str(tagCFG_TRACKING_MODE mode, char* text);
bool TrackingModeStr2Int(const char* text, tagCFG_TRACKING_MODE& mode);

void InterfaceParamConvert(const tagCFG_MASTERSLAVETRACKER_INFO* src, tagCFG_MASTERSLAVETRACKER_INFO* dst);
void InterfaceParamConvert(const tagCFG_MASTERSLAVE_GLOBAL_INFO* src, tagCFG_MASTERSLAVE_GLOBAL_INFO* dst);
void InterfaceParamConvert(const tagCFG_CAP_MASTERSLAVE_INFO* src, tagCFG_CAP_MASTERSLAVE_INFO* dst);

extern "C" {
CFGCODEC_API int MasterSlaver_GetCollect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MasterSlaver_GLOBAL_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MasterSlaver_GLOBAL_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int MasterSlaver_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MasterSlaver_CalibrateMatrix_Parse(const char* json, void* out, unsigned int outSize,
                                                    unsigned int* retLen);
CFGCODEC_API int MasterSlaver_CalibrateMatrix_Packet(const void* in, unsigned int inSize, char* out,
                                                     unsigned int outSize);
// Fills at most nMaxNum elements of the caller's array, never through a null one.
CFGCODEC_API int MasterSlaver_CalibrateMatrixEx_Parse(const char* json, void* out, unsigned int outSize,
                                                      unsigned int* retLen);
CFGCODEC_API int MasterSlaver_CalibrateMatrixEx_Packet(const void* in, unsigned int inSize, char* out,
                                                       unsigned int outSize);
}
