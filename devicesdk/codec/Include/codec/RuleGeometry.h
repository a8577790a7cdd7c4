// Geometry members the analysis rules and modules share: size filters with
// their calibration boxes, trigger positions and point lists. Readers set
// only what the JSON holds (callers clear first); every index keeps its
// element, so a skipped element leaves its slot as it was.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseRuleTypes.h"
#include "codec/CodecExport.h"

// FALSE only for a null filter.
CFGCODEC_API int ParseSizeFilter(const DuzADE::Json::Value& filter, tagCFG_SIZEFILTER_INFO* info);
// Nothing written and FALSE when switched off (`enabled` 0) or null.
CFGCODEC_API int PacketSizeFilter(const tagCFG_SIZEFILTER_INFO* info, DuzADE::Json::Value& filter,
                                  unsigned int enabled);
// At most 10 boxes; `count` counts the elements that are not null.
CFGCODEC_API int ParseCalibrateBox(const DuzADE::Json::Value& boxes, tagCFG_CALIBRATEBOX_INFO* out, int& count);
// At most 10 boxes; a count of 0 or less writes nothing.
CFGCODEC_API int PacketCalibrateBox(const tagCFG_CALIBRATEBOX_INFO* boxes, const int& count,
                                    DuzADE::Json::Value& array);
// Reads the first `count` names ("Center", "LeftCenter", "TopCenter",
// "RightCenter", "BottomCenter", any case); `used` counts those not null.
CFGCODEC_API int ParseTriggerPosition(const DuzADE::Json::Value& positions, int count, unsigned char* codes,
                                      int* used);
// `count` is taken as 0..8, the positions a rule holds.
CFGCODEC_API int PacketTriggerPosition(const unsigned char* codes, int count, DuzADE::Json::Value& positions);

// [[x, y], ...] for `count` points (a negative count writes none); 0 only
// for null points. The caller bounds `count` by its array.
template <class Point>
unsigned int PacketPolygonPoints(const Point* points, int count, DuzADE::Json::Value& array);
template <>
CFGCODEC_API unsigned int PacketPolygonPoints<tagCFG_POLYLINE>(const tagCFG_POLYLINE* points, int count,
                                                               DuzADE::Json::Value& array);
template <>
CFGCODEC_API unsigned int PacketPolygonPoints<tagCFG_POLYGON>(const tagCFG_POLYGON* points, int count,
                                                              DuzADE::Json::Value& array);
