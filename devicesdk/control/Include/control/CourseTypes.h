// The caller structures of a course-recording device's requests: recording
// on a channel, the media-file search, logic and real channels, the
// composite channel and its layouts, and the course record manager. Lists
// hold at most 64 entries; a count says how many are used.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonShapes.h"
#include "rpc/ReqRes.h"

const int kCourseListMax = 64;
const int kCourseRecordsPerChannel = 16;

// The records are the exported interface's own.
#include "devicesdk/CourseSdk.h"

// Readers store what they read as far as each list's capacity; the "set",
// "update" and "close" outputs read nothing.
bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN& out);
bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILE& out);
bool serialize(const tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_COURSE_RECORD_STATE& out);
bool serialize(const tagNET_IN_GET_COURSE_LOGIC_CHANNEL& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_COURSE_LOGIC_CHANNEL& out);
bool serialize(const tagNET_IN_SET_BLIND_REAL_CHANNEL& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SET_BLIND_REAL_CHANNEL& out);
bool serialize(const tagNET_IN_GET_INPUT_CHANNEL_MEDIA& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_INPUT_CHANNEL_MEDIA& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_GET_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_GET_INFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_SET_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_SET_INFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_UPDATE_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_UPDATE_INFO& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& out);
bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET& out);
bool serialize(const tagNET_IN_COURSERECORD_GETINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_GETINFO& out);
bool serialize(const tagNET_IN_COURSERECORD_SETINFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_SETINFO& out);
bool serialize(const tagNET_IN_COURSERECORD_UPDATE_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_UPDATE_INFO& out);
bool serialize(const tagNET_IN_COURSERECORD_GET_TIME& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_COURSERECORD_GET_TIME& out);

// Recording on a channel sends the channel alone.
template <>
struct reqres_params<tagNET_IN_SET_COURSE_RECORD_STATE> {
    static constexpr ParamsKind kind = ParamsKind::Chan;
};
