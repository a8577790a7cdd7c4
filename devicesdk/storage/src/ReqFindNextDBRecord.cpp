#include "storage/ReqFindNextDBRecord.h"

#include <cstring>
#include <new>

#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "storage/RecordKinds.h"
#include "CheckedJson.h"

bool InterfaceParamConvert(const _NET_IN_QUEYT_RECORD_COUNT_PARAM* source,
                           _NET_IN_QUEYT_RECORD_COUNT_PARAM* destination)
{
    return PackedCopy(source, destination, &_NET_IN_QUEYT_RECORD_COUNT_PARAM::lFindHandle);
}

bool InterfaceParamConvert(const _NET_OUT_QUEYT_RECORD_COUNT_PARAM* source,
                           _NET_OUT_QUEYT_RECORD_COUNT_PARAM* destination)
{
    return PackedCopy(source, destination, &_NET_OUT_QUEYT_RECORD_COUNT_PARAM::nRecordCount);
}

bool InterfaceParamConvert(const _NET_IN_FIND_NEXT_RECORD_PARAM* source, _NET_IN_FIND_NEXT_RECORD_PARAM* destination)
{
    return PackedCopy(source, destination, &_NET_IN_FIND_NEXT_RECORD_PARAM::lFindHandle,
                      &_NET_IN_FIND_NEXT_RECORD_PARAM::nFileCount);
}

bool InterfaceParamConvert(const _NET_OUT_FIND_NEXT_RECORD_PARAM* source,
                           _NET_OUT_FIND_NEXT_RECORD_PARAM* destination)
{
    using O = _NET_OUT_FIND_NEXT_RECORD_PARAM;
    return PackedCopy(source, destination, &O::pRecordList, &O::nMaxRecordNum, &O::nRetRecordNum);
}

bool CReqFindDBRecordCounts::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!(result.isBool() && CheckedJson::BoolOr(result))) return false;
    m_nCount = CheckedJson::IntOr(root["params"]["count"]);
    return true;
}

void CReqFindNextDBRecord::SetRequestInfo(const tagReqPublicParam& pub, int count, _EM_NET_RECORD_TYPE type)
{
    IREQ::SetRequestInfo(pub);
    m_nCount = count;
    m_emType = type;
}

bool CReqFindNextDBRecord::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["count"] = m_nCount;
    return true;
}

bool CReqFindNextDBRecord::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!(result.isBool() && CheckedJson::BoolOr(result))) return false;
    const DuzADE::Json::Value& params = root["params"];
    const unsigned int found = static_cast<unsigned int>(CheckedJson::IntOr(params["found"]));
    const DuzADE::Json::Value& records = params["records"];
    if (found == 0 || records.isNull()) return false;
    m_records.clear();
    // GPS locations, QR codes and unnamed sets are not read.
    const recordset::RecordKind* kind = recordset::RecordKindOf(m_emType);
    if (!kind) return true;
    // "found" is the device's word: whatever it claims, only the entries of
    // "records" are read.
    const unsigned int present = records.isArray() ? records.size() : 0;
    const unsigned int count = found < present ? found : present;
    for (unsigned int i = 0; i < count; ++i) {
        std::unique_ptr<unsigned char[]> record(new (std::nothrow) unsigned char[kind->size]);
        if (!record) continue;
        memset(record.get(), 0, kind->size);
        const uint32_t size = static_cast<uint32_t>(kind->size);
        memcpy(record.get(), &size, sizeof size);
        if (kind->read(records[i], record.get(), m_emType) || kind->keptAlways) m_records.push_back(std::move(record));
    }
    return true;
}

void CReqFindNextDBRecord::GetRecordList(_NET_OUT_FIND_NEXT_RECORD_PARAM& out)
{
    out.nRetRecordNum = 0;
    if (!out.pRecordList || out.nMaxRecordNum <= 0) return;
    const recordset::RecordKind* kind = recordset::RecordKindOf(m_emType);
    const size_t n = m_records.size() < static_cast<size_t>(out.nMaxRecordNum) ? m_records.size()
                                                                                : static_cast<size_t>(out.nMaxRecordNum);
    out.nRetRecordNum = static_cast<int>(n);
    uint32_t stride = 0;
    memcpy(&stride, out.pRecordList, sizeof stride);
    auto* entries = static_cast<unsigned char*>(out.pRecordList);
    std::unique_ptr<unsigned char[]> entry(kind ? new (std::nothrow) unsigned char[kind->size] : nullptr);
    for (size_t i = 0; i < n && entry; ++i) {
        // A caller's entry is reached byte-wise through a record of the
        // current size: its step need not keep the records aligned.
        unsigned char* target = entries + i * stride;
        uint32_t entrySize = 0;
        memcpy(&entrySize, target, sizeof entrySize);
        const size_t common = entrySize < kind->size ? entrySize : kind->size;
        memset(entry.get(), 0, kind->size);
        memcpy(entry.get(), target, common);
        // A newer caller's entry is filled as far as the current record reaches.
        const uint32_t heldSize = static_cast<uint32_t>(common);
        if (common >= sizeof heldSize) memcpy(entry.get(), &heldSize, sizeof heldSize);
        if (!kind->copy(m_records[i].get(), entry.get())) continue;
        memcpy(target, entry.get(), common);
        memcpy(target, &entrySize, common < sizeof entrySize ? common : sizeof entrySize);
    }
    m_records.clear();
}
