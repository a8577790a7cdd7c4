// One record of an access-control record set between the SDK's form and the
// library's, in either direction. Each kind is a table of the fields the
// two forms share; neither side's dwSize, nor an embedded block's, is
// touched. The callers zero the target first, so bounded texts stay
// terminated.
#include <cstring>
#include <iterator>

#include "avbridge/AVDuzADEMgr.h"
#include "avbridge/AVRecordSetTypes.h"
#include "AVRecordKinds.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"

namespace {

enum class Kind {
    Whole, // copied byte for byte
    Text,  // at most width - 1 characters
    Time,  // NET_TIME on the SDK's side, tagAV_Time on the library's
};

struct TransField {
    size_t sdk;
    size_t lib;
    size_t width;
    Kind kind;
};

// A field whose two sides do not fit each other fails to compile.
constexpr TransField field(size_t sdk, size_t lib, size_t sdkWidth, size_t libWidth, Kind kind)
{
    return (kind == Kind::Time ? sdkWidth == sizeof(NET_TIME) && libWidth == sizeof(AV_DUZADE::tagAV_Time)
                               : sdkWidth == libWidth)
               ? TransField{sdk, lib, sdkWidth, kind}
               : throw "the two sides of a record field differ";
}

#define F(kind, sdkMember, libMember)                                                                     \
    field(offsetof(S, sdkMember), offsetof(L, libMember), sizeof(S::sdkMember), sizeof(L::libMember), \
          Kind::kind)

template <size_t N>
int transRecord(void* sdkRecord, void* libRecord, const TransField (&fields)[N], int bToLibrary)
{
    if (!sdkRecord || !libRecord) return 0;
    char* sdk = static_cast<char*>(sdkRecord);
    char* lib = static_cast<char*>(libRecord);
    for (const TransField& f : fields) {
        char* to = bToLibrary ? lib + f.lib : sdk + f.sdk;
        const char* from = bToLibrary ? sdk + f.sdk : lib + f.lib;
        switch (f.kind) {
        case Kind::Whole:
            memcpy(to, from, f.width);
            break;
        case Kind::Text: {
            const size_t length = strnlen(from, f.width - 1);
            memcpy(to, from, length);
            to[length] = '\0';
            break;
        }
        case Kind::Time:
            if (bToLibrary) {
                NET_TIME time;
                memcpy(&time, from, sizeof(time));
                const AV_DUZADE::tagAV_Time converted = CAVDuzADEMgr::ConvertNetTimeToAVTime(&time);
                memcpy(to, &converted, sizeof(converted));
            } else {
                AV_DUZADE::tagAV_Time time;
                memcpy(&time, from, sizeof(time));
                const NET_TIME converted = CAVDuzADEMgr::ConvertAVTimeToNetTime(time);
                memcpy(to, &converted, sizeof(converted));
            }
            break;
        }
    }
    return 1;
}

namespace card {
using S = tagNET_RECORDSET_ACCESS_CTL_CARD;
using L = AV_DUZADE::tagAV_RecordSet_AccessCtlCard;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),
    F(Time, stuCreateTime, stuCreateTime),
    F(Whole, szCardNo, szCardNo),
    F(Whole, szUserID, szUserID),
    F(Whole, emStatus, emStatus),
    F(Whole, emType, emType),
    F(Whole, szPsw, szPsw),
    F(Whole, nDoorNum, nDoorNum),
    F(Whole, sznDoors, sznDoors),
    F(Whole, nTimeSectionNum, nTimeSectionNum),
    F(Whole, sznTimeSectionNo, sznTimeSectionNo),
    F(Whole, nUserTime, nUserTime),
    F(Time, stuValidStartTime, stuValidStartTime),
    F(Time, stuValidEndTime, stuValidEndTime),
    F(Whole, bIsValid, bIsValid),
    F(Whole, stuFingerPrintInfo.nLength, stuFingerPrintInfo.nLength),
    F(Whole, stuFingerPrintInfo.pPacketData, stuFingerPrintInfo.pPacketData),
    F(Whole, bFirstEnter, bFirstEnter),
    F(Whole, szCardName, szCardName),
    F(Whole, szVTOPosition, szVTOPosition),
    F(Whole, bHandicap, bHandicap),
    F(Whole, bEnableExtended, bEnableExtended),
    F(Whole, stuFingerPrintInfoEx.nLength, stuFingerPrintInfoEx.nLength),
    F(Whole, stuFingerPrintInfoEx.nCount, stuFingerPrintInfoEx.nCount),
    F(Whole, stuFingerPrintInfoEx.pPacketData, stuFingerPrintInfoEx.pPacketData),
    F(Whole, stuFingerPrintInfoEx.nPacketLen, stuFingerPrintInfoEx.nPacketLen),
    F(Whole, szDynamicCheckCode, szDynamicCheckCode),
};
} // namespace card

namespace password {
using S = tagNET_RECORDSET_ACCESS_CTL_PWD;
using L = AV_DUZADE::tagAV_RecordSet_AccessCtlPsw;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),           F(Time, stuCreateTime, stuCreateTime), F(Whole, szUserID, szUserID),
    F(Whole, szDoorOpenPwd, szDoorOpenPwd), F(Whole, szAlarmPwd, szAlarmPwd),  F(Whole, nDoorNum, nDoorNum),
    F(Whole, sznDoors, sznDoors),
};
} // namespace password

namespace cardrec {
using S = tagNET_RECORDSET_ACCESS_CTL_CARDREC;
using L = AV_DUZADE::tagAV_RecordSet_AccessCtlCardRec;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),       F(Whole, szCardNo, szCardNo),     F(Whole, szPwd, szPwd),
    F(Time, stuTime, stuTime),      F(Whole, bStatus, bStatus),       F(Whole, emMethod, emMethod),
    F(Whole, nDoor, nDoor),         F(Whole, szUserID, szUserID),     F(Whole, szSnapURL, szURL),
    F(Text, szReaderID, szReaderID), F(Whole, emCardType, emCardType), F(Whole, nErrorCode, nErrorCode),
};
} // namespace cardrec

namespace holiday {
using S = tagNET_RECORDSET_HOLIDAY;
using L = AV_DUZADE::tagAV_RecordSet_Holiday;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),          F(Whole, nDoorNum, nDoorNum),   F(Whole, sznDoors, sznDoors),
    F(Time, stuStartTime, stuStartTime), F(Time, stuEndTime, stuEndTime), F(Whole, bEnable, bEnable),
    F(Text, szHolidayNo, szHolidayNo),
};
} // namespace holiday

namespace contact {
using S = tagNET_RECORD_VIDEO_TALK_CONTACT;
using L = AV_DUZADE::tagAV_RecordSet_VideoTalkContact;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),
    F(Time, stuCreateTime, stuCreateTime),
    F(Text, szFirstName, szFirstName),
    F(Text, szFamilyName, szFamilyName),
    F(Text, szVTShortNumber, szVTShortNumber),
    F(Text, szVTMiddleNumber, szVTMiddleNumber),
    F(Text, szVTLongNumber, szVTLongNumber),
    F(Text, szVTNetAddress, szVTNetAddress),
    F(Text, szVTOPosition, szVTOPosition),
    F(Whole, emVTSlaveBindMode, emVTSlaveBindMode),
    F(Text, szAuxText1, szAuxText1),
    F(Text, szAuxText2, szAuxText2),
    F(Text, szVTSlaveAddress, szVTSlaveAddress),
    F(Text, szNickname, szNickname),
    F(Text, szNotes, szNotes),
    F(Whole, emType, emType),
    F(Whole, emRegisterType, emRegisterType),
    F(Text, szVTHPassword, szVTHPassword),
    F(Text, szVTOBuilding, szVTOBuilding),
    F(Text, szVTOUnit, szVTOUnit),
    F(Text, szGroupNumber, szGroupNumber),
    F(Whole, nVTSlaveId, nVTSlaveId),
    F(Whole, nVTSlavePort, nVTSlavePort),
};
} // namespace contact

namespace talklog {
using S = tagNET_RECORD_VIDEO_TALK_LOG;
using L = AV_DUZADE::tagAV_RecordSet_VideoTalkLog;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),           F(Time, stuCreateTime, stuCreateTime), F(Whole, emCallType, emCallType),
    F(Whole, emEndState, emEndState),   F(Text, szPeerNumber, szPeerNumber),   F(Whole, emPeerType, emPeerType),
    F(Text, szLocalNumber, szLocalNumber), F(Whole, nTalkTime, nTalkTime),     F(Whole, nMessageTime, nMessageTime),
    F(Text, szPicturePath, szPicturePath),
};
} // namespace talklog

namespace userstate {
using S = tagNET_RECORD_REGISTER_USER_STATE;
using L = AV_DUZADE::tagAV_RecordSet_RegisterUserState;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),
    F(Time, stuCreateTime, stuCreateTime),
    F(Text, szUserID, szUserID),
    F(Whole, bOnline, bOnline),
    F(Text, szAddress, szAddress),
    F(Whole, nPort, nPort),
    F(Whole, emVideoTalkState, emVideoTalkState),
    F(Time, stuOnlineTime, stuOnlineTime),
    F(Time, stuOfflineTime, stuOfflineTime),
    F(Whole, emDevType, emDevType),
    F(Whole, emSupportLock, bSupportLock),
    F(Whole, emMonitorState, emMonitorState),
};
} // namespace userstate

namespace announcement {
using S = tagNET_RECORD_ANNOUNCEMENT_INFO;
using L = AV_DUZADE::tagAV_RecordSet_Announcement_Info;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),           F(Time, stuCreateTime, stuCreateTime), F(Time, stuIssueTime, stuIssueTime),
    F(Text, szTitle, szTitle),          F(Text, szContent, szContent),         F(Text, szUser, szUser),
    F(Time, stuExpirTime, stuExpireTime), F(Whole, emState, emState),          F(Whole, emReadFlag, nReadFlag),
};
} // namespace announcement

namespace alarmrecord {
using S = tagNET_RECORD_ALARMRECORD_INFO;
using L = AV_DUZADE::taAV_RecordSet_Alarmrecord_Info;
constexpr TransField kFields[] = {
    F(Whole, nRecNo, nRecNo),         F(Time, stuCreateTime, stuCreateTime), F(Whole, nChannel, nChannel),
    F(Whole, emSenseMethod, emSenseMethod), F(Text, szRoomNumber, szRoomNumber), F(Whole, emReadFlag, nReadFlag),
};
} // namespace alarmrecord

#undef F

} // namespace

int CAVDuzADEMgr::TransAccessCard(tagNET_RECORDSET_ACCESS_CTL_CARD* sdk,
                                  AV_DUZADE::tagAV_RecordSet_AccessCtlCard* lib, int bToLibrary)
{
    return transRecord(sdk, lib, card::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransAccessPsw(tagNET_RECORDSET_ACCESS_CTL_PWD* sdk, AV_DUZADE::tagAV_RecordSet_AccessCtlPsw* lib,
                                 int bToLibrary)
{
    return transRecord(sdk, lib, password::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransAccessCardRec(tagNET_RECORDSET_ACCESS_CTL_CARDREC* sdk,
                                     AV_DUZADE::tagAV_RecordSet_AccessCtlCardRec* lib, int bToLibrary)
{
    return transRecord(sdk, lib, cardrec::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransHoliday(tagNET_RECORDSET_HOLIDAY* sdk, AV_DUZADE::tagAV_RecordSet_Holiday* lib, int bToLibrary)
{
    return transRecord(sdk, lib, holiday::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransVideoTalkContact(tagNET_RECORD_VIDEO_TALK_CONTACT* sdk,
                                        AV_DUZADE::tagAV_RecordSet_VideoTalkContact* lib, int bToLibrary)
{
    return transRecord(sdk, lib, contact::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransVideoTalkLog(tagNET_RECORD_VIDEO_TALK_LOG* sdk, AV_DUZADE::tagAV_RecordSet_VideoTalkLog* lib,
                                    int bToLibrary)
{
    return transRecord(sdk, lib, talklog::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransRegisterUserState(tagNET_RECORD_REGISTER_USER_STATE* sdk,
                                         AV_DUZADE::tagAV_RecordSet_RegisterUserState* lib, int bToLibrary)
{
    return transRecord(sdk, lib, userstate::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransAnnouncement(tagNET_RECORD_ANNOUNCEMENT_INFO* sdk,
                                    AV_DUZADE::tagAV_RecordSet_Announcement_Info* lib, int bToLibrary)
{
    return transRecord(sdk, lib, announcement::kFields, bToLibrary);
}

int CAVDuzADEMgr::TransAlarmrecord(tagNET_RECORD_ALARMRECORD_INFO* sdk,
                                   AV_DUZADE::taAV_RecordSet_Alarmrecord_Info* lib, int bToLibrary)
{
    return transRecord(sdk, lib, alarmrecord::kFields, bToLibrary);
}

namespace {

void setSize(void* at, uint32_t size) { memcpy(at, &size, sizeof(size)); }

template <size_t N>
void presetTimes(void* record, const TransField (&fields)[N], bool library)
{
    if (!library) return; // a NET_TIME has no dwSize
    for (const TransField& f : fields)
        if (f.kind == Kind::Time) setSize(static_cast<char*>(record) + f.lib, sizeof(AV_DUZADE::tagAV_Time));
}

// The kind of an SDK record S and a library record L, converted by Trans.
template <class S, class L, int (*Trans)(S*, L*, int), size_t N, const TransField (&Fields)[N]>
struct KindOf {
    static void presetLibrary(void* record)
    {
        setSize(record, sizeof(L));
        presetTimes(record, Fields, true);
    }
    static void presetSdk(void* record) { setSize(record, sizeof(S)); }
    static int toSdk(void* sdk, void* lib) { return Trans(static_cast<S*>(sdk), static_cast<L*>(lib), 0); }
    static int toLibrary(void* sdk, void* lib) { return Trans(static_cast<S*>(sdk), static_cast<L*>(lib), 1); }
};

// The card's fingerprint block carries its own dwSize on both sides.
const uint32_t kFingerPrintSize = 24;
void presetCardLibrary(void* record)
{
    KindOf<card::S, card::L, CAVDuzADEMgr::TransAccessCard, std::size(card::kFields), card::kFields>::presetLibrary(
        record);
    setSize(static_cast<char*>(record) + offsetof(card::L, stuFingerPrintInfo), kFingerPrintSize);
}
void presetCardSdk(void* record)
{
    setSize(record, sizeof(card::S));
    setSize(static_cast<char*>(record) + offsetof(card::S, stuFingerPrintInfo), kFingerPrintSize);
}

#define KIND(type, ns, trans)                                                                              \
    AVRecordKind                                                                                           \
    {                                                                                                      \
        AV_DUZADE::type, sizeof(ns::L), sizeof(ns::S),                                                     \
            KindOf<ns::S, ns::L, CAVDuzADEMgr::trans, std::size(ns::kFields), ns::kFields>::presetLibrary, \
            KindOf<ns::S, ns::L, CAVDuzADEMgr::trans, std::size(ns::kFields), ns::kFields>::presetSdk,     \
            KindOf<ns::S, ns::L, CAVDuzADEMgr::trans, std::size(ns::kFields), ns::kFields>::toSdk,         \
            KindOf<ns::S, ns::L, CAVDuzADEMgr::trans, std::size(ns::kFields), ns::kFields>::toLibrary      \
    }

const AVRecordKind kKinds[] = {
    {AV_DUZADE::AV_RECORDSET_CARD, sizeof(card::L), sizeof(card::S), presetCardLibrary, presetCardSdk,
     KindOf<card::S, card::L, CAVDuzADEMgr::TransAccessCard, std::size(card::kFields), card::kFields>::toSdk,
     KindOf<card::S, card::L, CAVDuzADEMgr::TransAccessCard, std::size(card::kFields), card::kFields>::toLibrary},
    KIND(AV_RECORDSET_PASSWORD, password, TransAccessPsw),
    KIND(AV_RECORDSET_CARDREC, cardrec, TransAccessCardRec),
    KIND(AV_RECORDSET_HOLIDAY, holiday, TransHoliday),
    KIND(AV_RECORDSET_VIDEO_TALK_CONTACT, contact, TransVideoTalkContact),
    KIND(AV_RECORDSET_VIDEO_TALK_LOG, talklog, TransVideoTalkLog),
    KIND(AV_RECORDSET_REGISTER_USER_STATE, userstate, TransRegisterUserState),
    KIND(AV_RECORDSET_ANNOUNCEMENT, announcement, TransAnnouncement),
    KIND(AV_RECORDSET_ALARMRECORD, alarmrecord, TransAlarmrecord),
};

#undef KIND

} // namespace

const AVRecordKind* FindAVRecordKind(int libType)
{
    for (const AVRecordKind& kind : kKinds)
        if (kind.libType == libType) return &kind;
    return nullptr;
}

void CopyCoveredRecord(const void* from, void* to)
{
    if (!from || !to) return;
    uint32_t fromSize, toSize;
    memcpy(&fromSize, from, sizeof(fromSize));
    memcpy(&toSize, to, sizeof(toSize));
    if (!fromSize || !toSize) return;
    const uint32_t covered = fromSize < toSize ? fromSize : toSize;
    if (covered <= sizeof(uint32_t)) return;
    memcpy(static_cast<char*>(to) + sizeof(uint32_t), static_cast<const char*>(from) + sizeof(uint32_t),
           covered - sizeof(uint32_t));
}
