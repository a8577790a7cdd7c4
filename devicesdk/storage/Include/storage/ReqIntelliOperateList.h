// The older way of editing the traffic red and black lists: one insert,
// update or remove through "RecordUpdater.insert", ".update" or ".remove",
// written as a whole request with its own text tables (which differ from
// the updater's in the plate type, vehicle type and authority texts).
#pragma once

#include <cstdint>

#include "rpc/Request.h"
#include "storage/RecordSetTypes.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/TrafficRecords.h"

struct tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int emOperateType; // 0 insert, 1 update, 2 remove
    _EM_NET_RECORD_TYPE emRecordType; // 1 red list, 2 black list
    void* pstOperateInfo; // one of the three blocks below
};
struct NET_INSERT_RECORD_INFO {
    uint32_t dwSize;
    tagNET_TRAFFIC_LIST_RECORD* pRecordInfo;
};
struct NET_UPDATE_RECORD_INFO {
    uint32_t dwSize;
    tagNET_TRAFFIC_LIST_RECORD* pRecordInfo;
};
struct NET_REMOVE_RECORD_INFO {
    uint32_t dwSize;
    int nRecordNo;
};
struct tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int nRecordNo; // of an inserted record
};

class CReqIntelliOperateList : public CRequest {
public:
    enum : int { kInsert = 0x10003, kUpdate = 0x10005, kRemove = 0x10007 };

    CReqIntelliOperateList();

    // The operation code of an operate type, or 0 for none.
    static int OperationCodeOf(int operateType);
    // The input and output stay the caller's: they must outlive the request.
    void SetOperateInfo(int operationCode, const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* in,
                        tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* out);

    // Null without an input and its operate block.
    char* Serialize(int& len) override;
    // 1 when the text was understood: an insert's "result" comes with its
    // number only when there is an output to take it.
    int Deserialize(const char* text, int len) override;

    // Nothing for a null record.
    void PacketJsonStr(DuzADE::Json::Value& v, const tagNET_TRAFFIC_LIST_RECORD* rec);
    static bool InterfaceParamConvert(const tagNET_CTRL_RECORDSET_PARAM* source,
                                      tagNET_CTRL_RECORDSET_PARAM* destination);

private:
    const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* m_pIn = nullptr;
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* m_pOut = nullptr;
};
