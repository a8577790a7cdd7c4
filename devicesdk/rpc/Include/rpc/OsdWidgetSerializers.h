// On-screen-display configurations: the system-trouble texts, the
// people-counting overlay, overlay line spacing and the weather overlay.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"

struct tagCFG_OSD_SYSABNORMAL_INFO {
    AV_CFG_Color stuBackColor;
    int bEncodeBlend;
    AV_CFG_Color stuFrontColor;
    int bPreviewBlend;
    AV_CFG_Rect stuRect;
    int nDisplayTime;
    int bNetAbort;
    int bIPConflict;
    int bVoltageStatus;
    int bOutputCurrentStatus;
    int bSDHotPlug;
    int bSDLowSpace;
    int bSDFailure;
    int bDestroy;
};
static_assert(sizeof(tagCFG_OSD_SYSABNORMAL_INFO) == 104, "the system-trouble OSD's layout");

struct tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO {
    int bEncodeBlend;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    int emTextAlign; // 1..9; 0 not given
    AV_CFG_Rect stuRect;
    int bShowEnterNum;
    int bShowExitNum;
};
static_assert(sizeof(tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO) == 76, "the counting overlay's layout");

struct tagCFG_VIDEO_WIDGET2_INFO {
    int nOSDLineSpacing;
};

struct tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO {
    int bEncodeBlend;
    uint32_t dwMask; // the weather items shown
};

bool serialize(const tagCFG_OSD_SYSABNORMAL_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_OSD_SYSABNORMAL_INFO& out);
bool serialize(const tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO& out);
bool serialize(const tagCFG_VIDEO_WIDGET2_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VIDEO_WIDGET2_INFO& out);
bool serialize(const tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO& out);

// "TextAlign": written for alignments 1..9 only; read when present and not
// null (an integer outside the table reads 0), else left as it was.
void SetTitleAlignType(DuzADE::Json::Value& value, int align);
void GetTitleAlignType(const DuzADE::Json::Value& value, int& align);
