#include "StateRequests.h"

#include "rpc/JsonRead.h"

bool CReqRecordStateAll::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::has(root, "result") || !jsonread::toBool(root["result"])) return false;
    const DuzADE::Json::Value& params = root["params"];
    if (!jsonread::has(params, "state") || !params["state"].isArray()) return false;
    const DuzADE::Json::Value& states = params["state"];
    static const char* const kStreams[] = {"Main", "Extra1", "Extra2", "Extra3"};
    recording.clear();
    for (const auto& channel : states) {
        bool any = false;
        for (const char* stream : kStreams)
            if (channel.isObject() && jsonread::has(channel, stream) && channel[stream].isObject())
                any = any || jsonread::toInt(channel[stream]["State"]) != 0;
        recording.push_back(any);
    }
    return true;
}

bool CReqAlarmGetInState::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::has(root, "result") || !jsonread::toBool(root["result"])) return false;
    const DuzADE::Json::Value& params = root["params"];
    if (!params.isObject() || !jsonread::has(params, "state")) return false;
    state = jsonread::toUInt(params["state"]);
    return true;
}
