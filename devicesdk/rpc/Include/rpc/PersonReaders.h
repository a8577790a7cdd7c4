// People, pictures and positions as the face, event, access and bus request
// families exchange them: a person of a face database, a recognition
// candidate, a picture inside a data block, a GPS report, an event's source
// and a few small enumerations. Texts are cut to their fields and terminated.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonTime.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

static_assert(sizeof(QX_PIC_INFO) == 40, "the picture record's layout");

enum tagEM_VEHICLE_DATA_TYPE { EM_VEHICLE_DATA_UNKNOWN = 0, EM_VEHICLE_DATA_REALTIME = 1, EM_VEHICLE_DATA_HISTORY = 2 };

// "Offset", "Length", "Width", "Height", "FilePath" (a new buffer holding
// the whole path) and "IsDetected".
void ParseImageInfo(DuzADE::Json::Value value, QX_PIC_INFO& info);
void ParseImageInfo(DuzADE::Json::Value value, QX_PIC_INFO_EX3& info);
// False when there is no comment or its buffer could not be had.
bool ParsePersonInfo(DuzADE::Json::Value value, tagFACERECOGNITION_PERSON_INFO& person);
bool PacketPersonInfo(DuzADE::Json::Value& value, const tagFACERECOGNITION_PERSON_INFO& person);
void ParseCandidate(DuzADE::Json::Value value, tagCANDIDATE_INFO& candidate);
// [degrees, minutes, seconds] in millionths of a degree; 0 for fewer than 3.
long TransLongitudetoUInt(const DuzADE::Json::Value& value);
// Not cleared first; answers the source it stored.
int ParseGPSStatusInfo(DuzADE::Json::Value gps, _NET_GPS_STATUS_INFO* info);
void ParseSrcInfo(const DuzADE::Json::Value& value, tagDEV_SRC_INFO* info);
void ParseVehicleDataType(const DuzADE::Json::Value& value, tagEM_VEHICLE_DATA_TYPE& type);
void ParseTalkingCallerType(const DuzADE::Json::Value& value, tagALARM_TALKING_INVITE_INFO* info);
bool ParseCustomInfo(const DuzADE::Json::Value& value, tagEVENT_JUNCTION_CUSTOM_INFO& info);
