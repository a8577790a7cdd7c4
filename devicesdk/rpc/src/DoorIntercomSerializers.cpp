#include "rpc/DoorIntercomSerializers.h"

#include "rpc/NameTable.h"

namespace {
const char* const s_strPatrolStatus[] = {"", "Start", "End", "Fail"};
} // namespace

bool serialize(const tagNET_IN_PATROL_STATUS_INFO& in, DuzADE::Json::Value& params)
{
    params["code"] = "PatrolStatus";
    params["action"] = "Pulse";
    params["index"] = 0;
    params["param"] = DuzADE::Json::Value();
    params["data"]["Status"] = nametable::at(s_strPatrolStatus, in.emPatrolStatus);
    return true;
}
