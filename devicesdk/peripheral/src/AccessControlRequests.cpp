#include "peripheral/AccessControlRequests.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "rpc/JsonTime.h"

using DuzADE::Json::Value;
using pjson::bounded;

namespace {

const int kCardType = 4;
const int kShortList = 32;
const unsigned int kFaceTexts = 20;

const char* const kDoorStates[] = {"", "Open", "Close", "Break"};

template <size_t N>
void putInts(Value& value, const int (&numbers)[N], int count)
{
    for (int i = 0; i < bounded(count, static_cast<int>(N)); ++i) value[i] = numbers[i];
}

// Written as the caller's seconds of local time; before 1970 is 0.
long long createTime(const NET_TIME& time)
{
    const long seconds = GetUTCTimebyNetTimeNew(time);
    return seconds < 0 ? 0 : seconds;
}

void writeCard(Value& out, const tagNET_RECORDSET_ACCESS_CTL_CARD& card)
{
    out["CreateTime"] = static_cast<::Json::Int64>(createTime(card.stuCreateTime));
    pjson::putText(out["CardName"], card.szCardName);
    pjson::putText(out["CardNo"], card.szCardNo);
    pjson::putText(out["UserID"], card.szUserID);
    out["CardStatus"] = card.emStatus;
    out["CardType"] = card.emType;
    out["FirstEnter"] = card.bFirstEnter != 0;
    pjson::putText(out["Password"], card.szPsw);
    if (card.bUseNewDoorLists) {
        if (card.nNewTimeSectionNum > 0) putInts(out["TimeSections"], card.nNewTimeSectionNo, card.nNewTimeSectionNum);
        if (card.nNewDoorNum > 0) putInts(out["Doors"], card.nNewDoors, card.nNewDoorNum);
    } else {
        if (card.nDoorNum > 0) putInts(out["Doors"], card.sznDoors, card.nDoorNum);
        if (card.nTimeSectionNum > 0) putInts(out["TimeSections"], card.sznTimeSectionNo, card.nTimeSectionNum);
    }
    out["UseTime"] = card.nUserTime;
    JsonTime::pack(out["ValidDateStart"], card.stuValidStartTime);
    JsonTime::pack(out["ValidDateEnd"], card.stuValidEndTime);
    pjson::putText(out["VTOPosition"], card.szVTOPosition);
    out["IsValid"] = card.bIsValid != 0;
    out["Handicap"] = card.bHandicap != 0;
    Value& packet = out["FingerprintPacket"];
    if (card.bEnableExtended) {
        packet["Count"] = card.stuFingerPrintInfoEx.nCount;
        packet["Length"] = card.stuFingerPrintInfoEx.nLength;
    } else {
        // The short packet states the bytes it holds, not a count.
        const auto& info = card.stuFingerPrintInfo;
        packet["Count"] = info.nLength > 0 && info.nPacketLen > 0 ? info.nPacketLen / info.nLength : 0;
        packet["Length"] = info.nLength;
    }
    const unsigned int faces = std::min(static_cast<unsigned int>(card.nFaceDataNum), kFaceTexts);
    for (unsigned int i = 0; i < faces; ++i) pjson::putText(out["FaceData"][i], card.szFaceData[i]);
    pjson::putText(out["DynamicCheckCode"], card.szDynamicCheckCode);
}

template <size_t N>
int readCardInts(const Value& array, int (&numbers)[N])
{
    const int count = pjson::entries(array, static_cast<int>(N));
    for (int i = 0; i < count; ++i) numbers[i] = CheckedJson::IntOr(array[i]);
    return count;
}

int clampedProduct(int length, int count)
{
    if (length <= 0 || count <= 0) return 0;
    const long long product = static_cast<long long>(length) * count;
    return product > INT_MAX ? INT_MAX : static_cast<int>(product);
}

void readCard(const Value& in, tagNET_RECORDSET_ACCESS_CTL_CARD& card)
{
    card.nRecNo = CheckedJson::IntOr(CheckedJson::Member(in, "RecNo"));
    card.stuCreateTime = GetNetTimeByUTCTimeNew(static_cast<long>(CheckedJson::UIntOr(CheckedJson::Member(in, "CreateTime"))));
    pjson::getText(CheckedJson::Member(in, "CardName"), card.szCardName);
    pjson::getText(CheckedJson::Member(in, "CardNo"), card.szCardNo);
    pjson::getText(CheckedJson::Member(in, "UserID"), card.szUserID);
    card.emStatus = CheckedJson::IntOr(CheckedJson::Member(in, "CardStatus"));
    card.emType = CheckedJson::IntOr(CheckedJson::Member(in, "CardType"));
    card.bFirstEnter = jsonread::truthy(CheckedJson::Member(in, "FirstEnter")) ? 1 : 0;
    pjson::getText(CheckedJson::Member(in, "Password"), card.szPsw);
    const Value& doors = CheckedJson::Member(in, "Doors");
    if (doors.isArray()) {
        card.nDoorNum = readCardInts(doors, card.sznDoors);
        card.nNewDoorNum = readCardInts(doors, card.nNewDoors);
        if (doors.size() > static_cast<unsigned int>(kShortList)) card.bUseNewDoorLists = 1;
    }
    const Value& sections = CheckedJson::Member(in, "TimeSections");
    if (sections.isArray()) {
        card.nTimeSectionNum = readCardInts(sections, card.sznTimeSectionNo);
        card.nNewTimeSectionNum = readCardInts(sections, card.nNewTimeSectionNo);
    }
    card.nUserTime = CheckedJson::IntOr(CheckedJson::Member(in, "UseTime"));
    JsonTime::parse(CheckedJson::Member(in, "ValidDateStart"), card.stuValidStartTime);
    JsonTime::parse(CheckedJson::Member(in, "ValidDateEnd"), card.stuValidEndTime);
    pjson::getText(CheckedJson::Member(in, "VTOPosition"), card.szVTOPosition);
    card.bIsValid = jsonread::truthy(CheckedJson::Member(in, "IsValid")) ? 1 : 0;
    card.bHandicap = jsonread::truthy(CheckedJson::Member(in, "Handicap")) ? 1 : 0;
    if (CheckedJson::Has(in, "FingerprintPacket")) {
        const Value& packet = in["FingerprintPacket"];
        const int length = CheckedJson::IntOr(CheckedJson::Member(packet, "Length"));
        const int count = CheckedJson::IntOr(CheckedJson::Member(packet, "Count"));
        if (card.bEnableExtended) {
            card.stuFingerPrintInfoEx.nLength = length;
            card.stuFingerPrintInfoEx.nCount = count;
            card.stuFingerPrintInfoEx.nRealPacketLen = clampedProduct(length, count);
        } else {
            card.stuFingerPrintInfo.nLength = length;
        }
    }
    pjson::getText(CheckedJson::Member(in, "DynamicCheckCode"), card.szDynamicCheckCode);
}

} // namespace

bool CReqAccessControlResult::OnDeserialize(const Value& root)
{
    const Value& result = CheckedJson::Member(root, "result");
    return !result.isNull() && jsonread::truthy(result);
}

void CReqAccessControlOpenDoor::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_ACCESS_OPEN& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
    if (in.szTargetID && *in.szTargetID) SetTargetID(in.szTargetID);
}

bool CReqAccessControlOpenDoor::OnSerialize(Value& root)
{
    root["params"]["DoorIndex"] = m_stuIn.nChannelID;
    pjson::putText(root["params"]["UserID"], m_stuIn.szUserID);
    return true;
}

CReqAccessControlGetDoorStatus::CReqAccessControlGetDoorStatus() : CReqAccessControlResult("accessControl.getDoorStatus")
{
    m_stuInfo.dwSize = sizeof m_stuInfo;
}

bool CReqAccessControlGetDoorStatus::OnDeserialize(const Value& root)
{
    const Value& status = CheckedJson::Member(CheckedJson::Member(CheckedJson::Member(root, "params"), "Info"), "status");
    if (!status.isNull()) m_stuInfo.emStateType = pjson::rowOf(kDoorStates, status, nametable::Case::Ignore);
    return CReqAccessControlResult::OnDeserialize(root);
}

void CReqCaptureFingerPrint::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_CAPTURE_FINGER_PRINT& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqCaptureFingerPrint::OnSerialize(Value& root)
{
    pjson::putText(root["params"]["info"]["ReaderID"], m_stuIn.szReaderID);
    return true;
}

void CReqClearRepeatEnter::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_CLEAR_REPEAT_ENTER& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqClearRepeatEnter::OnSerialize(Value& root)
{
    pjson::putText(root["params"]["CardNo"], m_stuIn.szCardNo);
    return true;
}

void CReqAccessCardManager::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_INSERTCARDS& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqAccessCardManager::CollectFingerprints(const tagNET_IN_INSERTCARDS& in, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (!in.pstuCards || in.nInsertCount <= 0) return true;
    uint64_t total = 0;
    for (int i = 0; i < in.nInsertCount; ++i) {
        const tagNET_RECORDSET_ACCESS_CTL_CARD& card = in.pstuCards[i];
        if (!card.bEnableExtended) continue;
        const auto& packet = card.stuFingerPrintInfoEx;
        if (packet.nLength < 0 || packet.nCount < 0) return false;
        const uint64_t size = static_cast<uint64_t>(packet.nLength) * static_cast<uint64_t>(packet.nCount);
        if (size && !packet.pPacketData) return false;
        total += size;
        if (total > UINT32_MAX) return false;
    }
    bytes.reserve(total);
    for (int i = 0; i < in.nInsertCount; ++i) {
        const tagNET_RECORDSET_ACCESS_CTL_CARD& card = in.pstuCards[i];
        if (!card.bEnableExtended) continue;
        const auto& packet = card.stuFingerPrintInfoEx;
        const size_t size = static_cast<size_t>(packet.nLength) * static_cast<size_t>(packet.nCount);
        if (size) bytes.insert(bytes.end(), packet.pPacketData, packet.pPacketData + size);
    }
    return true;
}

bool CReqAccessCardManager::OnSerialize(Value& root)
{
    Value& params = root["params"];
    Value& records = params["record"];
    records = Value(::Json::arrayValue);
    if (m_stuIn.pstuCards)
        for (int i = 0; i < m_stuIn.nInsertCount; ++i) writeCard(records[i], m_stuIn.pstuCards[i]);
    params["length"] = m_stuIn.nDataLength;
    return true;
}

bool CReqAccessCardManager::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    const Value& recno = CheckedJson::Member(CheckedJson::Member(root, "params"), "recno");
    if (!m_stuOut.pnRecNo) return true;
    for (int i = 0; i < m_stuOut.nRecNoCount; ++i)
        m_stuOut.pnRecNo[i] = recno.isArray() && static_cast<unsigned int>(i) < recno.size() ? CheckedJson::IntOr(recno[i]) : 0;
    return true;
}

bool CReqFingerPrintGetCaps::OnDeserialize(const Value& root)
{
    m_nIsolate = jsonread::truthy(CheckedJson::Member(CheckedJson::Member(CheckedJson::Member(root, "params"), "caps"), "FingerPrintIsolate")) ? 1 : 0;
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}

void CReqFingerPrintRemoveByCardNo::SetRequestInfo(const tagReqPublicParam& param,
                                                   const tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqFingerPrintRemoveByCardNo::OnSerialize(Value& root)
{
    pjson::putText(root["params"]["cardNo"], m_stuIn.szCardNo);
    return true;
}

void CReqFingerPrintRemoveByRecNo::SetRequestInfo(const tagReqPublicParam& param,
                                                  const tagNET_IN_FINGERPRINT_REMOVE_BYRECNO& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqFingerPrintRemoveByRecNo::OnSerialize(Value& root)
{
    root["params"]["recno"] = m_stuIn.nRecNo;
    return true;
}

void CReqFingerPrintInsert::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FINGERPRINT_INSERT& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqFingerPrintInsert::OnSerialize(Value& root)
{
    Value& info = root["params"]["info"];
    pjson::putText(info["FingerPrintName"], m_stuIn.szFingerPrintName);
    pjson::putText(info["UserID"], m_stuIn.szUserID);
    pjson::putText(info["CardNo"], m_stuIn.szCardNo);
    info["FingerPrintPacket"]["Length"] = m_stuIn.nLength;
    info["FingerPrintPacket"]["Count"] = m_stuIn.nCount;
    return true;
}

void CReqFingerPrintGet::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_RECORDSET_PARAM& in)
{
    IREQ::SetRequestInfo(param);
    m_stuParam = in;
}

bool CReqFingerPrintGet::isCard() const
{
    return m_stuParam.emType == kCardType && m_stuParam.pBuf && m_stuParam.nBufLen > 0;
}

tagNET_RECORDSET_ACCESS_CTL_CARD CReqFingerPrintGet::load() const
{
    tagNET_RECORDSET_ACCESS_CTL_CARD card;
    memset(&card, 0, sizeof card);
    memcpy(&card, m_stuParam.pBuf, std::min(sizeof card, static_cast<size_t>(m_stuParam.nBufLen)));
    return card;
}

void CReqFingerPrintGet::store(const tagNET_RECORDSET_ACCESS_CTL_CARD& card) const
{
    memcpy(m_stuParam.pBuf, &card, std::min(sizeof card, static_cast<size_t>(m_stuParam.nBufLen)));
}

bool CReqFingerPrintGet::OnSerialize(Value& root)
{
    if (!isCard()) return false;
    root["params"]["recno"] = load().nRecNo;
    return true;
}

bool CReqFingerPrintGet::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result")) || !isCard()) return false;
    const Value& params = CheckedJson::Member(root, "params");
    if (!CheckedJson::Has(params, "record")) return false;
    tagNET_RECORDSET_ACCESS_CTL_CARD card = load();
    readCard(params["record"], card);
    store(card);
    return true;
}

void CReqFingerPrintGet::SetRealRetLen(int received)
{
    if (!isCard()) return;
    tagNET_RECORDSET_ACCESS_CTL_CARD card = load();
    card.stuFingerPrintInfoEx.nRealPacketLen = received;
    store(card);
}

bool InterfaceParamConvert(const tagNET_CTRL_ACCESS_OPEN* s, tagNET_CTRL_ACCESS_OPEN* d)
{
    using T = tagNET_CTRL_ACCESS_OPEN;
    return CopyFields(s, d, &T::nChannelID, &T::szTargetID, &T::szUserID);
}
bool InterfaceParamConvert(const tagNET_CTRL_ACCESS_CLOSE* s, tagNET_CTRL_ACCESS_CLOSE* d)
{
    return CopyFields(s, d, &tagNET_CTRL_ACCESS_CLOSE::nChannelID);
}
bool InterfaceParamConvert(const tagNET_DOOR_STATUS_INFO* s, tagNET_DOOR_STATUS_INFO* d)
{
    using T = tagNET_DOOR_STATUS_INFO;
    return CopyFields(s, d, &T::nChannelID, &T::emStateType);
}
