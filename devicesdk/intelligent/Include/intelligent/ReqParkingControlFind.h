// The car-pass record search of a parking entrance controller
// ("ParkingControl"): start, page by page, and stop, inside the
// controller's object.
#pragma once

#include <cstdint>
#include <list>

#include "manager/Ipdu.h"
#include "rpc/ReqParkingControl.h"
#include "rpc/JsonTime.h"
#include "devicesdk/TrafficSdk.h"

// "Temp", "Long", "Admin", "BlackList" into 2-5; any other text 0.
int CardTypeOf(const char* text);
// One car-pass record from its JSON object; the record is cleared first.
void ParseCarPassItem(const DuzADE::Json::Value& item, tagNET_CAR_PASS_ITEM& record);

class CReqParkingControlStartFind : public IREQ {
public:
    CReqParkingControlStartFind() : IREQ("ParkingControl.startFind") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PARKING_CONTROL_START_FIND_PARAM& in)
    {
        IREQ::SetRequestInfo(param);
        m_in = in;
    }
    int GetToken() const { return m_nToken; }
    int GetTotalCount() const { return m_nTotalCount; }

    static void InterfaceParamConvert(const tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* from,
                                      tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* to);
    static void InterfaceParamConvert(const tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* from,
                                      tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* to);

protected:
    // No text unless the search count is 1-100.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_PARKING_CONTROL_START_FIND_PARAM m_in{};
    int m_nToken = 0;
    int m_nTotalCount = 0;
};

class CReqParkingControlDoFind : public IREQ {
public:
    CReqParkingControlDoFind() : IREQ("ParkingControl.doFind") {}
    ~CReqParkingControlDoFind() override;
    CReqParkingControlDoFind(const CReqParkingControlDoFind&) = delete;
    CReqParkingControlDoFind& operator=(const CReqParkingControlDoFind&) = delete;
    void SetRequestInfo(const tagReqPublicParam& param, int count, unsigned int token)
    {
        IREQ::SetRequestInfo(param);
        m_nCount = count;
        m_nToken = token;
    }
    // Hands the parsed records over up to the caller's capacity and frees
    // them all; with no array or no capacity it keeps them.
    void GetRecordList(tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM& out);

    static void InterfaceParamConvert(const tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* from,
                                      tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* to);
    static void InterfaceParamConvert(const tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* from,
                                      tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* to);
    static void InterfaceParamConvert(const tagNET_CAR_PASS_ITEM* from, tagNET_CAR_PASS_ITEM* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void dropRecords();

    int m_nCount = 0;
    unsigned int m_nToken = 0;
    std::list<tagNET_CAR_PASS_ITEM*> m_records;
};

class CReqParkingControlStopFind : public IREQ {
public:
    CReqParkingControlStopFind() : IREQ("ParkingControl.stopFind") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int token)
    {
        IREQ::SetRequestInfo(param);
        m_nToken = token;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int m_nToken = 0;
};
