#include "RecBakRestoreJson.h"

#include <cstring>
#include <string>

#include "rpc/JsonTime.h"

namespace {

const char* const kStates[] = {"Normal", "Running", "Finished", "Failed"};

int stateOf(const DuzADE::Json::Value& value)
{
    if (!value.isString()) return QX_RBR_STATE_UNKNOWN;
    for (int i = 0; i < 4; ++i)
        if (value.asString() == kStates[i]) return i + 1;
    return QX_RBR_STATE_UNKNOWN;
}

} // namespace

bool serialize(const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK& in, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& task = params["task"];
    task["Device"] = in.pszDeviceID ? in.pszDeviceID : "";
    task["Channels"] = DuzADE::Json::Value(::Json::arrayValue);
    for (int i = 0; in.pnChannels && i < in.nChannelCount; ++i) task["Channels"].append(in.pnChannels[i]);
    JsonTime::pack(task["StartTime"], in.stuStartTime);
    JsonTime::pack(task["EndTime"], in.stuEndTime);
    return true;
}

bool serialize(const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK& in, DuzADE::Json::Value& params)
{
    params["tasks"] = DuzADE::Json::Value(::Json::arrayValue);
    for (int i = 0; in.pnTaskIDs && i < in.nTaskCount; ++i) params["tasks"].append(in.pnTaskIDs[i]);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, RecBakRestoreTasks& out)
{
    out.nCount = 0;
    if (!params.isObject() || !params["tasks"].isArray() || !out.pTasks) return true;
    const DuzADE::Json::Value& tasks = params["tasks"];
    for (unsigned int i = 0; i < tasks.size() && out.nCount < out.nCapacity; ++i) {
        const DuzADE::Json::Value& from = tasks[i];
        if (!from.isObject()) continue;
        tagQX_RECORD_BACKUP_RESTORE_TASK& to = out.pTasks[out.nCount++];
        to = tagQX_RECORD_BACKUP_RESTORE_TASK{};
        to.dwSize = sizeof to;
        if (from["Device"].isString()) {
            const std::string device = from["Device"].asString();
            strncpy(to.szDeviceID, device.c_str(), sizeof to.szDeviceID - 1);
        }
        if (from["Channel"].isInt()) to.nChannelID = from["Channel"].asInt();
        JsonTime::parse(from["StartTime"], to.stuStartTime);
        JsonTime::parse(from["EndTime"], to.stuEndTime);
        to.emState = stateOf(from["State"]);
    }
    return true;
}
