// Records of the event stream's later vehicle, bus, traffic, radar and
// metro-train events. Part of the SDK's function interface: field order and
// widths are fixed.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonTime.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/DetectedObjects.h"
#include "rpc/PersonReaders.h"
#include "rpc/TrafficListRecord.h"

// The reader of the vehicle-list record, which the record-search family
// registers at initialisation; until then the car record stays zero.
struct TrafficListRecordReader {
    bool (*Parse)(const DuzADE::Json::Value& record, tagNET_TRAFFIC_LIST_RECORD& out, int type);
};
extern TrafficListRecordReader g_TrafficListRecordReader;
