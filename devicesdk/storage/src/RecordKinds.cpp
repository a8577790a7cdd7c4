#include "storage/RecordKinds.h"

#include "storage/BurnSessionRequests.h"
#include "storage/RecordSetTypes.h"
#include "storage/ReqFindNextDBRecord.h"

namespace recordset {
namespace {

template <class T, bool (*Read)(const DuzADE::Json::Value&, T&)>
bool readAs(const DuzADE::Json::Value& value, void* record, int)
{
    return Read(value, *static_cast<T*>(record));
}

template <class T>
bool copyAs(const void* from, void* to)
{
    return InterfaceParamConvert(static_cast<const T*>(from), static_cast<T*>(to));
}

template <class T, bool (*Read)(const DuzADE::Json::Value&, T&)>
constexpr RecordKind kindOf(bool keptAlways = false)
{
    return {sizeof(T), keptAlways, &readAs<T, Read>, &copyAs<T>};
}

bool readTrafficList(const DuzADE::Json::Value& value, void* record, int type)
{
    return CReqFindNextDBRecord::ParseTrafficListRecord(value, *static_cast<tagNET_TRAFFIC_LIST_RECORD*>(record),
                                                        static_cast<_EM_NET_RECORD_TYPE>(type));
}

bool readTrafficFlow(const DuzADE::Json::Value& value, void* record, int)
{
    return CReqFindNextDBRecord::ParseTrafficFlowInfo(value, static_cast<tagNET_RECORD_TRAFFIC_FLOW_STATE*>(record));
}

const RecordKind kTrafficList{sizeof(tagNET_TRAFFIC_LIST_RECORD), false, &readTrafficList,
                              &copyAs<tagNET_TRAFFIC_LIST_RECORD>};
const RecordKind kBurnCase = kindOf<tagNET_BURN_CASE_INFO, &CReqBurnSessionManagerNotifyCase::ParseCaseInfo>();
// A flow record is kept whatever its reader answers.
const RecordKind kTrafficFlow{sizeof(tagNET_RECORD_TRAFFIC_FLOW_STATE), true, &readTrafficFlow,
                              &copyAs<tagNET_RECORD_TRAFFIC_FLOW_STATE>};
const RecordKind kCard =
    kindOf<tagNET_RECORDSET_ACCESS_CTL_CARD, &CReqFindNextDBRecord::ParseAccessControlCardInfo>();
const RecordKind kPassword =
    kindOf<tagNET_RECORDSET_ACCESS_CTL_PWD, &CReqFindNextDBRecord::ParseAccessControlPwdInfo>();
const RecordKind kHoliday = kindOf<tagNET_RECORDSET_HOLIDAY, &CReqFindNextDBRecord::ParseAccessCtlHoliday>();
const RecordKind kCardRecord =
    kindOf<tagNET_RECORDSET_ACCESS_CTL_CARDREC, &CReqFindNextDBRecord::ParseAccessCtlCardRecInfo>();
const RecordKind kResident = kindOf<tagNET_RECORD_RESIDENT_INFO, &CReqFindNextDBRecord::ParResidentInfo>();
const RecordKind kTalkLog = kindOf<tagNET_RECORD_VIDEO_TALK_LOG, &CReqFindNextDBRecord::ParseVideoTalkLogInfo>();
const RecordKind kUserState =
    kindOf<tagNET_RECORD_REGISTER_USER_STATE, &CReqFindNextDBRecord::ParseRegisterUserStateInfo>();
const RecordKind kContact =
    kindOf<tagNET_RECORD_VIDEO_TALK_CONTACT, &CReqFindNextDBRecord::ParseVideoTalkContactInfo>();
const RecordKind kAnnouncement =
    kindOf<tagNET_RECORD_ANNOUNCEMENT_INFO, &CReqFindNextDBRecord::ParseAnnouncementInfo>();
const RecordKind kAlarmRecord = kindOf<tagNET_RECORD_ALARMRECORD_INFO, &CReqFindNextDBRecord::ParseAlarmrecordInfo>();
const RecordKind kCommodity =
    kindOf<tagNET_RECORD_COMMODITY_NOTICE, &CReqFindNextDBRecord::ParseCommodityNoticeInfo>();
const RecordKind kHealthCare =
    kindOf<tagNET_RECORD_HEALTH_CARE_NOTICE, &CReqFindNextDBRecord::ParseHealthCareNoticeInfo>();
const RecordKind kSensor = kindOf<tagNET_RECORD_SENSOR_RECORD, &CReqFindNextDBRecord::ParseSensorRecordInfo>();
const RecordKind kEleTag = kindOf<tagNET_RECORD_ELECTRONICSTAG_INFO, &CReqFindNextDBRecord::ParseEleTagInfo>();

} // namespace

const RecordKind* RecordKindOf(int type)
{
    switch (type) {
    case EM_RECORD_TRAFFIC_RED_LIST:
    case EM_RECORD_TRAFFIC_BLACK_LIST: return &kTrafficList;
    case EM_RECORD_BURN_CASE: return &kBurnCase;
    case EM_RECORD_ACCESS_CONTROL_CARD: return &kCard;
    case EM_RECORD_ACCESS_CONTROL_PASSWORD: return &kPassword;
    case EM_RECORD_HOLIDAY: return &kHoliday;
    case EM_RECORD_TRAFFIC_FLOW: return &kTrafficFlow;
    case EM_RECORD_VIDEO_TALK_LOG: return &kTalkLog;
    case EM_RECORD_REGISTER_USER_STATE: return &kUserState;
    case EM_RECORD_VIDEO_TALK_CONTACT: return &kContact;
    case EM_RECORD_ANNOUNCEMENT: return &kAnnouncement;
    case EM_RECORD_ALARM_RECORD: return &kAlarmRecord;
    case EM_RECORD_COMMODITY_NOTICE: return &kCommodity;
    case EM_RECORD_HEALTH_CARE_NOTICE: return &kHealthCare;
    case EM_RECORD_ACCESS_CONTROL_CARD_REC: return &kCardRecord;
    case EM_RECORD_RESIDENT: return &kResident;
    case EM_RECORD_SENSOR_RECORD: return &kSensor;
    case EM_RECORD_TRAFFIC_ELE_TAG: return &kEleTag;
    default: return nullptr;
    }
}

} // namespace recordset
