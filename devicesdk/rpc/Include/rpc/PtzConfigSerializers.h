// The PTZ head's configurations that travel as JSON entries: what it does at
// power-up, and the privacy masks painted over the picture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/PtzSdk.h"

static_assert(sizeof(tagCFG_PTZ_POWERUP_INFO) == 24, "the power-up configuration's layout");

static_assert(sizeof(tagCFG_PRIVACY_MASKING) == 280, "one mask");

static_assert(sizeof(tagCFG_PRIVACY_MASKING_INFO) == 17928 && offsetof(tagCFG_PRIVACY_MASKING_INFO, stuMasking) == 8,
              "the mask configuration's layout");

bool serialize(const tagCFG_PTZ_POWERUP_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_PTZ_POWERUP_INFO& out);
// The value is the configuration's array; more than 64 masks, or no array,
// read nothing and fail.
bool serialize(const tagCFG_PRIVACY_MASKING_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_PRIVACY_MASKING_INFO& out);

// The mask's shape and mosaic members. The shape is written nested as
// {"ShapeType": {"ShapeType": name}} but read from {"ShapeType": {"ShapType":
// name}}: both spellings are what devices of each side speak.
void SetMosaicType(DuzADE::Json::Value& mask, int type);
void GetMosaicType(const DuzADE::Json::Value& mask, int& type);
void SetShapeType(DuzADE::Json::Value& mask, int type);
void GetShapeType(const DuzADE::Json::Value& mask, int& type);
