#include "UpdaterRecords.h"

#include "storage/BurnSessionRequests.h"
#include "storage/RecordSetTypes.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace recordset {
namespace {

using Value = DuzADE::Json::Value;

template <class T, void (*Write)(Value&, const T&)>
void writeAs(Value& record, const void* from, int)
{
    Write(record, *static_cast<const T*>(from));
}

template <class T, bool (*Read)(const Value&, T&)>
bool readAs(const Value& record, void* to, int)
{
    return Read(record, *static_cast<T*>(to));
}

template <class T, int T::*Number>
int numberOf(const void* record)
{
    return static_cast<const T*>(record)->*Number;
}

template <class T, void (*Write)(Value&, const T&), bool (*Read)(const Value&, T&)>
constexpr UpdaterRecord recordOf()
{
    return {sizeof(T), &writeAs<T, Write>, &numberOf<T, &T::nRecNo>, &readAs<T, Read>};
}

void writeTrafficList(Value& record, const void* from, int type)
{
    CReqRecordUpdaterPacket::PacketNetTrafficListRecord(record, *static_cast<const tagNET_TRAFFIC_LIST_RECORD*>(from),
                                                        static_cast<_EM_NET_RECORD_TYPE>(type));
}

bool readTrafficList(const Value& record, void* to, int type)
{
    return CReqFindNextDBRecord::ParseTrafficListRecord(record, *static_cast<tagNET_TRAFFIC_LIST_RECORD*>(to),
                                                        static_cast<_EM_NET_RECORD_TYPE>(type));
}

// The flow reader's answer means nothing: a get of a flow record succeeds.
bool readTrafficFlow(const Value& record, void* to, int)
{
    CReqFindNextDBRecord::ParseTrafficFlowInfo(record, static_cast<tagNET_RECORD_TRAFFIC_FLOW_STATE*>(to));
    return true;
}

using P = CReqRecordUpdaterPacket;
using F = CReqFindNextDBRecord;

const UpdaterRecord kTrafficList{sizeof(tagNET_TRAFFIC_LIST_RECORD), &writeTrafficList,
                                 &numberOf<tagNET_TRAFFIC_LIST_RECORD, &tagNET_TRAFFIC_LIST_RECORD::nRecNo>,
                                 &readTrafficList};
// A burn case is numbered by its "num".
const UpdaterRecord kBurnCase{sizeof(tagNET_BURN_CASE_INFO), &writeAs<tagNET_BURN_CASE_INFO, &P::PacketNetBurnCaseInfo>,
                              &numberOf<tagNET_BURN_CASE_INFO, &tagNET_BURN_CASE_INFO::nNum>,
                              &readAs<tagNET_BURN_CASE_INFO, &CReqBurnSessionManagerNotifyCase::ParseCaseInfo>};
const UpdaterRecord kTrafficFlow{
    sizeof(tagNET_RECORD_TRAFFIC_FLOW_STATE),
    &writeAs<tagNET_RECORD_TRAFFIC_FLOW_STATE, &P::PacketNetRecordTrafficFlowState>,
    &numberOf<tagNET_RECORD_TRAFFIC_FLOW_STATE, &tagNET_RECORD_TRAFFIC_FLOW_STATE::nRecNo>, &readTrafficFlow};
const UpdaterRecord kCard =
    recordOf<tagNET_RECORDSET_ACCESS_CTL_CARD, &P::PacketNetRecordsetAccessCtlCard, &F::ParseAccessControlCardInfo>();
const UpdaterRecord kPassword =
    recordOf<tagNET_RECORDSET_ACCESS_CTL_PWD, &P::PacketNetRecordsetAccessCtlPwd, &F::ParseAccessControlPwdInfo>();
const UpdaterRecord kHoliday = recordOf<tagNET_RECORDSET_HOLIDAY, &P::PacketHoliday, &F::ParseAccessCtlHoliday>();
const UpdaterRecord kCardRecord = recordOf<tagNET_RECORDSET_ACCESS_CTL_CARDREC, &P::PacketNetRecordSetAccessCtlCardRec,
                                           &F::ParseAccessCtlCardRecInfo>();
const UpdaterRecord kResident =
    recordOf<tagNET_RECORD_RESIDENT_INFO, &P::PacketNetRecordResident, &F::ParResidentInfo>();
const UpdaterRecord kQrCode =
    recordOf<tagNET_RECORD_ACCESSQRCODE_INFO, &P::PacketNetRecordAccessQRCode, &F::ParAccessQRCodeInfo>();
const UpdaterRecord kEleTag = recordOf<tagNET_RECORD_ELECTRONICSTAG_INFO, &P::PacketEleTagInfo, &F::ParseEleTagInfo>();
const UpdaterRecord kTalkLog =
    recordOf<tagNET_RECORD_VIDEO_TALK_LOG, &P::PacketNetRecordVideoTalkLog, &F::ParseVideoTalkLogInfo>();
const UpdaterRecord kUserState = recordOf<tagNET_RECORD_REGISTER_USER_STATE, &P::PacketNetRecordRegisterUserState,
                                          &F::ParseRegisterUserStateInfo>();
const UpdaterRecord kContact =
    recordOf<tagNET_RECORD_VIDEO_TALK_CONTACT, &P::PacketNetRecordVideoTalkContact, &F::ParseVideoTalkContactInfo>();
const UpdaterRecord kCommodity =
    recordOf<tagNET_RECORD_COMMODITY_NOTICE, &P::PacketNetRecordCommodityNotice, &F::ParseCommodityNoticeInfo>();
const UpdaterRecord kHealthCare = recordOf<tagNET_RECORD_HEALTH_CARE_NOTICE, &P::PacketNetRecordHealthCareNotice,
                                           &F::ParseHealthCareNoticeInfo>();

} // namespace

const UpdaterRecord* UpdaterRecordOf(int type)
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
    case EM_RECORD_COMMODITY_NOTICE: return &kCommodity;
    case EM_RECORD_HEALTH_CARE_NOTICE: return &kHealthCare;
    case EM_RECORD_ACCESS_CONTROL_CARD_REC: return &kCardRecord;
    case EM_RECORD_RESIDENT: return &kResident;
    case EM_RECORD_ACCESS_QR_CODE: return &kQrCode;
    case EM_RECORD_TRAFFIC_ELE_TAG: return &kEleTag;
    default: return nullptr;
    }
}

} // namespace recordset
