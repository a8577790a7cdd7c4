#include "StateRequests.h"

#include "rpc/JsonRead.h"

bool CReqAlarmGetInState::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::has(root, "result") || !jsonread::toBool(root["result"])) return false;
    const DuzADE::Json::Value& params = root["params"];
    if (!params.isObject() || !jsonread::has(params, "state")) return false;
    state = jsonread::toUInt(params["state"]);
    return true;
}
