// The record writers of the record updater: one record structure into the
// JSON record of an insert or update. "RecNo" is never written; values
// outside a text table are written as the table's first row.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "storage/AccessControlRecords.h"
#include "storage/BurnStructs.h"
#include "storage/DoorRecords.h"
#include "storage/NoticeRecords.h"
#include "storage/RecordSetTypes.h"
#include "storage/TrafficRecords.h"
#include "storage/VideoTalkRecords.h"

class CReqRecordUpdaterPacket {
public:
    // The non-empty police and suspect names go packed from the first entry.
    static void PacketNetBurnCaseInfo(DuzADE::Json::Value& v, const tagNET_BURN_CASE_INFO& rec);
    static void PacketNetTrafficListRecord(DuzADE::Json::Value& v, const tagNET_TRAFFIC_LIST_RECORD& rec,
                                           _EM_NET_RECORD_TYPE kind);
    static void PacketNetRecordTrafficFlowState(DuzADE::Json::Value& v, const tagNET_RECORD_TRAFFIC_FLOW_STATE& rec);
    static void PacketEleTagInfo(DuzADE::Json::Value& v, const tagNET_RECORD_ELECTRONICSTAG_INFO& rec);
    static void PacketNetRecordsetAccessCtlCard(DuzADE::Json::Value& v, const tagNET_RECORDSET_ACCESS_CTL_CARD& rec);
    static void PacketNetRecordsetAccessCtlPwd(DuzADE::Json::Value& v, const tagNET_RECORDSET_ACCESS_CTL_PWD& rec);
    static void PacketNetRecordSetAccessCtlCardRec(DuzADE::Json::Value& v, const tagNET_RECORDSET_ACCESS_CTL_CARDREC& rec);
    static void PacketHoliday(DuzADE::Json::Value& v, const tagNET_RECORDSET_HOLIDAY& rec);
    static void PacketNetRecordResident(DuzADE::Json::Value& v, const tagNET_RECORD_RESIDENT_INFO& rec);
    static void PacketNetRecordAccessQRCode(DuzADE::Json::Value& v, const tagNET_RECORD_ACCESSQRCODE_INFO& rec);
    static void PacketNetRecordVideoTalkContact(DuzADE::Json::Value& v, const tagNET_RECORD_VIDEO_TALK_CONTACT& rec);
    static void PacketNetRecordVideoTalkLog(DuzADE::Json::Value& v, const tagNET_RECORD_VIDEO_TALK_LOG& rec);
    static void PacketNetRecordRegisterUserState(DuzADE::Json::Value& v, const tagNET_RECORD_REGISTER_USER_STATE& rec);
    static void PacketNetRecordCommodityNotice(DuzADE::Json::Value& v, const tagNET_RECORD_COMMODITY_NOTICE& rec);
    static void PacketNetRecordHealthCareNotice(DuzADE::Json::Value& v, const tagNET_RECORD_HEALTH_CARE_NOTICE& rec);
};
