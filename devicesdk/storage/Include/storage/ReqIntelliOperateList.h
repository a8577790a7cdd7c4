// The older way of editing the traffic red and black lists: one insert,
// update or remove through "RecordUpdater.insert", ".update" or ".remove",
// written as a whole request with its own text tables (which differ from
// the updater's in the plate type, vehicle type and authority texts).
#pragma once

#include <cstdint>

#include "rpc/Request.h"
#include "storage/AccessControlRecords.h"
#include "storage/DoorRecords.h"
#include "storage/NoticeRecords.h"
#include "storage/RecordSetTypes.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/TrafficRecords.h"
#include "storage/VideoTalkRecords.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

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

    // The record copies of the bridge to the outside AV network library,
    // member-wise, texts cut to their width less one. A card goes without
    // its face data, repeat-enter routes and lists of 128; a password up to
    // its doors; a card record up to its error code.
    static bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARD* source,
                                      tagNET_RECORDSET_ACCESS_CTL_CARD* destination);
    static bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_PWD* source,
                                      tagNET_RECORDSET_ACCESS_CTL_PWD* destination);
    static bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARDREC* source,
                                      tagNET_RECORDSET_ACCESS_CTL_CARDREC* destination);
    static bool InterfaceParamConvert(const tagNET_RECORDSET_HOLIDAY* source, tagNET_RECORDSET_HOLIDAY* destination);
    static bool InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_CONTACT* source,
                                      tagNET_RECORD_VIDEO_TALK_CONTACT* destination);
    static bool InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_LOG* source,
                                      tagNET_RECORD_VIDEO_TALK_LOG* destination);
    static bool InterfaceParamConvert(const tagNET_RECORD_REGISTER_USER_STATE* source,
                                      tagNET_RECORD_REGISTER_USER_STATE* destination);
    static bool InterfaceParamConvert(const tagNET_RECORD_ANNOUNCEMENT_INFO* source,
                                      tagNET_RECORD_ANNOUNCEMENT_INFO* destination);
    static bool InterfaceParamConvert(const tagNET_RECORD_ALARMRECORD_INFO* source,
                                      tagNET_RECORD_ALARMRECORD_INFO* destination);
    // Every member, the unread reserved byte too.
    static bool InterfaceParamConvert(const tagNET_RECORD_SENSOR_RECORD* source,
                                      tagNET_RECORD_SENSOR_RECORD* destination);

private:
    const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* m_pIn = nullptr;
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* m_pOut = nullptr;
};
