// Converters of one calibration-matrix element and of one channel's
// statistics plans. Readers take the JSON read-only and leave fields whose
// member is absent or of another shape as they were; writers set only the
// members named.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/LegacyTimeSection.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonValueTables.h"
#include "devicesdk/DeviceConfigSdk.h"

void GetCalibrateMatrixJsonInfo(const DuzADE::Json::Value& element, tagNET_CALIBRATE_MATRIX_ELEMENT_EX* info);
// "ExpectRatio", "slaveCenter" and "point" are written only where the
// element already holds them.
void SetCalibrateMatrixJsonInfo(DuzADE::Json::Value& element, const tagNET_CALIBRATE_MATRIX_ELEMENT_EX& info);
// `plans`: the channel's array of plans (at most 32 are read).
void ParseStatPlanInfo(const DuzADE::Json::Value& plans, tagNET_OSD_NUMBER_STATPLAN& info);
void PacketStatPlanInfo(DuzADE::Json::Value& plans, const tagNET_OSD_NUMBER_STATPLAN& info);
