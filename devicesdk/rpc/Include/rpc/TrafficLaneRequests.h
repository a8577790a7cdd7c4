// The trafficSnap junction and lane queries: the newest or oldest car seen
// at a junction, the lane states with their directions, jams, flows and
// lights, and the instance pair the remote-object guard sends around them.
// The lane-state reader also fills the lane-state pushes of a subscription.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "rpc/DetectedObjects.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

// "Newest", "Oldest", else "".
const char* Recency2String(int recency);
// Case-sensitive, 0 outside each table.
int String2Direction(const char* text);
int String2LightInfo(const char* text);
int Strign2JamStatus(const char* text);

// A lane-state record made ready for the reader: every size set.
void PrepareLanesState(tagNET_OUT_GET_LANES_STATE& state);

class CReqTrafficSnapInstanceNew : public IREQ {
public:
    CReqTrafficSnapInstanceNew() : IREQ("trafficSnap.factory.instance") {}
    void SetRequestInfo(const tagReqPublicParam& param, int channel)
    {
        IREQ::SetRequestInfo(param);
        m_nChannel = channel;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nChannel = -1;
};

class CReqTrafficSnapDestroyNew : public IREQ {
public:
    CReqTrafficSnapDestroyNew() : IREQ("trafficSnap.destroy") {}
};

class CReqTrafficSnapGetJunctionCarInfo : public IREQ {
public:
    CReqTrafficSnapGetJunctionCarInfo();
    ~CReqTrafficSnapGetJunctionCarInfo() override;
    CReqTrafficSnapGetJunctionCarInfo(const CReqTrafficSnapGetJunctionCarInfo&) = delete;
    CReqTrafficSnapGetJunctionCarInfo& operator=(const CReqTrafficSnapGetJunctionCarInfo&) = delete;
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO& in);
    // Null when it could not be allocated.
    const tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO* GetResult() const { return m_pOut; }
    tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO& Result() { return *m_pOut; }

    static void InterfaceParamConvert(const tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO* from,
                                      tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO* to);
    static void InterfaceParamConvert(const tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO* from,
                                      tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO m_in{};
    tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO* m_pOut;
};

class CReqTrafficSnapQueryLaneInfo : public IREQ {
public:
    CReqTrafficSnapQueryLaneInfo();
    ~CReqTrafficSnapQueryLaneInfo() override;
    CReqTrafficSnapQueryLaneInfo(const CReqTrafficSnapQueryLaneInfo&) = delete;
    CReqTrafficSnapQueryLaneInfo& operator=(const CReqTrafficSnapQueryLaneInfo&) = delete;
    void SetRequestInfo(const tagReqPublicParam& param, int laneNumber)
    {
        IREQ::SetRequestInfo(param);
        m_nLaneNumber = laneNumber;
    }
    const tagNET_OUT_GET_LANES_STATE* GetResult() const { return m_pOut; }

    static void ParseJson2LaneState(const DuzADE::Json::Value& node, tagNET_OUT_GET_LANES_STATE* state);
    static void ParseJson2LaneInfo(const DuzADE::Json::Value& node, tagNET_TRAFFIC_LANE_INFO* lane);
    static void InterfaceParamConvert(const tagNET_IN_GET_LANES_STATE* from, tagNET_IN_GET_LANES_STATE* to);
    static void InterfaceParamConvert(const tagNET_OUT_GET_LANES_STATE* from, tagNET_OUT_GET_LANES_STATE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nLaneNumber = -1;
    tagNET_OUT_GET_LANES_STATE* m_pOut;
};
