#include "EventRecordBinding.h"

#include "events/VehicleRailEvents.h"
#include "storage/ReqFindNextDBRecord.h"

namespace {

bool readTrafficList(const DuzADE::Json::Value& record, tagNET_TRAFFIC_LIST_RECORD& out, int type)
{
    return CReqFindNextDBRecord::ParseTrafficListRecord(record, out, static_cast<_EM_NET_RECORD_TYPE>(type));
}

} // namespace

void apimodules::BindEventRecordReaders()
{
    g_TrafficListRecordReader = {&readTrafficList};
}
