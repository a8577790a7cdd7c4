// The record readers that the record kinds and the updater's records share:
// each takes the caller's record as untyped memory.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "storage/ReqFindNextDBRecord.h"

namespace recordset {

template <class T, bool (*Read)(const DuzADE::Json::Value&, T&)>
bool readAs(const DuzADE::Json::Value& record, void* to, int)
{
    return Read(record, *static_cast<T*>(to));
}

inline bool readTrafficList(const DuzADE::Json::Value& record, void* to, int type)
{
    return CReqFindNextDBRecord::ParseTrafficListRecord(record, *static_cast<tagNET_TRAFFIC_LIST_RECORD*>(to),
                                                        static_cast<_EM_NET_RECORD_TYPE>(type));
}

} // namespace recordset
