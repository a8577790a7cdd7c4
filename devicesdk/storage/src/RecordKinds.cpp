#include "storage/RecordKinds.h"

#include "RecordReaders.h"
#include "storage/BurnSessionRequests.h"
#include "storage/RecordSetTypes.h"
#include "storage/ReqFindNextDBRecord.h"

namespace recordset {
namespace {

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

bool readTrafficFlowAnswer(const DuzADE::Json::Value& value, void* record, int)
{
    return CReqFindNextDBRecord::ParseTrafficFlowInfo(value, static_cast<tagNET_RECORD_TRAFFIC_FLOW_STATE*>(record));
}

const RecordKind kTrafficListKind{sizeof(tagNET_TRAFFIC_LIST_RECORD), false, &readTrafficList,
                              &copyAs<tagNET_TRAFFIC_LIST_RECORD>};
const RecordKind kBurnCaseKind = kindOf<tagNET_BURN_CASE_INFO, &CReqBurnSessionManagerNotifyCase::ParseCaseInfo>();
// A flow record is kept whatever its reader answers.
const RecordKind kTrafficFlowKind{sizeof(tagNET_RECORD_TRAFFIC_FLOW_STATE), true, &readTrafficFlowAnswer,
                              &copyAs<tagNET_RECORD_TRAFFIC_FLOW_STATE>};
const RecordKind kCardKind =
    kindOf<tagNET_RECORDSET_ACCESS_CTL_CARD, &CReqFindNextDBRecord::ParseAccessControlCardInfo>();
const RecordKind kPasswordKind =
    kindOf<tagNET_RECORDSET_ACCESS_CTL_PWD, &CReqFindNextDBRecord::ParseAccessControlPwdInfo>();
const RecordKind kHolidayKind = kindOf<tagNET_RECORDSET_HOLIDAY, &CReqFindNextDBRecord::ParseAccessCtlHoliday>();
const RecordKind kCardRecordKind =
    kindOf<tagNET_RECORDSET_ACCESS_CTL_CARDREC, &CReqFindNextDBRecord::ParseAccessCtlCardRecInfo>();
const RecordKind kResidentKind = kindOf<tagNET_RECORD_RESIDENT_INFO, &CReqFindNextDBRecord::ParResidentInfo>();
const RecordKind kTalkLogKind = kindOf<tagNET_RECORD_VIDEO_TALK_LOG, &CReqFindNextDBRecord::ParseVideoTalkLogInfo>();
const RecordKind kUserStateKind =
    kindOf<tagNET_RECORD_REGISTER_USER_STATE, &CReqFindNextDBRecord::ParseRegisterUserStateInfo>();
const RecordKind kContactKind =
    kindOf<tagNET_RECORD_VIDEO_TALK_CONTACT, &CReqFindNextDBRecord::ParseVideoTalkContactInfo>();
const RecordKind kAnnouncementKind =
    kindOf<tagNET_RECORD_ANNOUNCEMENT_INFO, &CReqFindNextDBRecord::ParseAnnouncementInfo>();
const RecordKind kAlarmRecordKind = kindOf<tagNET_RECORD_ALARMRECORD_INFO, &CReqFindNextDBRecord::ParseAlarmrecordInfo>();
const RecordKind kCommodityKind =
    kindOf<tagNET_RECORD_COMMODITY_NOTICE, &CReqFindNextDBRecord::ParseCommodityNoticeInfo>();
const RecordKind kHealthCareKind =
    kindOf<tagNET_RECORD_HEALTH_CARE_NOTICE, &CReqFindNextDBRecord::ParseHealthCareNoticeInfo>();
const RecordKind kSensorKind = kindOf<tagNET_RECORD_SENSOR_RECORD, &CReqFindNextDBRecord::ParseSensorRecordInfo>();
const RecordKind kEleTagKind = kindOf<tagNET_RECORD_ELECTRONICSTAG_INFO, &CReqFindNextDBRecord::ParseEleTagInfo>();

} // namespace

const RecordKind* RecordKindOf(int type)
{
    switch (type) {
    case EM_RECORD_TRAFFIC_RED_LIST:
    case EM_RECORD_TRAFFIC_BLACK_LIST: return &kTrafficListKind;
    case EM_RECORD_BURN_CASE: return &kBurnCaseKind;
    case EM_RECORD_ACCESS_CONTROL_CARD: return &kCardKind;
    case EM_RECORD_ACCESS_CONTROL_PASSWORD: return &kPasswordKind;
    case EM_RECORD_HOLIDAY: return &kHolidayKind;
    case EM_RECORD_TRAFFIC_FLOW: return &kTrafficFlowKind;
    case EM_RECORD_VIDEO_TALK_LOG: return &kTalkLogKind;
    case EM_RECORD_REGISTER_USER_STATE: return &kUserStateKind;
    case EM_RECORD_VIDEO_TALK_CONTACT: return &kContactKind;
    case EM_RECORD_ANNOUNCEMENT: return &kAnnouncementKind;
    case EM_RECORD_ALARM_RECORD: return &kAlarmRecordKind;
    case EM_RECORD_COMMODITY_NOTICE: return &kCommodityKind;
    case EM_RECORD_HEALTH_CARE_NOTICE: return &kHealthCareKind;
    case EM_RECORD_ACCESS_CONTROL_CARD_REC: return &kCardRecordKind;
    case EM_RECORD_RESIDENT: return &kResidentKind;
    case EM_RECORD_SENSOR_RECORD: return &kSensorKind;
    case EM_RECORD_TRAFFIC_ELE_TAG: return &kEleTagKind;
    default: return nullptr;
    }
}

} // namespace recordset
