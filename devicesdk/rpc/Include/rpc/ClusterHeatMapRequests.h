// Requests on two device objects made for one query: a cluster's state, and
// a heat-map picture whose bytes come as the reply's binary part.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "rpc/JsonTime.h"
#include "devicesdk/IntelligentSdk.h"

static_assert(sizeof(tagNET_CLUSTER_STATE_INFO) == 8, "the cluster state's layout");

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
