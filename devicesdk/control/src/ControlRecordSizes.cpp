#include "ControlRecordSizes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/DeviceControlSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TalkSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoInConfigSdk.h"

namespace {

using ctlrecords::ControlRecord;

constexpr unsigned kInvalidParam = CLIENT_ERR_INVALID_PARAM;
constexpr unsigned kBadSize = CLIENT_ERR_BAD_SIZE;

template <class Record>
constexpr ControlRecord whole(int type, unsigned sizeFault = kInvalidParam)
{
    return {type, sizeof(Record), sizeof(Record), sizeFault, 0, 0};
}

#define THROUGH(type, Record, member) \
    ControlRecord{type, offsetof(Record, member) + sizeof(Record::member), sizeof(Record), kInvalidParam, 0, 0}

// A whole record ending in a list of versioned entries.
#define LISTED(type, Record, list, sizeFault)                                                                  \
    ControlRecord{type, sizeof(Record), sizeof(Record), sizeFault, offsetof(Record, list),                     \
                  sizeof(Record::list) / sizeof(Record::list[0])}

// The extended arming record reads its own size and those of its parts,
// which are checked where it is read.
constexpr ControlRecord kRecords[] = {
    THROUGH(QX_CTRL_ARM_DISARM_EX, tagCTRL_ARM_DISARM_PARAM_EX, stuOut.dwSize),
    whole<_ALARMCTRL_PARAM>(QX_CTRL_ALARM_OUT),
    THROUGH(QX_CTRL_IP_MODIFY, __QXCTRL_IPMODIFY_PARAM, szRemoteIP),
    whole<tagQXCTRL_CONNECT_WIFI_BYWPS>(QX_CTRL_CONNECT_WIFI_BY_WPS),
    THROUGH(QX_CTRL_FORMAT_PARTITION, QXCTRL_STORAGE_DEVICE, pszPartitionName),
    THROUGH(QX_CTRL_STORAGE_EJECT, QXCTRL_STORAGE_DEVICE, pszStorageName),
    THROUGH(QX_CTRL_STORAGE_LOAD, QXCTRL_STORAGE_DEVICE, pszStorageName),
    whole<tagNET_CTRL_BURNERDOOR>(QX_CTRL_BURNER_CLOSE),
    whole<tagNET_CTRL_BURNERDOOR>(QX_CTRL_BURNER_EJECT),
    whole<tagNET_CTRL_CLEAR_ALARM>(QX_CTRL_CLEAR_ALARM),
    whole<tagNET_CTRL_MONITORWALL_TVINFO>(QX_CTRL_MONITOR_WALL_TV_INFO),
    whole<QXCTRL_VIDEO_ANALYSE>(QX_CTRL_VIDEO_ANALYSE_START),
    whole<QXCTRL_VIDEO_ANALYSE>(QX_CTRL_VIDEO_ANALYSE_STOP),
    whole<tagNET_CTRL_MULTIPLAYBACK_CHANNALES>(QX_CTRL_MULTI_PLAYBACK_CHANNELS),
    whole<tagNET_CTRL_SEQPOWER_PARAM>(QX_CTRL_SEQUENCE_POWER_OPEN),
    whole<tagNET_CTRL_SEQPOWER_PARAM>(QX_CTRL_SEQUENCE_POWER_CLOSE),
    whole<tagNET_CTRL_SEQPOWER_PARAM>(QX_CTRL_SEQUENCE_POWER_OPEN_ALL),
    whole<tagNET_CTRL_SEQPOWER_PARAM>(QX_CTRL_SEQUENCE_POWER_CLOSE_ALL),
    whole<tagNET_CTRL_PROJECTOR_PARAM>(QX_CTRL_PROJECTOR_RISE),
    whole<tagNET_CTRL_PROJECTOR_PARAM>(QX_CTRL_PROJECTOR_FALL),
    whole<tagNET_CTRL_PROJECTOR_PARAM>(QX_CTRL_PROJECTOR_STOP),
    whole<tagNET_CTRL_INFRARED_KEY_PARAM>(QX_CTRL_INFRARED_KEY),
    whole<tagNET_CTRL_START_PLAYAUDIO>(QX_CTRL_START_PLAY_AUDIO),
    whole<tagNET_CTRL_ALARMBELL>(QX_CTRL_ALARM_BELL_START),
    whole<tagNET_CTRL_ALARMBELL>(QX_CTRL_ALARM_BELL_STOP),
    whole<tagNET_CTRL_ACCESS_OPEN>(QX_CTRL_ACCESS_OPEN),
    whole<tagNET_CTRL_SET_BYPASS>(QX_CTRL_SET_BYPASS),
    whole<tagNET_CTRL_RECORDSET_INSERT_PARAM>(QX_CTRL_RECORDSET_INSERT),
    whole<tagNET_CTRL_RECORDSET_PARAM>(QX_CTRL_RECORDSET_UPDATE),
    whole<tagNET_CTRL_RECORDSET_PARAM>(QX_CTRL_RECORDSET_REMOVE),
    whole<tagNET_CTRL_RECORDSET_PARAM>(QX_CTRL_RECORDSET_CLEAR),
    whole<tagNET_CTRL_ACCESS_CLOSE>(QX_CTRL_ACCESS_CLOSE),
    whole<tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE>(QX_CTRL_ALARM_SUBSYSTEM_ACTIVE),
    whole<tagNET_CTRL_FORBID_OPEN_STROBE>(QX_CTRL_FORBID_OPEN_STROBE),
    whole<tagNET_CTRL_OPEN_STROBE>(QX_CTRL_OPEN_STROBE),
    whole<tagNET_CTRL_OPEN_AIRCONDITION>(QX_CTRL_AIRCONDITION_OPEN),
    whole<tagNET_CTRL_OPEN_AIRCONDITION>(QX_CTRL_AIRCONDITION_CLOSE),
    whole<tagNET_CTRL_SET_TEMPERATURE>(QX_CTRL_AIRCONDITION_SET_TEMPERATURE),
    whole<tagNET_CTRL_ADJUST_TEMPERATURE>(QX_CTRL_AIRCONDITION_ADJUST_TEMPERATURE),
    whole<tagNET_CTRL_AIRCONDITION_SETMODE>(QX_CTRL_AIRCONDITION_SET_MODE),
    whole<tagNET_CTRL_AIRCONDITION_SETWINDMODE>(QX_CTRL_AIRCONDITION_SET_WIND_MODE),
    whole<tagNET_CTRL_RESTORE_DEFAULT>(QX_CTRL_RESTORE_DEFAULT),
    whole<tagNET_NOTIFY_EVENT_DATA>(QX_CTRL_NOTIFY_EVENT),
    LISTED(QX_CTRL_START_PLAY_AUDIO_EX, tagNET_CTRL_START_PLAYAUDIOEX, stuInfo, kBadSize),
    whole<tagNET_CTRL_CLOSE_STROBE>(QX_CTRL_CLOSE_STROBE, kBadSize),
    whole<tagNET_CTRL_SET_ORDER_STATE>(QX_CTRL_SET_ORDER_STATE, kBadSize),
    whole<tagNET_CTRL_RECORDSET_INSERT_PARAM>(QX_CTRL_RECORDSET_INSERT_EX),
    whole<tagNET_CTRL_RECORDSET_PARAM>(QX_CTRL_RECORDSET_UPDATE_EX),
    whole<tagNET_CTRL_CAPTURE_FINGER_PRINT>(QX_CTRL_CAPTURE_FINGER_PRINT, kBadSize),
    whole<tagNET_CTRL_ECK_LED_SET_PARAM>(QX_CTRL_ECK_LED_SET, kBadSize),
    LISTED(QX_CTRL_ECK_IC_CARD_IMPORT, tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM, stuCards, kBadSize),
    whole<tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM>(QX_CTRL_ECK_SYNC_IC_CARD, kBadSize),
    whole<tagNET_CTRL_LOWRATEWPAN_REMOVE>(QX_CTRL_LOWRATEWPAN_REMOVE, kBadSize),
    whole<tagNET_CTRL_LOWRATEWPAN_ADD>(QX_CTRL_LOWRATEWPAN_MODIFY, kBadSize),
    whole<tagNET_CTRL_ECK_SET_PARK_INFO_PARAM>(QX_CTRL_ECK_SET_PARK_INFO, kBadSize),
    whole<tagNET_CTRL_VTP_DISCONNECT>(QX_CTRL_VTP_DISCONNECT, kBadSize),
    LISTED(QX_CTRL_SPEAK_UPDATE_FILES, tagNET_CTRL_UPDATE_FILES, stuFiles, kBadSize),
    whole<tagNET_CTRL_MATRIX_SAVE_SWITCH>(QX_CTRL_MATRIX_SAVE_SWITCH, kBadSize),
    whole<tagNET_CTRL_MATRIX_RESTORE_SWITCH>(QX_CTRL_MATRIX_RESTORE_SWITCH, kBadSize),
    whole<tagNET_CTRL_VTP_DIVERTACK>(QX_CTRL_VTP_DIVERT_ACK, kBadSize),
    whole<tagNET_CTRL_RAINBRUSH_MOVEONCE>(QX_CTRL_RAINBRUSH_MOVE_ONCE),
    THROUGH(QX_CTRL_RAINBRUSH_MOVE_CONTINUOUSLY, tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY, nChannel),
    whole<tagNET_CTRL_RAINBRUSH_STOPMOVE>(QX_CTRL_RAINBRUSH_STOP_MOVE),
    whole<tagNET_CTRL_ALARM_ACK>(QX_CTRL_ALARM_ACK),
    whole<tagNET_CTRL_RECORDSET_PARAM>(QX_CTRL_RECORDSET_IMPORT),
    whole<tagNET_CTRL_DELIVERY_FILE>(QX_CTRL_DELIVERY_FILE),
    whole<tagNET_CTRL_FORCE_BREAKING>(QX_CTRL_FORCE_BREAKING),
    whole<tagNET_CTRL_RESTORE_EXCEPT>(QX_CTRL_RESTORE_EXCEPT),
    whole<tagNET_CTRL_SET_PARK_INFO>(QX_CTRL_SET_PARK_INFO, kBadSize),
    whole<tagNET_CTRL_LOWRATEWPAN_ADD>(QX_CTRL_LOWRATEWPAN_ADD, kBadSize),
    whole<tagNET_CTRL_LOWRATEWPAN_REMOVEALL>(QX_CTRL_LOWRATEWPAN_REMOVE_ALL, kBadSize),
    whole<tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE>(QX_CTRL_LOWRATEWPAN_WORK_MODE, kBadSize),
};

#undef THROUGH
#undef LISTED

} // namespace

namespace ctlrecords {

const ControlRecord* Find(int type)
{
    for (const ControlRecord& record : kRecords)
        if (record.type == type) return &record;
    return nullptr;
}

size_t Readable(const ControlRecord& record, const void* given, uint32_t declared)
{
    size_t reach = record.size;
    if (record.listAt != 0 && declared >= record.listAt + sizeof(uint32_t)) {
        uint32_t stride = 0;
        memcpy(&stride, static_cast<const char*>(given) + record.listAt, sizeof stride);
        reach = std::max<uint64_t>(reach, record.listAt + uint64_t{stride} * record.listEntries);
    }
    return std::min<uint64_t>(reach, declared);
}

} // namespace ctlrecords
