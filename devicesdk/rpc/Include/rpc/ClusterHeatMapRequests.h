// Requests on two device objects made for one query: a cluster's state, and
// a heat-map picture whose bytes come as the reply's binary part.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "rpc/JsonTime.h"

// The device's place in its cluster: 0 not recognised, 1 "idle", 2 "master", 3 "slave".
struct tagNET_CLUSTER_STATE_INFO {
    uint32_t dwSize;
    int emState;
};
static_assert(sizeof(tagNET_CLUSTER_STATE_INFO) == 8, "the cluster state's layout");

// The caller's heat-map query and answer in one record.
struct tagNET_QUERY_HEAT_MAP {
    uint32_t dwSize;
    int nChannel;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    uint32_t nPlanID;
    char byReserved1[1024];
    int nWidth;
    int nHeight;
    char* pBufData;      // the caller's picture buffer
    uint32_t nBufLen;    // its size
    uint32_t nBufRet;    // picture bytes received
    int nAverage;
    uint32_t nPlanIDOut;
    char byReserved2[1024];
};

// "<object>.factory.instance": the reply's unsigned "result" is the object id;
// a reply of 0 does not count as made.
class CReqFactoryInstance : public IREQ {
public:
    explicit CReqFactoryInstance(const char* method) : IREQ(method) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqClusterInstance : public CReqFactoryInstance {
public:
    CReqClusterInstance() : CReqFactoryInstance("cluster.factory.instance") {}
};
class CReqClusterDestroy : public IREQ {
public:
    CReqClusterDestroy() : IREQ("cluster.destroy") {}
};
class CReqClusterGetState : public IREQ {
public:
    CReqClusterGetState();
    const tagNET_CLUSTER_STATE_INFO& GetState() const { return m_stuState; }
    // As far as both size fields reach.
    static void InterfaceParamConvert(const tagNET_CLUSTER_STATE_INFO* source, tagNET_CLUSTER_STATE_INFO* destination);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_CLUSTER_STATE_INFO m_stuState;
};

class CReqQueryHeatMapInstance : public CReqFactoryInstance {
public:
    CReqQueryHeatMapInstance() : CReqFactoryInstance("HeatMap.factory.instance") {}
    void SetChannel(int channel) { m_nChannel = channel; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
};
class CReqQueryHeatMapDestroy : public IREQ {
public:
    CReqQueryHeatMapDestroy() : IREQ("HeatMap.destroy") {}
};
// The structure is the caller's (not owned); without one nothing is sent.
class CReqQueryHeatMap : public IREQ {
public:
    CReqQueryHeatMap() : IREQ("HeatMap.getPicByTime") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_QUERY_HEAT_MAP* query)
    {
        IREQ::SetRequestInfo(param);
        m_pQuery = query;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_QUERY_HEAT_MAP* m_pQuery = nullptr;
};
