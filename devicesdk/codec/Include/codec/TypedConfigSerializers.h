// Fifteen typed configurations and their tables, converted by the codec's
// entry points: deserialize from a table (or one list element) into the
// caller's structure, serialize back.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "devicesdk/DeviceConfigSdk.h"

// 1 "HIKVISION", 2 "Velkor3"; 0 anything else.
enum tagEM_CFG_REMOTE_IPC_DEVICE_PROTOCOL { EM_CFG_REMOTE_IPC_DEVICE_PROTOCOL_UNKNOWN = 0 };
// 1 "Main", 2 "Extra1"; 0 anything else.
enum tagEM_CFG_REMOTE_IPC_DEVICE_STREAMTYPE { EM_CFG_REMOTE_IPC_DEVICE_STREAM_TYPE_UNKNOWN = 0 };

static_assert(sizeof(tagCFG_ARMLINK_INFO) == 24 && sizeof(tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL) == 2116 &&
                  sizeof(tagCFG_AUDIO_TOUCH_INFO_ALL) == 264 && sizeof(tagCFG_CHECKCODE_INFO) == 328 &&
                  sizeof(tagCFG_G3G4AUTOCHANGE) == 4 && sizeof(tagCFG_MASTERSLAVE_LINKAGE_INFO) == 152 &&
                  sizeof(tagCFG_MASTERSLAVE_GROUP_INFO) == 1420 && sizeof(tagCFG_PSTN_PERSON_SERVER_INFO_ALL) == 1288 &&
                  sizeof(tagCFG_PSTN_TESTPLAN_INFO) == 44 && sizeof(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO) == 98312 &&
                  sizeof(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL) == 2148 && sizeof(tagCFG_VSP_SCYDKD_INFO) == 200 &&
                  sizeof(tagCFG_VIDEO_MOSAIC_INFO) == 76 && sizeof(tagCFG_VTH_REMOTE_IPC_INFO) == 14852 &&
                  sizeof(tagCFG_PLATFORMMONITORIPC_INFO) == 276,
              "the exported configuration records");

#define TYPED_CONFIG_SERIALIZERS(T)                                \
    bool deserialize(const DuzADE::Json::Value& table, T& config); \
    bool serialize(const T& config, DuzADE::Json::Value& table);
TYPED_CONFIG_SERIALIZERS(tagCFG_ARMLINK_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_AUDIO_TOUCH_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_CHECKCODE_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_G3G4AUTOCHANGE)
TYPED_CONFIG_SERIALIZERS(tagCFG_MASTERSLAVE_LINKAGE_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_MASTERSLAVE_GROUP_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PSTN_PERSON_SERVER_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_PSTN_TESTPLAN_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL)
TYPED_CONFIG_SERIALIZERS(tagCFG_VSP_SCYDKD_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_VIDEO_MOSAIC_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_VTH_REMOTE_IPC_INFO)
TYPED_CONFIG_SERIALIZERS(tagCFG_PLATFORMMONITORIPC_INFO)
#undef TYPED_CONFIG_SERIALIZERS

// The remote IPC's words: the text-to-number forms read the value given, the
// number-to-text forms write "ProtocolType" or "StreamType" into the entry
// (nothing for 0 or a value outside their table).
int ParseProtocolTypeFromStringToEnum(const DuzADE::Json::Value& value);
void ParseProtocolTypeFromEnumToString(int type, DuzADE::Json::Value& entry);
int ParseStreamTypeFromStringToEnum(const DuzADE::Json::Value& value);
void ParseStreamTypeFromEnumToString(int type, DuzADE::Json::Value& entry);
