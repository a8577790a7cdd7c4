// The older traffic-list request's record copies for the bridge to the
// outside AV network library.
#include "RecordJson.h"
#include "rpc/PackedCopy.h"
#include "storage/ReqIntelliOperateList.h"

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARD* source,
                                                   tagNET_RECORDSET_ACCESS_CTL_CARD* destination)
{
    using C = tagNET_RECORDSET_ACCESS_CTL_CARD;
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return false;
    const C& from = *source;
    C& to = *destination;
    size_t end = sizeof(uint32_t);
    using packedcopy::member;
    using packedcopy::skip;
    member(from, to, end, &C::nRecNo);
    member(from, to, end, &C::stuCreateTime);
    member(from, to, end, &C::szCardNo);
    member(from, to, end, &C::szUserID);
    member(from, to, end, &C::emStatus);
    member(from, to, end, &C::emType);
    member(from, to, end, &C::szPsw);
    member(from, to, end, &C::nDoorNum);
    member(from, to, end, &C::sznDoors);
    member(from, to, end, &C::nTimeSectionNum);
    member(from, to, end, &C::sznTimeSectionNo);
    member(from, to, end, &C::nUserTime);
    member(from, to, end, &C::stuValidStartTime);
    member(from, to, end, &C::stuValidEndTime);
    member(from, to, end, &C::bIsValid);
    // The fingerprint block goes by its own copy when both records hold it.
    end += sizeof(C::stuFingerPrintInfo);
    if (from.dwSize >= end && to.dwSize >= end)
        ::InterfaceParamConvert(&from.stuFingerPrintInfo, &to.stuFingerPrintInfo);
    member(from, to, end, &C::bFirstEnter);
    member(from, to, end, &C::szCardName);
    member(from, to, end, &C::szVTOPosition);
    member(from, to, end, &C::bHandicap);
    member(from, to, end, &C::bEnableExtended);
    member(from, to, end, &C::stuFingerPrintInfoEx);
    skip(end, &C::nFaceDataNum);
    skip(end, &C::szFaceData);
    member(from, to, end, &C::szDynamicCheckCode);
    return true;
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_PWD* source,
                                                   tagNET_RECORDSET_ACCESS_CTL_PWD* destination)
{
    using P = tagNET_RECORDSET_ACCESS_CTL_PWD;
    return PackedCopy(source, destination, &P::nRecNo, &P::stuCreateTime, &P::szUserID, &P::szDoorOpenPwd,
                      &P::szAlarmPwd, &P::nDoorNum, &P::sznDoors);
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARDREC* source,
                                                   tagNET_RECORDSET_ACCESS_CTL_CARDREC* destination)
{
    using R = tagNET_RECORDSET_ACCESS_CTL_CARDREC;
    return PackedCopy(source, destination, &R::nRecNo, &R::szCardNo, &R::szPwd, &R::stuTime, &R::bStatus,
                      &R::emMethod, &R::nDoor, &R::szUserID, &R::nReserved, &R::szSnapURL, &R::szReaderID,
                      &R::emCardType, &R::nErrorCode);
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORDSET_HOLIDAY* source,
                                                   tagNET_RECORDSET_HOLIDAY* destination)
{
    using H = tagNET_RECORDSET_HOLIDAY;
    return PackedCopy(source, destination, &H::nRecNo, &H::nDoorNum, &H::sznDoors, &H::stuStartTime,
                      &H::stuEndTime, &H::bEnable, &H::szHolidayNo);
}

// The intercom and notice copies are the finder's own.
bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_CONTACT* source,
                                                   tagNET_RECORD_VIDEO_TALK_CONTACT* destination)
{
    return ::InterfaceParamConvert(source, destination);
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_LOG* source,
                                                   tagNET_RECORD_VIDEO_TALK_LOG* destination)
{
    return ::InterfaceParamConvert(source, destination);
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORD_REGISTER_USER_STATE* source,
                                                   tagNET_RECORD_REGISTER_USER_STATE* destination)
{
    return ::InterfaceParamConvert(source, destination);
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORD_ANNOUNCEMENT_INFO* source,
                                                   tagNET_RECORD_ANNOUNCEMENT_INFO* destination)
{
    return ::InterfaceParamConvert(source, destination);
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORD_ALARMRECORD_INFO* source,
                                                   tagNET_RECORD_ALARMRECORD_INFO* destination)
{
    return ::InterfaceParamConvert(source, destination);
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_RECORD_SENSOR_RECORD* source,
                                                   tagNET_RECORD_SENSOR_RECORD* destination)
{
    using S = tagNET_RECORD_SENSOR_RECORD;
    return PackedCopy(source, destination, &S::nRecNo, &S::stuTime, &S::nID, &S::byStatus, &S::byExceptionCode,
                      &S::bySwitchOn, &S::byReserved, &S::nPowerVoltage, &S::nPowerCurrent, &S::nPowerValue,
                      &S::dbActualValue, &S::szName, &S::emSenseMethod, &S::emUnit);
}
