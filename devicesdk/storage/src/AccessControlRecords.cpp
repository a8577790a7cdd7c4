// The access-control card and password records' readers, writers and the
// finder's copies. These records hold secrets: nothing here logs them.
#include <cstddef>
#include <cstring>

#include "RecordJson.h"
#include "rpc/JsonTime.h"
#include "rpc/PackedCopy.h"
#include "storage/AccessControlRecords.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using namespace recordjson;

} // namespace

bool CReqFindNextDBRecord::ParseAccessControlCardInfo(const DuzADE::Json::Value& v, tagNET_RECORDSET_ACCESS_CTL_CARD& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "CreateTime")) rec.stuCreateTime = secondsTime(v["CreateTime"]);
    readTextIfPresent(v, "CardName", rec.szCardName);
    readTextIfPresent(v, "CardNo", rec.szCardNo);
    readTextIfPresent(v, "UserID", rec.szUserID);
    if (Present(v, "CardStatus")) rec.emStatus = CheckedJson::IntOr(v["CardStatus"]);
    if (Present(v, "CardType")) rec.emType = CheckedJson::IntOr(v["CardType"]);
    if (Present(v, "FirstEnter")) rec.bFirstEnter = jsonread::truthy(v["FirstEnter"]) ? 1 : 0;
    readTextIfPresent(v, "Password", rec.szPsw);
    if (v["Doors"].isArray()) {
        readInts(v["Doors"], rec.nDoorNum, rec.sznDoors);
        readInts(v["Doors"], rec.nNewDoorNum, rec.nNewDoors);
    }
    if (v["TimeSections"].isArray()) {
        readInts(v["TimeSections"], rec.nTimeSectionNum, rec.sznTimeSectionNo);
        readInts(v["TimeSections"], rec.nNewTimeSectionNum, rec.nNewTimeSectionNo);
    }
    if (Present(v, "UseTime")) rec.nUserTime = CheckedJson::IntOr(v["UseTime"]);
    if (Present(v, "ValidDateStart")) JsonTime::parse<NET_TIME>(v["ValidDateStart"], rec.stuValidStartTime);
    if (Present(v, "ValidDateEnd")) JsonTime::parse<NET_TIME>(v["ValidDateEnd"], rec.stuValidEndTime);
    readTextIfPresent(v, "VTOPosition", rec.szVTOPosition);
    if (Present(v, "IsValid")) rec.bIsValid = jsonread::truthy(v["IsValid"]) ? 1 : 0;
    rec.bHandicap = jsonread::truthy(v["Handicap"]) ? 1 : 0;
    if (Present(v, "FaceData")) {
        const Value& faces = v["FaceData"];
        const unsigned int n = faces.isArray() ? faces.size() : 0;
        rec.nFaceDataNum = static_cast<int>(n < 20 ? n : 20);
        for (int i = 0; i < rec.nFaceDataNum; ++i) readText(faces[i], rec.szFaceData[i]);
    }
    if (CheckedJson::Has(v, "FingerprintPacket") && rec.bEnableExtended == 1) {
        rec.stuFingerPrintInfoEx.nCount = CheckedJson::IntOr(v["FingerprintPacket"]["Count"]);
        rec.stuFingerPrintInfoEx.nLength = CheckedJson::IntOr(v["FingerprintPacket"]["Length"]);
    }
    readTextIfPresent(v, "DynamicCheckCode", rec.szDynamicCheckCode);
    if (v["RepeatEnterRoute"].isArray()) readInts(v["RepeatEnterRoute"], rec.nRepeatEnterRouteNum, rec.arRepeatEnterRoute);
    if (Present(v, "RepeatEnterRouteTimeout"))
        rec.nRepeatEnterRouteTimeout = CheckedJson::IntOr(v["RepeatEnterRouteTimeout"]);
    return true;
}

bool CReqFindNextDBRecord::ParseAccessControlPwdInfo(const DuzADE::Json::Value& v, tagNET_RECORDSET_ACCESS_CTL_PWD& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "CreateTime")) rec.stuCreateTime = secondsTime(v["CreateTime"]);
    readTextIfPresent(v, "UserID", rec.szUserID);
    readTextIfPresent(v, "OpenDoorPassword", rec.szDoorOpenPwd);
    readTextIfPresent(v, "AlarmPassword", rec.szAlarmPwd);
    if (v["Doors"].isArray()) readInts(v["Doors"], rec.nDoorNum, rec.sznDoors);
    readTextIfPresent(v, "VTOPosition", rec.szVTOPosition);
    if (v["TimeSections"].isArray()) readInts(v["TimeSections"], rec.nTimeSectionNum, rec.sznTimeSectionNo);
    return true;
}

void CReqRecordUpdaterPacket::PacketNetRecordsetAccessCtlCard(DuzADE::Json::Value& v,
                                                              const tagNET_RECORDSET_ACCESS_CTL_CARD& rec)
{
    v["CreateTime"] = secondsOf(rec.stuCreateTime);
    writeText(v["CardName"], rec.szCardName);
    writeText(v["CardNo"], rec.szCardNo);
    writeText(v["UserID"], rec.szUserID);
    v["CardStatus"] = rec.emStatus;
    v["CardType"] = rec.emType;
    v["FirstEnter"] = rec.bFirstEnter != 0;
    writeText(v["Password"], rec.szPsw);
    if (rec.bUseNewDoorLists != 0) {
        writeInts(v["Doors"], rec.nNewDoorNum, rec.nNewDoors);
        writeInts(v["TimeSections"], rec.nNewTimeSectionNum, rec.nNewTimeSectionNo);
    } else {
        writeInts(v["Doors"], rec.nDoorNum, rec.sznDoors);
        writeInts(v["TimeSections"], rec.nTimeSectionNum, rec.sznTimeSectionNo);
    }
    v["UseTime"] = rec.nUserTime;
    JsonTime::pack<NET_TIME>(v["ValidDateStart"], rec.stuValidStartTime);
    JsonTime::pack<NET_TIME>(v["ValidDateEnd"], rec.stuValidEndTime);
    writeText(v["VTOPosition"], rec.szVTOPosition);
    if (rec.nFaceDataNum != 0) {
        const unsigned int count = static_cast<unsigned int>(rec.nFaceDataNum) < 20 ? rec.nFaceDataNum : 20;
        for (unsigned int i = 0; i < count; ++i) writeText(v["FaceData"][i], rec.szFaceData[i]);
    }
    v["IsValid"] = rec.bIsValid != 0;
    v["Handicap"] = rec.bHandicap != 0;
    if (rec.bEnableExtended != 0) {
        v["FingerprintPacket"]["Length"] = rec.stuFingerPrintInfoEx.nLength;
        v["FingerprintPacket"]["Count"] = rec.stuFingerPrintInfoEx.nCount;
    }
    writeText(v["DynamicCheckCode"], rec.szDynamicCheckCode);
    const unsigned int routes = static_cast<unsigned int>(rec.nRepeatEnterRouteNum);
    writeInts(v["RepeatEnterRoute"], routes, rec.arRepeatEnterRoute);
    v["RepeatEnterRouteTimeout"] = rec.nRepeatEnterRouteTimeout;
}

void CReqRecordUpdaterPacket::PacketNetRecordsetAccessCtlPwd(DuzADE::Json::Value& v,
                                                             const tagNET_RECORDSET_ACCESS_CTL_PWD& rec)
{
    v["CreateTime"] = secondsOf(rec.stuCreateTime);
    writeText(v["UserID"], rec.szUserID);
    writeText(v["OpenDoorPassword"], rec.szDoorOpenPwd);
    writeText(v["AlarmPassword"], rec.szAlarmPwd);
    writeInts(v["Doors"], rec.nDoorNum, rec.sznDoors);
    writeText(v["VTOPosition"], rec.szVTOPosition);
    writeInts(v["TimeSections"], rec.nTimeSectionNum, rec.sznTimeSectionNo);
}

bool InterfaceParamConvert(const tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET* source,
                           tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET* destination)
{
    using P = tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET;
    return PackedCopy(source, destination, &P::nLength, &P::pPacketData, &P::nPacketLen);
}

bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARD* source, tagNET_RECORDSET_ACCESS_CTL_CARD* destination)
{
    using C = tagNET_RECORDSET_ACCESS_CTL_CARD;
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return false;
    size_t end = sizeof(uint32_t);
    using packedcopy::member;
    using packedcopy::skip;
    member(*source, *destination, end, &C::nRecNo);
    member(*source, *destination, end, &C::stuCreateTime);
    member(*source, *destination, end, &C::szCardNo);
    member(*source, *destination, end, &C::szUserID);
    member(*source, *destination, end, &C::emStatus);
    member(*source, *destination, end, &C::emType);
    member(*source, *destination, end, &C::szPsw);
    member(*source, *destination, end, &C::nDoorNum);
    member(*source, *destination, end, &C::sznDoors);
    member(*source, *destination, end, &C::nTimeSectionNum);
    member(*source, *destination, end, &C::sznTimeSectionNo);
    member(*source, *destination, end, &C::nUserTime);
    member(*source, *destination, end, &C::stuValidStartTime);
    member(*source, *destination, end, &C::stuValidEndTime);
    member(*source, *destination, end, &C::bIsValid);
    skip(end, &C::stuFingerPrintInfo);
    member(*source, *destination, end, &C::bFirstEnter);
    member(*source, *destination, end, &C::szCardName);
    member(*source, *destination, end, &C::szVTOPosition);
    member(*source, *destination, end, &C::bHandicap);
    skip(end, &C::bEnableExtended);
    skip(end, &C::stuFingerPrintInfoEx);
    skip(end, &C::nFaceDataNum);
    skip(end, &C::szFaceData);
    member(*source, *destination, end, &C::szDynamicCheckCode);
    member(*source, *destination, end, &C::nRepeatEnterRouteNum);
    member(*source, *destination, end, &C::arRepeatEnterRoute);
    member(*source, *destination, end, &C::nRepeatEnterRouteTimeout);
    return true;
}

bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_PWD* source, tagNET_RECORDSET_ACCESS_CTL_PWD* destination)
{
    using P = tagNET_RECORDSET_ACCESS_CTL_PWD;
    return PackedCopy(source, destination, &P::nRecNo, &P::stuCreateTime, &P::szUserID, &P::szDoorOpenPwd,
                      &P::szAlarmPwd, &P::nDoorNum, &P::sznDoors, &P::szVTOPosition, &P::nTimeSectionNum,
                      &P::sznTimeSectionNo);
}
