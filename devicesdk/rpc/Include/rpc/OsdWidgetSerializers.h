// On-screen-display configurations: the system-trouble texts, the
// people-counting overlay, overlay line spacing and the weather overlay.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/EncodeConfigSdk.h"

static_assert(sizeof(tagCFG_OSD_SYSABNORMAL_INFO) == 104, "the system-trouble OSD's layout");

static_assert(sizeof(tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO) == 76, "the counting overlay's layout");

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
