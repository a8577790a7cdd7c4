// "RecordFinder.getQuerySize" and "RecordFinder.doFind": how many records a
// finder's condition matches, and the next page of them parsed by type and
// moved into the caller's array.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "manager/Ipdu.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/RecordSearchSdk.h"
#include "storage/AccessControlRecords.h"
#include "storage/DoorRecords.h"
#include "storage/NoticeRecords.h"
#include "storage/RecordSetTypes.h"
#include "storage/TrafficRecords.h"
#include "storage/VideoTalkRecords.h"

bool InterfaceParamConvert(const _NET_IN_QUEYT_RECORD_COUNT_PARAM* source,
                           _NET_IN_QUEYT_RECORD_COUNT_PARAM* destination);
bool InterfaceParamConvert(const _NET_OUT_QUEYT_RECORD_COUNT_PARAM* source,
                           _NET_OUT_QUEYT_RECORD_COUNT_PARAM* destination);
bool InterfaceParamConvert(const _NET_IN_FIND_NEXT_RECORD_PARAM* source, _NET_IN_FIND_NEXT_RECORD_PARAM* destination);
bool InterfaceParamConvert(const _NET_OUT_FIND_NEXT_RECORD_PARAM* source,
                           _NET_OUT_FIND_NEXT_RECORD_PARAM* destination);

class CReqFindDBRecordCounts : public IREQ {
public:
    CReqFindDBRecordCounts() : IREQ("RecordFinder.getQuerySize") {}
    int GetRecordCount() const { return m_nCount; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nCount = 0;
};

class CReqFindNextDBRecord : public IREQ {
public:
    CReqFindNextDBRecord() : IREQ("RecordFinder.doFind") {}
    void SetRequestInfo(const tagReqPublicParam& pub, int count, _EM_NET_RECORD_TYPE type);
    // Moves at most nMaxRecordNum parsed records into the caller's array and
    // drops the rest; with no array the records stay until destruction.
    void GetRecordList(_NET_OUT_FIND_NEXT_RECORD_PARAM& out);
    size_t RecordCount() const { return m_records.size(); }

    // The record readers of the traffic sets. The list reader reads the
    // red-list part for kind 1 and the black-list part for kind 2.
    static bool ParseTrafficListRecord(const DuzADE::Json::Value& v, tagNET_TRAFFIC_LIST_RECORD& rec,
                                       _EM_NET_RECORD_TYPE kind);
    // Its answer means nothing: a flow record is kept whatever it says.
    static bool ParseTrafficFlowInfo(DuzADE::Json::Value v, tagNET_RECORD_TRAFFIC_FLOW_STATE* rec);
    // Leaves dwSize as it is.
    static bool ParseEleTagInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ELECTRONICSTAG_INFO& rec);
    // The fingerprint extension is read only into a record that has it on.
    static bool ParseAccessControlCardInfo(const DuzADE::Json::Value& v, tagNET_RECORDSET_ACCESS_CTL_CARD& rec);
    static bool ParseAccessControlPwdInfo(const DuzADE::Json::Value& v, tagNET_RECORDSET_ACCESS_CTL_PWD& rec);
    // The card number and password are cleared when absent.
    static bool ParseAccessCtlCardRecInfo(const DuzADE::Json::Value& v, tagNET_RECORDSET_ACCESS_CTL_CARDREC& rec);
    static bool ParseAccessCtlHoliday(const DuzADE::Json::Value& v, tagNET_RECORDSET_HOLIDAY& rec);
    static bool ParResidentInfo(const DuzADE::Json::Value& v, tagNET_RECORD_RESIDENT_INFO& rec);
    static bool ParAccessQRCodeInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ACCESSQRCODE_INFO& rec);
    static bool ParseVideoTalkContactInfo(const DuzADE::Json::Value& v, tagNET_RECORD_VIDEO_TALK_CONTACT& rec);
    static bool ParseVideoTalkLogInfo(const DuzADE::Json::Value& v, tagNET_RECORD_VIDEO_TALK_LOG& rec);
    static bool ParseRegisterUserStateInfo(const DuzADE::Json::Value& v, tagNET_RECORD_REGISTER_USER_STATE& rec);
    static bool ParseAnnouncementInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ANNOUNCEMENT_INFO& rec);
    static bool ParseAlarmrecordInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ALARMRECORD_INFO& rec);
    static bool ParseCommodityNoticeInfo(const DuzADE::Json::Value& v, tagNET_RECORD_COMMODITY_NOTICE& rec);
    static bool ParseHealthCareNoticeInfo(const DuzADE::Json::Value& v, tagNET_RECORD_HEALTH_CARE_NOTICE& rec);
    static bool ParseSensorRecordInfo(const DuzADE::Json::Value& v, tagNET_RECORD_SENSOR_RECORD& rec);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    // Fails at the end of the search ("found" 0 or no "records").
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nCount = 0;
    _EM_NET_RECORD_TYPE m_emType = EM_RECORD_UNKNOWN;
    std::vector<std::unique_ptr<unsigned char[]>> m_records;
};
