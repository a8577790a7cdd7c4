#include "rpc/ClusterHeatMapRequests.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {

const char* const kClusterStates[] = {"idle", "master", "slave"};

int clusterState(const DuzADE::Json::Value& value)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (int i = 0; i < 3; ++i)
        if (text == kClusterStates[i]) return i + 1;
    return 0;
}

} // namespace

bool CReqFactoryInstance::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_nObject = CheckedJson::UIntOr(root["result"]);
    return m_nObject != 0;
}

CReqClusterGetState::CReqClusterGetState() : IREQ("cluster.getState")
{
    m_stuState = {sizeof m_stuState, 0};
}

void CReqClusterGetState::InterfaceParamConvert(const tagNET_CLUSTER_STATE_INFO* source,
                                                tagNET_CLUSTER_STATE_INFO* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return;
    if (std::min(source->dwSize, destination->dwSize) >= sizeof(tagNET_CLUSTER_STATE_INFO))
        destination->emState = source->emState;
}

bool CReqClusterGetState::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return false;
    m_stuState.emState = clusterState(root["params"]["states"]["Current"]);
    return true;
}

bool CReqQueryHeatMapInstance::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_nChannel;
    return true;
}

bool CReqQueryHeatMap::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pQuery) return false;
    DuzADE::Json::Value& info = root["params"]["info"];
    JsonTimeEx::pack(info["StartTime"], m_pQuery->stuStartTime);
    JsonTimeEx::pack(info["EndTime"], m_pQuery->stuEndTime);
    info["PlanId"] = m_pQuery->nPlanID;
    return true;
}

bool CReqQueryHeatMap::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!m_pQuery) return false;
    const DuzADE::Json::Value& params = root["params"];
    m_pQuery->nWidth = CheckedJson::IntOr(params["width"]);
    m_pQuery->nHeight = CheckedJson::IntOr(params["height"]);
    m_pQuery->nAverage = CheckedJson::IntOr(params["dataInfo"]["Average"]);
    m_pQuery->nPlanIDOut = CheckedJson::UIntOr(params["dataInfo"]["PlanId"]);
    return true;
}
