// The JSON forms of record-marking requests and of the device's mark
// information reply.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "media/record/RecordMarks.h"
#include "rpc/ReqRes.h"

// "storage.markFile" by name.
struct MarkByName {
    uint32_t dwSize;
    char szFileName[260];
    int32_t bMark;
};

bool serialize(const MarkByName& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_SET_MARK_FILE_BY_TIME& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_MARK_FILE_BY_TIME& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_MARK_FILE& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_MARK_INFO& out);

// "StorageFunc.getMarkInfo" goes without params.
template <>
struct reqres_params<tagNET_IN_GET_MARK_INFO> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
