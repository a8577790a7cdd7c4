#include "UpdaterRecords.h"

#include "RecordReaders.h"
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

// The flow reader's answer means nothing: a get of a flow record succeeds.
bool readTrafficFlowAlwaysTrue(const Value& record, void* to, int)
{
    CReqFindNextDBRecord::ParseTrafficFlowInfo(record, static_cast<tagNET_RECORD_TRAFFIC_FLOW_STATE*>(to));
    return true;
}

using P = CReqRecordUpdaterPacket;
using F = CReqFindNextDBRecord;

const UpdaterRecord kTrafficListUpdater{sizeof(tagNET_TRAFFIC_LIST_RECORD), &writeTrafficList,
                                 &numberOf<tagNET_TRAFFIC_LIST_RECORD, &tagNET_TRAFFIC_LIST_RECORD::nRecNo>,
                                 &readTrafficList};
// A burn case is numbered by its "num".
const UpdaterRecord kBurnCaseUpdater{sizeof(tagNET_BURN_CASE_INFO), &writeAs<tagNET_BURN_CASE_INFO, &P::PacketNetBurnCaseInfo>,
                              &numberOf<tagNET_BURN_CASE_INFO, &tagNET_BURN_CASE_INFO::nNum>,
                              &readAs<tagNET_BURN_CASE_INFO, &CReqBurnSessionManagerNotifyCase::ParseCaseInfo>};
const UpdaterRecord kTrafficFlowUpdater{
    sizeof(tagNET_RECORD_TRAFFIC_FLOW_STATE),
    &writeAs<tagNET_RECORD_TRAFFIC_FLOW_STATE, &P::PacketNetRecordTrafficFlowState>,
    &numberOf<tagNET_RECORD_TRAFFIC_FLOW_STATE, &tagNET_RECORD_TRAFFIC_FLOW_STATE::nRecNo>, &readTrafficFlowAlwaysTrue};
const UpdaterRecord kCardUpdater =
    recordOf<tagNET_RECORDSET_ACCESS_CTL_CARD, &P::PacketNetRecordsetAccessCtlCard, &F::ParseAccessControlCardInfo>();
const UpdaterRecord kPasswordUpdater =
    recordOf<tagNET_RECORDSET_ACCESS_CTL_PWD, &P::PacketNetRecordsetAccessCtlPwd, &F::ParseAccessControlPwdInfo>();
const UpdaterRecord kHolidayUpdater = recordOf<tagNET_RECORDSET_HOLIDAY, &P::PacketHoliday, &F::ParseAccessCtlHoliday>();
const UpdaterRecord kCardRecordUpdater = recordOf<tagNET_RECORDSET_ACCESS_CTL_CARDREC, &P::PacketNetRecordSetAccessCtlCardRec,
                                           &F::ParseAccessCtlCardRecInfo>();
const UpdaterRecord kResidentUpdater =
    recordOf<tagNET_RECORD_RESIDENT_INFO, &P::PacketNetRecordResident, &F::ParResidentInfo>();
const UpdaterRecord kQrCodeUpdater =
    recordOf<tagNET_RECORD_ACCESSQRCODE_INFO, &P::PacketNetRecordAccessQRCode, &F::ParAccessQRCodeInfo>();
const UpdaterRecord kEleTagUpdater = recordOf<tagNET_RECORD_ELECTRONICSTAG_INFO, &P::PacketEleTagInfo, &F::ParseEleTagInfo>();
const UpdaterRecord kTalkLogUpdater =
    recordOf<tagNET_RECORD_VIDEO_TALK_LOG, &P::PacketNetRecordVideoTalkLog, &F::ParseVideoTalkLogInfo>();
const UpdaterRecord kUserStateUpdater = recordOf<tagNET_RECORD_REGISTER_USER_STATE, &P::PacketNetRecordRegisterUserState,
                                          &F::ParseRegisterUserStateInfo>();
const UpdaterRecord kContactUpdater =
    recordOf<tagNET_RECORD_VIDEO_TALK_CONTACT, &P::PacketNetRecordVideoTalkContact, &F::ParseVideoTalkContactInfo>();
const UpdaterRecord kCommodityUpdater =
    recordOf<tagNET_RECORD_COMMODITY_NOTICE, &P::PacketNetRecordCommodityNotice, &F::ParseCommodityNoticeInfo>();
const UpdaterRecord kHealthCareUpdater = recordOf<tagNET_RECORD_HEALTH_CARE_NOTICE, &P::PacketNetRecordHealthCareNotice,
                                           &F::ParseHealthCareNoticeInfo>();

} // namespace

const UpdaterRecord* UpdaterRecordOf(int type)
{
    switch (type) {
    case EM_RECORD_TRAFFIC_RED_LIST:
    case EM_RECORD_TRAFFIC_BLACK_LIST: return &kTrafficListUpdater;
    case EM_RECORD_BURN_CASE: return &kBurnCaseUpdater;
    case EM_RECORD_ACCESS_CONTROL_CARD: return &kCardUpdater;
    case EM_RECORD_ACCESS_CONTROL_PASSWORD: return &kPasswordUpdater;
    case EM_RECORD_HOLIDAY: return &kHolidayUpdater;
    case EM_RECORD_TRAFFIC_FLOW: return &kTrafficFlowUpdater;
    case EM_RECORD_VIDEO_TALK_LOG: return &kTalkLogUpdater;
    case EM_RECORD_REGISTER_USER_STATE: return &kUserStateUpdater;
    case EM_RECORD_VIDEO_TALK_CONTACT: return &kContactUpdater;
    case EM_RECORD_COMMODITY_NOTICE: return &kCommodityUpdater;
    case EM_RECORD_HEALTH_CARE_NOTICE: return &kHealthCareUpdater;
    case EM_RECORD_ACCESS_CONTROL_CARD_REC: return &kCardRecordUpdater;
    case EM_RECORD_RESIDENT: return &kResidentUpdater;
    case EM_RECORD_ACCESS_QR_CODE: return &kQrCodeUpdater;
    case EM_RECORD_TRAFFIC_ELE_TAG: return &kEleTagUpdater;
    default: return nullptr;
    }
}

} // namespace recordset
