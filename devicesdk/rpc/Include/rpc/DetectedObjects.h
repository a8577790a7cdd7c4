// What intelligent-analysis events and traffic reports say they saw: a
// detected object, a vehicle at a traffic camera and a traffic-flow record,
// read from their JSON objects into the SDK's structures. Each reader clears
// its structure first (where said), reads what it knows and ignores the rest.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(QX_MSG_OBJECT) == 740, "the object record's layout");

// -1 for a null structure, else 0.
int ParseStrtoObject(const DuzADE::Json::Value& value, QX_MSG_OBJECT* object);
int ParseStrtoObject(const DuzADE::Json::Value& value, tagQX_MSG_OBJECT_EX* object);
// 0 for a null structure, else 1.
int ParseStrtoObject(const DuzADE::Json::Value& value, tagQX_MSG_OBJECT_EX2* object);
// Up to `count` bytes from "Red", "Yellow", ... "White"; missing ones untouched.
void ParseColorsimilar(const DuzADE::Json::Value& value, unsigned char* out, int count);
int ParseBulletHolesInfo(const DuzADE::Json::Value& value, tagNET_BULLET_HOLES_INFO* info);
int ParseStrtoTrafficCar(DuzADE::Json::Value& value, tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO* car);
// The value's position in its name table (any case); unchanged otherwise.
void GetJsonPlateColorType(const DuzADE::Json::Value& value, int& type);
void GetJsonVehicleType(const DuzADE::Json::Value& value, int& type);
void GetJsonVehicleColorType(const DuzADE::Json::Value& value, int& type);
void GetJsonPlateType(const DuzADE::Json::Value& value, int& type);
// Not cleared first.
int ParseTrafficStatInfo(const DuzADE::Json::Value& value, tagQX_TRAFFICFLOWSTAT* stat);
int ParseTrafficStatInfoEx(const DuzADE::Json::Value& value, tagNET_TRAFFICFLOWSTATINFO* info);
