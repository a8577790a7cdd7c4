// The device service "RecordUpdater": an updater object opened for one
// record set, and the operations that change or read its records. The
// parameter copies hold the caller's record pointers, not the records: a
// record must stay valid until the request is serialised (for get, until
// its reply is parsed).
#pragma once

#include <cstdint>
#include <string>

#include "manager/Ipdu.h"
#include "storage/NoticeRecords.h"
#include "storage/RecordSetTypes.h"

// Update, remove, clear, import and get. `pBuf` points to a whole record of
// the type (remove: to an int32 record number; import: to an array of
// records); `nBufLen` is its length in bytes.
bool InterfaceParamConvert(const tagNET_CTRL_RECORDSET_PARAM* source, tagNET_CTRL_RECORDSET_PARAM* destination);
// The info block goes whole when both sizes cover it, then the result block.
bool InterfaceParamConvert(const tagNET_CTRL_RECORDSET_INSERT_PARAM* source,
                           tagNET_CTRL_RECORDSET_INSERT_PARAM* destination);

class CReqRecordUpdaterInstance : public IREQ {
public:
    explicit CReqRecordUpdaterInstance(const char* name);
    explicit CReqRecordUpdaterInstance(_EM_NET_RECORD_TYPE type);

    // Empty for a type without a name (0, 6, 19 and beyond 21).
    static std::string GetRecordNameByType(_EM_NET_RECORD_TYPE type);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // Only a nonzero object id is an updater.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::string m_strName;
};

class CReqRecordUpdaterDestroy : public IREQ {
public:
    CReqRecordUpdaterDestroy() : IREQ("RecordUpdater.destroy") {}
};

class CReqRcordUpdaterInsert : public IREQ {
public:
    CReqRcordUpdaterInsert();
    void SetRequestInfo(const tagReqPublicParam& pub, const tagNET_CTRL_RECORDSET_INSERT_PARAM& param);
    void SetMethodName(const char* method) { m_strMethod = method ? method : ""; }
    // The result block holds the new record's number after a reply.
    const tagNET_CTRL_RECORDSET_INSERT_PARAM& GetParam() const { return m_stuParam; }

protected:
    // Refuses a record of a written type that is absent or shorter than
    // the type's record; other types go with "params": null.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_RECORDSET_INSERT_PARAM m_stuParam;
};

// The operations that take a tagNET_CTRL_RECORDSET_PARAM.
class CReqRecordSetOperation : public IREQ {
public:
    void SetRequestInfo(const tagReqPublicParam& pub, const tagNET_CTRL_RECORDSET_PARAM& param);

protected:
    explicit CReqRecordSetOperation(const char* method);
    tagNET_CTRL_RECORDSET_PARAM m_stuParam;
};

class CReqRecordUpdaterUpdate : public CReqRecordSetOperation {
public:
    CReqRecordUpdaterUpdate() : CReqRecordSetOperation("RecordUpdater.update") {}
    void SetMethodName(const char* method) { m_strMethod = method ? method : ""; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqRecordUpdaterRemove : public CReqRecordSetOperation {
public:
    CReqRecordUpdaterRemove() : CReqRecordSetOperation("RecordUpdater.remove") {}

protected:
    // Refuses a record number that is absent or shorter than an int32.
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqRecordUpdaterClear : public CReqRecordSetOperation {
public:
    CReqRecordUpdaterClear() : CReqRecordSetOperation("RecordUpdater.clear") {}
};

class CReqRcordUpdaterImport : public CReqRecordSetOperation {
public:
    CReqRcordUpdaterImport() : CReqRecordSetOperation("RecordUpdater.import") {}
    // One GPS location as one element of "records".
    static void PacketGpsLocationRecords(DuzADE::Json::Value& element, const tagNET_RECORD_GPS_LOCATION_INFO* rec);

protected:
    // GPS locations only: as many whole records as nBufLen holds, or
    // "params": null when not one fits.
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqRcordUpdaterGet : public CReqRecordSetOperation {
public:
    CReqRcordUpdaterGet() : CReqRecordSetOperation("RecordUpdater.get") {}
    void SetMethodName(const char* method) { m_strMethod = method ? method : ""; }
    // For a card, the fingerprint bytes that came beside the reply.
    void SetRealRetLen(int n);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // Reads the record into the caller's record in place.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};
