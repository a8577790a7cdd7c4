#include "storage/ReqRecordUpdater.h"

#include <cstring>

#include "UpdaterRecords.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "storage/AccessControlRecords.h"
#include "CheckedJson.h"

namespace {

using Value = DuzADE::Json::Value;

// The writer of a type the updater carries, when the caller's buffer holds
// a whole record of it; null for a type it carries no record of, and
// `refused` when the buffer falls short.
const recordset::UpdaterRecord* recordIn(int type, const void* buffer, int length, bool& refused)
{
    const recordset::UpdaterRecord* record = recordset::UpdaterRecordOf(type);
    refused = record && (!buffer || length < 0 || static_cast<size_t>(length) < record->size);
    return refused ? nullptr : record;
}

// "params" with the record (and for an update its number); null without one.
bool writeRecord(Value& root, int type, const void* buffer, int length, bool numbered)
{
    bool refused = false;
    const recordset::UpdaterRecord* record = recordIn(type, buffer, length, refused);
    if (refused) return false;
    if (!record) return true;
    Value& params = root["params"];
    if (numbered) params["recno"] = record->number(buffer);
    record->write(params["record"], buffer, type);
    return true;
}

void fullSizes(tagNET_CTRL_RECORDSET_INSERT_PARAM& param)
{
    memset(&param, 0, sizeof param);
    param.dwSize = sizeof param;
    param.stuCtrlRecordSetInfo.dwSize = sizeof param.stuCtrlRecordSetInfo;
    param.stuCtrlRecordSetResult.dwSize = sizeof param.stuCtrlRecordSetResult;
}

} // namespace

bool InterfaceParamConvert(const tagNET_CTRL_RECORDSET_PARAM* source, tagNET_CTRL_RECORDSET_PARAM* destination)
{
    using P = tagNET_CTRL_RECORDSET_PARAM;
    return PackedCopy(source, destination, &P::emType, &P::pBuf, &P::nBufLen);
}

bool InterfaceParamConvert(const tagNET_CTRL_RECORDSET_INSERT_PARAM* source,
                           tagNET_CTRL_RECORDSET_INSERT_PARAM* destination)
{
    using P = tagNET_CTRL_RECORDSET_INSERT_PARAM;
    return PackedCopy(source, destination, &P::stuCtrlRecordSetInfo, &P::stuCtrlRecordSetResult);
}

CReqRecordUpdaterInstance::CReqRecordUpdaterInstance(const char* name)
    : IREQ("RecordUpdater.factory.instance"), m_strName(name ? name : "")
{
}

CReqRecordUpdaterInstance::CReqRecordUpdaterInstance(_EM_NET_RECORD_TYPE type)
    : IREQ("RecordUpdater.factory.instance"), m_strName(GetRecordNameByType(type))
{
}

std::string CReqRecordUpdaterInstance::GetRecordNameByType(_EM_NET_RECORD_TYPE type)
{
    return recordset::UpdaterNameByType(type);
}

bool CReqRecordUpdaterInstance::OnSerialize(Value& root)
{
    root["params"]["name"] = m_strName;
    return true;
}

bool CReqRecordUpdaterInstance::OnDeserialize(const Value& root)
{
    m_nObject = CheckedJson::WholeOr<uint32_t>(root["result"], 0);
    return m_nObject != 0;
}

CReqRcordUpdaterInsert::CReqRcordUpdaterInsert() : IREQ("RecordUpdater.insert")
{
    fullSizes(m_stuParam);
}

void CReqRcordUpdaterInsert::SetRequestInfo(const tagReqPublicParam& pub, const tagNET_CTRL_RECORDSET_INSERT_PARAM& param)
{
    IREQ::SetRequestInfo(pub);
    fullSizes(m_stuParam);
    InterfaceParamConvert(&param, &m_stuParam);
}

bool CReqRcordUpdaterInsert::OnSerialize(Value& root)
{
    const tagNET_CTRL_RECORDSET_INSERT_IN& info = m_stuParam.stuCtrlRecordSetInfo;
    return writeRecord(root, info.emType, info.pBuf, info.nBufLen, false);
}

bool CReqRcordUpdaterInsert::OnDeserialize(const Value& root)
{
    const Value& result = root["result"];
    if (!(result.isBool() && CheckedJson::BoolOr(result))) return false;
    m_stuParam.stuCtrlRecordSetResult.nRecNo = CheckedJson::IntOr(root["params"]["recno"]);
    return true;
}

CReqRecordSetOperation::CReqRecordSetOperation(const char* method) : IREQ(method)
{
    memset(&m_stuParam, 0, sizeof m_stuParam);
    m_stuParam.dwSize = sizeof m_stuParam;
}

void CReqRecordSetOperation::SetRequestInfo(const tagReqPublicParam& pub, const tagNET_CTRL_RECORDSET_PARAM& param)
{
    IREQ::SetRequestInfo(pub);
    memset(&m_stuParam, 0, sizeof m_stuParam);
    m_stuParam.dwSize = sizeof m_stuParam;
    InterfaceParamConvert(&param, &m_stuParam);
}

bool CReqRecordUpdaterUpdate::OnSerialize(Value& root)
{
    return writeRecord(root, m_stuParam.emType, m_stuParam.pBuf, m_stuParam.nBufLen, true);
}

bool CReqRecordUpdaterRemove::OnSerialize(Value& root)
{
    int32_t number = 0;
    if (!m_stuParam.pBuf || m_stuParam.nBufLen < static_cast<int>(sizeof number)) return false;
    memcpy(&number, m_stuParam.pBuf, sizeof number);
    root["params"]["recno"] = number;
    return true;
}

bool CReqRcordUpdaterImport::OnSerialize(Value& root)
{
    if (!m_stuParam.pBuf) return false;
    if (m_stuParam.emType != EM_RECORD_GPS_LOCATION || m_stuParam.nBufLen <= 0) return true;
    const size_t count = static_cast<size_t>(m_stuParam.nBufLen) / sizeof(tagNET_RECORD_GPS_LOCATION_INFO);
    const auto* bytes = static_cast<const unsigned char*>(m_stuParam.pBuf);
    for (size_t i = 0; i < count; ++i) {
        // The caller's array need not be aligned for the record.
        tagNET_RECORD_GPS_LOCATION_INFO record;
        memcpy(&record, bytes + i * sizeof record, sizeof record);
        PacketGpsLocationRecords(root["params"]["records"][static_cast<::Json::ArrayIndex>(i)], &record);
    }
    return true;
}

void CReqRcordUpdaterGet::SetRealRetLen(int n)
{
    if (m_stuParam.emType != EM_RECORD_ACCESS_CONTROL_CARD || !m_stuParam.pBuf ||
        m_stuParam.nBufLen < static_cast<int>(sizeof(tagNET_RECORDSET_ACCESS_CTL_CARD)))
        return;
    static_cast<tagNET_RECORDSET_ACCESS_CTL_CARD*>(m_stuParam.pBuf)->stuFingerPrintInfoEx.nRealPacketLen = n;
}

bool CReqRcordUpdaterGet::OnSerialize(Value& root)
{
    if (!m_stuParam.pBuf) return false;
    bool refused = false;
    const recordset::UpdaterRecord* record = recordIn(m_stuParam.emType, m_stuParam.pBuf, m_stuParam.nBufLen, refused);
    if (refused) return false;
    // A burn case is read back but asked for without a number.
    if (record && recordset::UseOf(recordset::Operation::Get, m_stuParam.emType) == recordset::Use::Yes)
        root["params"]["recno"] = record->number(m_stuParam.pBuf);
    return true;
}

bool CReqRcordUpdaterGet::OnDeserialize(const Value& root)
{
    const Value& result = root["result"];
    if (!(result.isBool() && CheckedJson::BoolOr(result))) return false;
    bool refused = false;
    const recordset::UpdaterRecord* record = recordIn(m_stuParam.emType, m_stuParam.pBuf, m_stuParam.nBufLen, refused);
    if (refused) return false;
    return !record || record->read(root["params"]["record"], m_stuParam.pBuf, m_stuParam.emType);
}
